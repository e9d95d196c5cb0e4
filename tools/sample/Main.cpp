// Shows the sample scene and page in a window and prints what the controls report, or draws them into a file.

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/Runtime.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Options.h"
#include "engine/platform/Window.h"
#include "support/SamplePage.h"
#include "support/SampleScene.h"

int main(int argc, char** argv) try {
    using namespace engine;
    CLI::App command("The runtime's sample scene and page", "sample_window");
    Options options;
    std::string picture;
    options.AddTo(command);
    command.add_option("--picture", picture, "Draw one frame into this PNG file, with no window");
    // A parse that yields an exit code ends the program here, before the runtime or a window
    // exists.
    if (const auto exitCode = Options::Parse(command, argc, argv)) return *exitCode;

    Runtime runtime;
    Window window({.size = options.size, .isOffscreen = !picture.empty()});
    BuildSampleScene();
    SamplePage::Build([](const std::string& line) { std::cout << line << std::endl; });
    if (picture.empty()) {
        std::cout << "ready" << std::endl;
        RunMainLoop(runtime, window);
    } else {
        while (Time::Now() < 1.9) runtime.RunFrame();
        // One draw is enough: the loop above has already run frames until the clock reached 1.9,
        // so the picture shows the scene some way into its motion.
        window.Draw();
        window.Read().SavePng(picture);
    }
    // Comparing with zero matters: any number of faults becomes status 1, where a raw count such
    // as 256 could be cut to 0 and read as success.
    return Faults::Count() != 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
