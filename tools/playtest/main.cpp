/*
 * Reads the command line, makes the one run it names and turns the outcome into an exit code.
 * `AddCommonOptions` fills the `Setup`, while `Commands` adds the subcommands and keeps their
 * options. Parsing only stores the chosen run as a function; `main` calls it afterwards, within
 * its `try`. The options are bound by reference, so the set-up and the commands must stay where
 * they are until the run is over.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "game/foundation/core/Numbers.h"
#include "game/foundation/save/GameDefines.h"
#include "playtest/Commands.h"

namespace {

using namespace playtest;

std::int64_t ParseClock(const std::string& text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    // A time in another zone, or with none, is refused as well as text that is no time at all.
    if (!time || time->zone != DateTime::Zone::Universal)
        throw CLI::ValidationError("--clock", "expected a time such as 2030-01-31T12:00:00Z");
    // Milliseconds since 1970: 2030-01-31T12:00:00Z gives 1896091200000.
    return std::llround(time->SecondsSince(DateTime::Of(1970, 1, 1)) * 1000);
}

Range ParseLevels(const std::string& text) {
    const auto ends = Split(text, '-');
    // "3-7" gives 3 to 7, and "5" is both its own front and back, so it gives 5 to 5. Text that is
    // not a number becomes 0, which the check below refuses as less than 1.
    const Range range{ParseInt(ends.front()).value_or(0), ParseInt(ends.back()).value_or(0)};
    if (ends.size() > 2 || range.first < 1 || range.first > range.last ||
        range.last > GameDefines::kLevelCount) {
        throw CLI::ValidationError("--levels", "expected a range within 1-360");
    }
    return range;
}

// The options of the whole runs.
struct Run {
    // Empty unless `--levels` is given: a campaign then plays all levels, and a tour shows the
    // screens instead of the levels.
    std::optional<Range> levels;
    Skill skill = Skill::Expert;
    int jobs = 1;
    int matches = 1;
    bool needsGold = false;
    std::string folder;
    std::int64_t frames = 100'000;
    int drawEvery = 600;

    void AddLevels(CLI::App& command) {
        command.add_option_function<std::string>(
            "--levels", [this](const std::string& text) { levels = ParseLevels(text); }, "A-B");
    }

    void AddSkill(CLI::App& command) {
        const std::map<std::string, Skill> skills{
            {"expert", Skill::Expert}, {"casual", Skill::Casual}, {"blind", Skill::Blind}};
        command.add_option("--skill", skill, "How well the bot shoots")
            ->transform(CLI::CheckedTransformer(skills));
    }

    void AddJobs(CLI::App& command) {
        command.add_option("--jobs", jobs, "How many processes to run at once")->check(CLI::Range(1, 256));
    }
};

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

// The subcommands, each of which names the run that `main` then makes.
class Commands {
public:
    Commands(CLI::App& app, Setup& setup) : app(app), setup(setup) {
        AddSoundFile(Add("script", "Read commands from standard input",
                         [this] { return RunScript(this->setup, std::cin); }));
        Add("bench", "Time the busiest level of each scene, and the hub",
            [this] { return RunBench(this->setup); });
        AddCampaign();
        AddMatches();
        AddTour();
        AddMonkey();
    }
    // The parser holds callbacks into this object.
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    // Valid only after parsing, which sets `run`; an empty function would throw.
    bool RunChosen() const { return run(); }

private:
    CLI::App& Add(const char* name, const char* help, std::function<bool()> command) {
        // The parser's callback only notes the command, so no game starts while the command line
        // is still being read.
        return *app.add_subcommand(name, help)->callback([this, command] { run = command; });
    }

    void AddSoundFile(CLI::App& command) {
        command.add_option("--audio-out", setup.soundFile, "Record the mixed sound into this WAV file");
    }

    void AddCampaign() {
        CLI::App& campaign = Add("campaign", "Play levels, entered through the map", [this] {
            // This compares two options, so it waits until the run starts, when both are known.
            // The error then reaches the `catch` in `main`, not the parser. `--levels 5-5` passes,
            // while leaving out `--levels` means all levels and is refused.
            const bool oneLevel = options.levels && options.levels->first == options.levels->last;
            if (!setup.soundFile.empty() && !oneLevel)
                throw CLI::ValidationError("--audio-out", "records one level: give --levels N-N");
            return RunCampaign(setup, options.levels.value_or(Range{1, GameDefines::kLevelCount}),
                               options.skill, options.jobs, options.needsGold);
        });
        options.AddLevels(campaign);
        options.AddSkill(campaign);
        options.AddJobs(campaign);
        AddSoundFile(campaign);
        campaign.add_flag("--require-gold", options.needsGold,
                          "Fail unless every level ends in gold with no fallback");
    }

    void AddMatches() {
        CLI::App& pvp = Add("pvp", "Play each match type on each stage, entered through the lobby", [this] {
            return RunMatches(setup, options.matches, options.skill, options.jobs);
        });
        pvp.add_option("--matches", options.matches, "How many of each")->check(CLI::Range(1, 1000));
        options.AddSkill(pvp);
        options.AddJobs(pvp);
    }

    void AddTour() {
        CLI::App& tour = Add("tour", "Take a picture of every screen, or of each level", [this] {
            // The same options serve two tours: a range of levels gives one picture of each, and
            // no range gives the full tour.
            return options.levels ? RunLevelTour(setup, options.folder, *options.levels, options.jobs)
                                  : RunTour(setup, options.folder, options.jobs);
        });
        tour.add_option("--out", options.folder, "The folder for the pictures")->required();
        options.AddLevels(tour);
        options.AddJobs(tour);
    }

    void AddMonkey() {
        CLI::App& monkey = Add("monkey", "Tap, drag, shoot, pause and resize at random",
                               [this] { return RunMonkey(setup, options.frames, options.drawEvery); });
        monkey.add_option("--frames", options.frames, "How long to go on")->check(CLI::PositiveNumber);
        monkey
            .add_option("--draw-every", options.drawEvery, "Frames between two that are drawn; 0 draws none")
            ->check(CLI::NonNegativeNumber);
    }

    CLI::App& app;
    Setup& setup;
    // Shared by all subcommands, which is no conflict because exactly one is chosen in a run.
    Run options;
    std::function<bool()> run;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Fletchwind by pointer and keyboard, as fast as it can.", "playtest");
    // With `fallthrough`, common options may also follow the subcommand, as in `playtest bench
    // --seed 5`. Subcommands copy this setting from the app when they are added, so it has to be
    // set before `Commands` is made.
    app.require_subcommand(1)->fallthrough();
    Setup setup;
    AddCommonOptions(app, setup);
    Commands commands(app, setup);

    // A value means that there is nothing to run, and it becomes the exit code.
    if (const auto exitCode = engine::Options::Parse(app, argc, argv)) return *exitCode;
    try {
        // The exit code is 0 for a run that passed and 1 for one that failed or threw.
        return commands.RunChosen() ? 0 : 1;
    } catch (const std::exception& error) {
        TakeFaults();
        // The error goes out twice: as JSON for a program that reads standard output, and as plain
        // text on standard error for a person.
        Print({{"error", error.what()}});
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
