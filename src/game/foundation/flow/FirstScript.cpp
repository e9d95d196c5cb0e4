/*
 * Runs the boot scene and starts levels. The first frame begins a held load of the title, and each
 * frame then turns the icon and moves the count on until the load may activate. The helpers set a
 * level's state before leaving for the loading scene, and turn text into numbers or throw.
 */
#include "game/foundation/flow/FirstScript.h"

#include "engine/core/Screen.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/GameManager.h"

namespace game {

void CountTowardsActivation(const SceneLoad& load, int& nowProcess) {
    // The count waits for the load and then takes 100 more frames, about 1.7 seconds at 60 a
    // second, however fast the load was.
    if (load.Progress() >= SceneLoad::kReady && nowProcess < 100) ++nowProcess;
    if (nowProcess == 100) load.AllowActivation();
}

void FirstScript::OnFirstFrame() {
    const int third = Screen::Width() / 3;
    MoveBg->Object().SetLocalX(static_cast<float>(third));
    Start(waitToOpen());
}

Routine FirstScript::LoadScene() {
    _async = Scenes::LoadHeld("StartScene");
    co_await _async;
}

void FirstScript::OnFrame() {
    Loading->Object().Rotate({0, 0, -2});
    CountTowardsActivation(_async, nowProcess);
}

void GameHelp::SpeedinessCutScene(int sceneindex, GamePattern gamePattern) {
    Game().NowLevel = sceneindex;
    Game().GamePattern = gamePattern;
    // Otherwise the level would be played under the rules of the one before.
    if (gamePattern == GamePattern::Common) Game().TakeLevelRules();
    Game().LoadScene("LoadScene");
}

int GameHelp::CutInt(std::string_view text) {
    if (const auto number = ParseInt(text)) return *number;
    throw Fault("\"{}\" is not a whole number", text);
}

float GameHelp::CutFloat(std::string_view text) {
    if (const auto number = ParseFloat(text)) return *number;
    throw Fault("\"{}\" is not a number", text);
}

}  // namespace game
