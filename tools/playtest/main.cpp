#include <CLI/CLI.hpp>
#include <iostream>

#include "game/foundation/save/GameDefines.h"
#include "playtest/Commands.h"

namespace {

using namespace playtest;

std::int64_t ParseClock(const std::string& text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time || time->zone != DateTime::Zone::Universal)
        throw CLI::ValidationError("--clock", "expected a time such as 2030-01-31T12:00:00Z");
    return std::llround(time->SecondsSince(DateTime::Of(1970, 1, 1)) * 1000);
}

void AddCommonOptions(CLI::App& app, Setup& setup) {
    setup.game.AddTo(app);
    app.add_option("--seed", setup.seed, "One seed and one input give one run");
    app.add_option_function<std::string>(
        "--clock", [&](const std::string& text) { setup.clock = ParseClock(text); },
        "Where all clocks start");
    app.add_flag("--offline", setup.game.web.isOffline, "There is no network");
    app.add_option_function<int>(
           "--unlocked", [&](int level) { setup.Unlocked(level); },
           "Write a save with the tutorial passed and this level the newest")
        ->check(CLI::Range(1, GameDefines::kLevelCount + 1));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Fletchwind by pointer and keyboard, as fast as it can.", "playtest");
    app.require_subcommand(1)->fallthrough();
    Setup setup;
    AddCommonOptions(app, setup);

    std::function<bool()> run;
    const auto addCommand = [&](const char* name, const char* help, std::function<bool()> command) {
        return app.add_subcommand(name, help)->callback([&run, command] { run = command; });
    };
    addCommand("script", "Read commands from standard input", [&] { return RunScript(setup, std::cin); });

    if (const auto exitCode = engine::Options::Parse(app, argc, argv)) return *exitCode;
    try {
        return run() ? 0 : 1;
    } catch (const std::exception& error) {
        TakeFaults();
        Print({{"error", error.what()}});
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
