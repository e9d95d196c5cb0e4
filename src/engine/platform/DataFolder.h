#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {

// The folder for everything that the game writes. One running game holds it at a time.
class DataFolder : public Service {
public:
    static std::string DefaultPath();
    // Throws when the folder cannot be written or is held.
    static DataFolder& Open(const std::string& path);
    // Of the open folder.
    static const std::string& Path();

    explicit DataFolder(std::string path);
    ~DataFolder() override;

    // From now on the log goes to "log.txt", which gives way to a new file whenever it grows large.
    void TakeLog();

private:
    void WriteLog(Log::Level level, std::string_view text) const;

    std::string path;
    int lock = -1;
    bool hasLog = false;
    Log::Sink earlierSink;
};

// A fresh folder that is removed with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace engine
