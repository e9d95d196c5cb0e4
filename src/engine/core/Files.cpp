/*
 * Reads whole files, and replaces a file by way of a draft beside it. WriteSafely syncs the draft,
 * links the old file to its previous name, renames the draft over the target and then syncs the
 * folder. The draft must be on the disk before the rename, or a crash could leave an incomplete
 * file under the real name.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::Files {
namespace {

bool WriteAndSync(const std::string& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) return false;
    const bool isWritten = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && isWritten;
}

// By a second link, so that `path` itself is never missing. Without links there is just no previous file.
void KeepPrevious(const std::string& path) {
    const std::string spare = path + ".link";
    // A link left by an interrupted run would make the call below fail, since link does not
    // replace an existing name.
    unlink(spare.c_str());
    if (link(path.c_str(), spare.c_str()) == 0) std::rename(spare.c_str(), PreviousOf(path).c_str());
}

// The rename is a change to the folder, so it needs a sync of its own to outlast a power cut.
void SyncFolderOf(const std::string& path) {
    const int folder =
        open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // An empty file gives an empty string, not nullopt.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteSafely(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    if (WriteAndSync(draft, content)) {
        KeepPrevious(path);
        if (std::rename(draft.c_str(), path.c_str()) == 0) return SyncFolderOf(path);
    }
    // Saved first, since unlink may overwrite errno.
    const int error = errno;
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path);
}

// Catches only system_error; a Fault thrown by `write` passes through.
bool TryWriting(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

std::string PreviousOf(const std::string& path) {
    return path + ".previous";
}

}  // namespace engine::Files
