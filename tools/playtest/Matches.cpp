/*
 * Plays PvP matches over every type and stage and prints one line for each. RunMatches numbers the
 * runs and turns each number into a type, a stage and a seed. PlayMatch then prepares a save,
 * enters through the lobby, lets the archer play and reports the scores and what the player gained
 * or lost.
 */
#include "playtest/Matches.h"

#include "game/foundation/flow/GameManager.h"
#include "game/pvp/PvpMananger.h"
#include "playtest/Commands.h"
#include "playtest/Lobby.h"

namespace playtest {
namespace {

constexpr MatchType kTypes[] = {kDuel, kRace, kClassic};
constexpr int kTypeCount = std::size(kTypes);
constexpr int kStages = 8;
// Enough for all three types.
constexpr int kCupPoints = 21;

// Each match is a run of its own.
Json PlayMatch(Setup setup, const MatchType& type, int stage, Skill skill) {
    setup.game.dataFolder.clear();
    PrepareContender(setup, stage);
    Json line{{"type", type.name}, {"stage", stage}};
    {
        Driver driver(setup);
        driver.WaitForScene("StartScene");
        // Read before the lobby, so that gold_change includes the entry that was paid.
        const int gold = Record().PlayerGold, cupPoints = Game().PlayerScore1();
        EnterMatch(driver, type, stage);
        Archer archer(driver, skill, setup.seed);
        archer.PlayLevel();
        driver.WaitForScene("Balance");
        line.update({{"player", PvpMananger::Get().PlyerPvpShotScore},
                     {"npc", PvpMananger::Get().NpcShotScore},
                     {"gold_change", Record().PlayerGold - gold},
                     {"cup_change", Game().PlayerScore1() - cupPoints},
                     {"fallbacks", archer.Fallbacks()}});
    }
    line["faults"] = TakeFaults();
    return Json::array({line});
}

}  // namespace

void PrepareContender(Setup& setup, int stage) {
    // Set before Unlocked, which wraps the hook that it finds; the other way round, this would
    // throw Unlocked's away.
    setup.prepare = [stage](SaveData& record) {
        record.PlayerName = "Robin";
        record.PlayerGold = 50000;
        record.PvpMaxScore = kCupPoints;
        record.PvpCloseHint = record.PvpLevelHint = true;
        for (int open = 1; open <= stage; ++open) record.WaveAwardCount[open].Isopen = true;
    };
    setup.Unlocked(12);
}

void EnterMatch(Driver& driver, const MatchType& type, int stage) {
    EnterHub(driver);
    OpenLobby(driver, type.button);
    PayEntry(driver, stage);
    driver.WaitForScene(type.scene);
    if (PvpMananger::Get().PvpStage.Num != stage) throw Fault("The lobby did not start stage {}", stage);
}

bool RunMatches(const Setup& setup, int matches, Skill skill, int jobs) {
    const auto play = [&](int run) {
        Setup seeded = setup;
        seeded.seed = setup.seed * 1000 + run;
        // With 2 matches, run 17 gives 17 / 2 = 8, so the type is 8 / 8 = 1, the race, and the
        // stage 8 % 8 + 1 = 1.
        return PlayMatch(seeded, kTypes[run / matches / kStages], run / matches % kStages + 1, skill);
    };
    bool isSound = true;
    // Both ends count, so 2 matches make runs 0 to 47.
    RunInProcesses({0, kTypeCount * kStages * matches - 1}, jobs, play, [&](const Json& line) {
        Print(line);
        isSound &= line.value("faults", 1) == 0 && line["fallbacks"] == 0;
    });
    return isSound;
}

}  // namespace playtest
