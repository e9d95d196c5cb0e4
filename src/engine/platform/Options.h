#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/platform/Web.h"

namespace CLI {
class App;
}

namespace engine {

// The command line of the game, which its tools share.
struct Options {
    void AddTo(CLI::App& command);
    // The exit code where the program should end now: after help, the version or a bad option.
    static std::optional<int> Parse(CLI::App& command, int argc, char** argv);
    // Opens the data folder and sets up the outside services of the running runtime.
    void Apply() const;

    std::string dataFolder;
    std::optional<Size> size;
    Web::Settings web;
    std::string caFile;
    std::string link;
    bool debugAids = false;
};

}  // namespace engine
