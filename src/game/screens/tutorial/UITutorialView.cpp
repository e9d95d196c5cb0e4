/*
 * Leads the player through the tutorial as a sequence of numbered steps. SetStep starts the
 * routine or change of screen for each step, while the handler's Continue, Skip and End move the
 * sequence on or leave it. NeedToPause blocks the bow, and the game itself is paused separately,
 * so leaving a step has to undo both. Steps 3 and 5 explain the wind and wait for Continue, which
 * answers with 4 the first time and 6 the second.
 */
#include "game/screens/tutorial/UITutorialView.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/services/AnalyticsEventManager.h"

namespace game {
namespace {

// Names the routine so that RecoverGame can stop it before its delayed pause.
constexpr std::string_view kPauseWait = "ExplainWind";

void SetShown(bool shown, std::initializer_list<Ref<SceneObject>> objects) {
    for (const auto& object : objects) object->SetActive(shown);
}

void PassTutorial() {
    Record().HavePassedFirsTutorial = true;
    Game().GamePattern = GamePattern::Common;
    Game().LoadScene("Select");
}

}  // namespace

void UITutorialView::OnFirstFrame() {
    btn_Continue->onClick.Add(this, [this] { Continue(); });
    btn_Skip->onClick.Add(this, [this] { Skip(); });
    btn_End->onClick.Add(this, [this] { End(); });
    btn_Continue->isInteractable = false;
    HiText->SetActive(true);
}

void UITutorialView::SetStep(int i) {
    // A repeated or late call does nothing, so no step runs twice.
    if (i <= step) return;
    step = i;
    AnalyticsEventManager::Instance().AnalyticsEvent("guide_step", {{"id", fmt::format("Step{}", i)}});
    switch (i) {
        case 1: Start(TeachTheDraw()); break;
        case 2:
            SetShown(false, {Finger, TouchText, HiText});
            AimText->SetActive(true);
            break;
        case 3:
        case 5: Start(kPauseWait, ExplainWind()); break;
        case 4:
        case 6: GoOn(); break;
        case 7: Congratulate(); break;
        case 8: Start(FadeOut()); break;
        default: break;
    }
}

void UITutorialView::RecoverGame() {
    // A pause still on its way would come after this, and freeze the screen that follows the tutorial.
    Stop(kPauseWait);
    NeedToPause = false;
    Game().StartGame();
}

Routine UITutorialView::TeachTheDraw() {
    Start(AllowTouches());
    Start(WaveFinger());
    SetShown(true, {Mask1, Finger, TouchText, btn_Skip->Object()});
    Object().SetSiblingIndex(2);
    co_await Until([] { return Game().isDown; });
    Mask1->SetActive(false);
    co_await Until([] { return Game().CanShot; });
    // Has no effect if the tutorial has already moved past step 2.
    SetStep(2);
}

Routine UITutorialView::AllowTouches() {
    co_await Seconds(0.3f);
    NeedToPause = false;
}

Routine UITutorialView::WaveFinger() {
    while (true) {
        Animate(Finger).LocalRotation({0, 0, 56}, 1).SetDelay(0.2f).OnComplete([this] {
            Animate(Finger).LocalRotation({}, 0.5f).SetDelay(1.5f);
        });
        // One wave lasts 0.2 + 1 + 1.5 + 0.5 = 3.2 seconds, so the next begins just after the
        // finger is back.
        co_await Seconds(3.3f);
    }
}

Routine UITutorialView::ExplainWind() {
    const bool isFirstWind = step == 3;
    (isFirstWind ? AimText : AttentionText)->SetActive(false);
    SetShown(true, {Mask2, isFirstWind ? AttentionText : OneMoreText, btn_Continue->Object()});
    // Touches are blocked at once, but the game runs on for 0.9 seconds before it pauses. Continue
    // becomes usable just before that pause.
    NeedToPause = true;
    co_await Seconds(0.9f);
    btn_Continue->isInteractable = true;
    Game().PauseGame();
}

void UITutorialView::GoOn() {
    NeedToPause = false;
    SetShown(false, {Mask2, btn_Continue->Object()});
    btn_Continue->isInteractable = false;
}

void UITutorialView::Congratulate() {
    NeedToPause = true;
    SetShown(false, {btn_Skip->Object(), OneMoreText});
    SetShown(true, {Complete, text_Congratulation});
    PlaySound(AudioType::newExcellent);
}

Routine UITutorialView::FadeOut() {
    Object().MoveToLastSibling();
    Complete->SetActive(false);
    Mask3->SetActive(true);
    Animate(Mask3->Require<Image>()).Alpha(1, 0.9f);
    // Outlasts the 0.9 second fade, so the mask is fully opaque before the scene changes.
    co_await Seconds(1.1f);
    PassTutorial();
}

TutorialViewHandler::TutorialViewHandler(UIBase& view) : ViewHandler(view) {
    View->OnClickContinue = [this] { Continue(); };
    View->OnClickSkip = [this] { Skip(); };
    View->OnClickEnd = [this] { End(); };
}

void TutorialViewHandler::Continue() {
    Game().StartGame();
    // The exchange returns the old value and clears the flag, so later calls ask for step 6.
    View->SetStep(std::exchange(once, false) ? 4 : 6);
}

void TutorialViewHandler::Skip() const {
    View->RecoverGame();
    PassTutorial();
}

void TutorialViewHandler::End() const {
    // Lifts the pause and the block on touches before the closing fade starts.
    View->RecoverGame();
    View->SetStep(8);
}

}  // namespace game
