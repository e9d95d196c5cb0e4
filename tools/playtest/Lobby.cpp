/*
 * Steps through the PvP lobby by tapping its tabs, arrows and buttons, with a pause after each
 * slide so that the next tap or position reading meets a lobby at rest.
 */
#include "playtest/Lobby.h"

#include "game/pvp/lobby/PvpSenMessage.h"

namespace playtest {
namespace {

// Longer than the lobby's slide and fade, and than a page turn.
constexpr float kSettleSeconds = 0.7f;

int StageInTheMiddle() {
    const PvpSenMessage& lobby = *PvpSenMessage::_instance;
    // The row moves left as the stage goes up: at x = 0 stage 1 is in the middle, and at minus two
    // cells it is 1 + 2 = 3.
    return 1 - static_cast<int>(std::lround(lobby.Con->LocalPosition().x / lobby.GridLayoutGroup->cell.x));
}

}  // namespace

void OpenLobby(Driver& driver, std::string_view type) {
    driver.TapWhenReady("TabBar/Pvp");
    driver.Wait(kSettleSeconds);
    driver.TapWhenReady(type);
    driver.Wait(kSettleSeconds);
}

void TurnToStage(Driver& driver, int stage) {
    const int distance = stage - StageInTheMiddle();
    for (int turn = 0; turn < std::abs(distance); ++turn) {
        driver.Tap(distance > 0 ? "Stages/Next" : "Stages/Previous");
        driver.Wait(kSettleSeconds);
    }
}

void PayEntry(Driver& driver, int stage) {
    TurnToStage(driver, stage);
    driver.Tap(fmt::format("Stage{}/OpenGame", stage));
}

}  // namespace playtest
