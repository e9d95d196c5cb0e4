/*
 * Parses the command line, then runs the game inside one try block, so that any std::exception
 * ends as a line on stderr, an error window and exit code 1. The runtime exists first, then the
 * options are applied, and window and sound are ready before the content boots and the main loop
 * takes over.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "content/Content.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Options.h"
#include "engine/platform/Window.h"
#include "engine/ui/Sprite.h"

namespace {

using namespace engine;

void Play(const Options& options) {
    Runtime runtime(std::random_device{}());
    options.Apply();
    Window window({.size = options.size});
    Guard(nullptr, [&] { window.SetIcon(Sprite::Load("Ui/AppIcon")->Rasterize(0.5f)); });
    if (!AudioOutput::OpenDevice()) Log::Info("There is no sound device; the game runs silent");
    content::Boot(runtime);
    RunMainLoop(runtime, window);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Drag to aim, hold to draw, release to shoot.", "fletchwind");
    Options options;
    options.AddTo(command);
    // This tests whether there is a code and not its value, so a code of 0 also ends the program
    // here.
    if (const auto exitCode = Options::Parse(command, argc, argv)) return *exitCode;
    try {
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fletchwind: {}\n", error.what());
        Window::ShowError(error.what());
        return 1;
    }
}
