/*
 * Walks the lobby, the matches against a rival and the weekly cup in six legs. Each leg pairs a
 * function that sets up the save, the network or the seed with a walk that relies on just that
 * state, so the two must be changed together. Most walks go from the hub through the lobby, while
 * the drawn match goes in through `EnterMatch`. The won and the lost match start from the same
 * save and differ in the entry they pay and in the bot's skill.
 */
#include "game/foundation/flow/GameManager.h"
#include "game/pvp/PvpMananger.h"
#include "playtest/Lobby.h"
#include "playtest/Matches.h"
#include "playtest/Tour.h"

namespace playtest {
namespace {

// With this seed a blind bot ties the duel on this stage, which no other leg of the tour shows.
constexpr int kDrawStage = 3;
constexpr std::uint64_t kDrawSeed = 7002;

void PrepareRival(Setup& setup) {
    setup.prepare = [](SaveData& record) {
        record.PlayerName = "Robin";
        record.PlayerGold = 24800;
        record.PvpMaxScore = 132;
        record.WaveAwardCount[1].V = 40;
        record.WaveAwardCount[2].V = 56;
        record.WaveAwardCount[3].V = 30;
    };
    setup.Unlocked(12);
}

void PrepareOffline(Setup& setup) {
    // The same switch as `--offline` on the command line, set here for this leg alone.
    setup.game.web.isOffline = true;
    setup.Unlocked(12);
}

void PrepareEndOfCup(Setup& setup) {
    setup.prepare = [](SaveData& record) {
        // The score and the long past date prepare the prize that `WalkEndOfCup` claims; with
        // `PrepareRival` the same shortcut leads to the plain cup page.
        record.PvpMaxScore = 980;
        record.LastCupTime = DateTime::Of(2019, 1, 1);
    };
    setup.Unlocked(12);
}

void WalkStages(Visit& visit) {
    EnterHub(visit.driver);
    visit.driver.TapWhenReady("Shortcuts/Cup");
    visit.Picture("cup", 0.5f);
    visit.driver.Tap("Close");
    OpenLobby(visit.driver, "Race");
    // The stage's own number both turns the lobby to it and names its picture, so the names do not
    // depend on the order of the list.
    for (const PvpStage& stage : Game().ReadPvpStageList) {
        TurnToStage(visit.driver, stage.Num);
        visit.Picture(fmt::format("lobby-stage{}", stage.Num));
    }
    // The classic match is played in a scene of its own, which its cards show.
    visit.driver.Tap("Classic");
    visit.Picture("lobby-classic", 1);
}

void PlayDuel(Visit& visit, Skill skill) {
    visit.driver.WaitForScene("靶场1");
    // Plays to the end without pictures, and returns once the result scene is there, which the
    // callers' waits count from.
    Archer(visit.driver, skill).PlayLevel();
    visit.driver.WaitForScene("Balance");
}

void WalkWonMatch(Visit& visit) {
    EnterHub(visit.driver);
    OpenLobby(visit.driver);
    PayEntry(visit.driver, 1);
    visit.Picture("matchmaking-roll", 0.75f);
    // Waits follow on one another: this picture comes 1.7 seconds after the roll, not after the
    // payment.
    visit.Picture("matchmaking-stakes", 1.7f);
    PlayDuel(visit, Skill::Expert);
    visit.Picture("pvp-result-win", 2.5f);
    visit.Picture("pvp-result-ranks", 2.5f);
    // The ranks cover the result, so they are closed before the rematch is pictured.
    visit.driver.Tap("Ranks/Panel/Close");
    visit.Picture("pvp-result-rematch", 1);
    visit.Picture("pvp-result-left", 10);
}

void WalkLostMatch(Visit& visit) {
    EnterHub(visit.driver);
    OpenLobby(visit.driver);
    PayEntry(visit.driver, 4);
    PlayDuel(visit, Skill::Blind);
    visit.Picture("pvp-result-loss", 2.5f);
}

void PrepareDraw(Setup& setup) {
    PrepareContender(setup, kDrawStage);
    // The game and the bot in `WalkDrawnMatch` take the same seed. A draw depends on both of them,
    // on the stage and on the blind skill, so a change to one of these calls for a new seed.
    setup.seed = kDrawSeed;
}

void WalkDrawnMatch(Visit& visit) {
    EnterMatch(visit.driver, kDuel, kDrawStage);
    Archer(visit.driver, Skill::Blind, kDrawSeed).PlayLevel();
    visit.driver.WaitForScene("Balance");
    const int player = PvpMananger::Get().PlyerPvpShotScore, npc = PvpMananger::Get().NpcShotScore;
    // A change elsewhere in the game can turn the seeded draw into a win or a loss. This stops the
    // leg then, before a wrong result is saved under the name of a draw.
    if (player != npc) throw Fault("The duel meant to be drawn ended {} to {}", player, npc);
    visit.Picture("pvp-result-draw", 2.5f);
}

void WalkOffline(Visit& visit) {
    EnterHub(visit.driver);
    OpenLobby(visit.driver);
    visit.Picture("lobby-offline", 1);
}

void WalkEndOfCup(Visit& visit) {
    EnterHub(visit.driver);
    visit.driver.TapWhenReady("Shortcuts/Cup");
    visit.Picture("cup-prize", 0.5f);
    visit.driver.Tap("Claim");
    visit.Picture("cup-top", 3);
}

}  // namespace

std::vector<Leg> LobbyLegs() {
    return {{PrepareRival, WalkStages},    {PrepareRival, WalkWonMatch},  {PrepareRival, WalkLostMatch},
            {PrepareDraw, WalkDrawnMatch}, {PrepareOffline, WalkOffline}, {PrepareEndOfCup, WalkEndOfCup}};
}

}  // namespace playtest
