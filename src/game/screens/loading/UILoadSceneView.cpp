/*
 * Loads the scene for the current mode behind a progress bar, and resumes the game when the pause
 * panel closes. Until the tutorial has been passed, SceneToLoad gives the tutorial's scene
 * whatever the mode. LoadScene fills _async, and from then on OnFrame follows the load instead of
 * letting the bar creep.
 */
#include "game/screens/loading/UILoadSceneView.h"

#include "game/foundation/flow/FirstScript.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/ui/UIManager.h"

namespace game {
namespace {

std::string_view SceneToLoad() {
    return UILoadSceneView::SceneOf(Record().HavePassedFirsTutorial ? Game().GamePattern
                                                                    : GamePattern::First);
}

}  // namespace

std::string_view UILoadSceneView::SceneOf(GamePattern pattern) {
    switch (pattern) {
        case GamePattern::First: return "工地晴天";
        case GamePattern::Pvp:
        case GamePattern::PvpRace: return "靶场1";
        case GamePattern::PvpClassic: return "室内外夕阳";
        default: return Game().GetCondition();
    }
}

void UILoadSceneView::OnCreate() {
    UIBase::OnCreate();
    MessageHint();
}

void UILoadSceneView::MessageHint() const {
    HintText->SetText(Game().Getcutscenehintdate());
}

void UILoadSceneView::ShowProgressBar(int) {
    Stop("LoadScene");
    Start("LoadScene", LoadScene());
}

Routine UILoadSceneView::LoadScene() {
    _async = Scenes::LoadHeld(SceneToLoad());
    co_await _async;
}

void UILoadSceneView::OnFrame() {
    if (_async) {
        CountTowardsActivation(_async, nowProcess);
    } else {
        value = Clamp01(value + 0.005f);
    }
    // The load fills what the creep has left: from 0.2, a nowProcess of 50 gives 0.2 + 0.5 * 0.8 =
    // 0.6.
    processBar->SetValue(value + nowProcess / 100.f * (1 - value));
}

void PauseViewHandler::CloseView() {
    UIManager::Instance().CloseUI("PauseView");
    Game().StartGame();
}

}  // namespace game
