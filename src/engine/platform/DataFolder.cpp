/*
 * Claims one writable folder for the running game and keeps its log there. `Open` installs the
 * service, whose constructor makes the folder and takes a file lock that the destructor lets go.
 * `TakeLog` puts a writer in front of the earlier log sink, which still gets each line.
 * `TemporaryFolder` works apart from all this.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Fault.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestLog = 256 * 1024;
constexpr std::size_t kLongestLine = 2000;

}  // namespace

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over in favour of HOME.
    if (dataHome && *dataHome == '/') return fmt::format("{}/fletchwind", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/fletchwind", home ? home : ".");
}

DataFolder& DataFolder::Open(const std::string& path) {
    // Made absolute, so that a later change of working directory does not move the files.
    return Services::Set(std::make_unique<DataFolder>(fs::absolute(path)));
}

const std::string& DataFolder::Path() {
    const DataFolder* folder = Services::Find<DataFolder>();
    if (!folder) throw Fault("No data folder is open");
    return folder->path;
}

DataFolder::DataFolder(std::string folder) : path(std::move(folder)) {
    // A failure here shows up in the check that follows.
    std::error_code ignored;
    fs::create_directories(path, ignored);
    if (access(path.c_str(), W_OK) == 0)
        lock = open((path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) throw Fault("The data folder {} cannot be written", path);
    // The lock goes with the descriptor, even if the process dies, so a leftover "lock" file
    // blocks nobody. Without LOCK_NB a second game would wait here instead of failing.
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return;
    // No destructor runs after a constructor throws.
    close(lock);
    throw Fault("The data folder {} is in use by another running game", path);
}

DataFolder::~DataFolder() {
    // The sink holds `this`, so it must be replaced before the object goes.
    if (hasLog) Log::SetSink(std::move(earlierSink));
    close(lock);
}

void DataFolder::TakeLog() {
    hasLog = true;
    earlierSink = Log::SetSink([this](Log::Level level, std::string_view text) {
        WriteLog(level, text);
        if (earlierSink) earlierSink(level, text);
    });
}

void DataFolder::WriteLog(Log::Level level, std::string_view text) const {
    const std::string file = path + "/log.txt";
    std::error_code error;
    // For a missing file the size comes back as the largest number, so `error` has to be looked at
    // too. The rename replaces the older log.
    if (fs::file_size(file, error) > kLargestLog && !error) fs::rename(file, path + "/log.old.txt", error);
    constexpr const char* kLabels[] = {"info  ", "error ", "FAULT "};
    std::ofstream(file, std::ios::app)
        << kLabels[static_cast<int>(level)] << Log::CutAtCharacter(text, kLongestLine) << '\n';
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "fletchwind-XXXXXX") {
    // The X's are overwritten in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw Fault("Cannot make the folder {}", path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace engine
