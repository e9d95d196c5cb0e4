/*
 * Plays a range of levels, each in a process of its own, and prints one result line for each.
 * PlayLevel builds the save, plays and reports; RunCampaign folds the lines into one verdict.
 */
#include "game/foundation/flow/GameManager.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

// Each level is a run of its own, from a save in which it is the newest.
Json PlayLevel(Setup setup, int level, Skill skill) {
    constexpr const char* kMedals[] = {"none", "gold", "silver", "copper"};
    setup.seed = setup.seed * 1000 + level;
    // Empty makes Driver use its own temporary folder, so levels that run side by side share no
    // save.
    setup.game.dataFolder.clear();
    Json line{{"level", level}};
    {
        Driver driver(setup.Unlocked(level));
        EnterNewestLevel(driver);
        line["scene"] = Scenes::ActiveName();
        line["timed"] = Game().waveType == WaveType::Time;
        Archer archer(driver, skill, setup.seed);
        archer.PlayLevel();
        driver.WaitForScene("Balance");
        line.update({{"medal", kMedals[Record().LevelMedal[level - 1]]},
                     {"score", Game().ThisNowScore},
                     {"shots", archer.Shots()},
                     {"fallbacks", archer.Fallbacks()}});
    }
    // Taken once the block has destroyed the driver, so that faults raised while quitting count
    // too.
    line["faults"] = TakeFaults();
    return Json::array({line});
}

}  // namespace

bool RunCampaign(const Setup& setup, Range levels, Skill skill, int jobs, bool needsGold) {
    bool isSound = true;
    RunInProcesses(
        levels, jobs, [&](int level) { return PlayLevel(setup, level, skill); },
        [&](const Json& line) {
            Print(line);
            // A line for work that crashed has no "faults", and the default of 1 fails it before
            // "medal" is looked up.
            isSound &= line.value("faults", 1) == 0 &&
                       (!needsGold || (line["medal"] == "gold" && line["fallbacks"] == 0));
        });
    return isSound;
}

}  // namespace playtest
