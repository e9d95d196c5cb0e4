// How the lobby slides in and out, pages through its stages and hints at the way out.

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/flow/TaskMananger.h"
#include "game/foundation/save/GameDefines.h"
#include "game/pvp/PvpMananger.h"
#include "game/pvp/lobby/PvpSenMessage.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.1f;
constexpr float kPageSeconds = 0.5f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.6f;
constexpr float kClosingSwipePixels = 10;
constexpr float kPagingDrag = 300;

constexpr Vec2 kHintPlace{-32, -819};
constexpr float kHintPointerEnd = 229;
constexpr int kHintLoops = 6;

bool AreHintsDone() {
    return Record().PvpCloseHint && Record().PvpLevelHint;
}

}  // namespace

void PvpSenMessage::PanelMove(bool TrueOrrfalse) {
    const bool isLeaving = !TrueOrrfalse;
    // The close strip asks at every step of its drag.
    if (isLeaving && isClosing) return;
    isClosing = isLeaving;
    // Both go before either direction starts: a slide out left running would still reach
    // ClosePanel and hide a lobby that is coming back in.
    slide.Kill();
    fade.Kill();

    if (!isLeaving) {
        slide = Animate().LocalX(0, kSlideSeconds).SetEase(Ease::Linear).OnComplete([this] {
            fade = Animate(ThisCanvasGroup).Alpha(1, kSlideSeconds).SetEase(Ease::Linear);
        });
        return;
    }
    fade = Animate(ThisCanvasGroup).Alpha(0, kFadeOutSeconds).SetEase(Ease::Linear);
    // Runs alongside the fade, while on the way in the fade waits for the slide. The object is
    // switched off once it has moved a full width to the right.
    slide = Animate().LocalX(Thisrect->Width(), kSlideSeconds).SetEase(Ease::Linear).OnComplete([this] {
        TaskMananger::PvpType1 = PvpType::One;
        ClosePanel();
    });
}

void PvpSenMessage::OnBeginDrag(const PointerEvent& event) {
    DragStartPos = Canvas::ToScreen(event.position);
    lastDragStep = 0;
}

void PvpSenMessage::OnDrag(const PointerEvent& event) {
    // A swipe that ends with a step straight up or down keeps its direction.
    if (event.delta.x != 0) lastDragStep = event.delta.x;
}

void PvpSenMessage::OnEndDrag() {
    if (VSPanel->IsActive()) return;
    // Compared in screen pixels, the unit OnBeginDrag stored: a drag from x 100 to 111 closes the
    // lobby, one to 110 does not.
    const bool isToTheRight = Input::Position().x - DragStartPos.x > kClosingSwipePixels;
    if (LevelselectPanel->IsActive()) {
        Move(lastDragStep);
    } else if (isToTheRight) {
        PanelMove(false);
    }
}

bool PvpSenMessage::IsAtLastPage() const {
    // The last of n cards sits at -(n - 1) widths, and the limit lies half a width before it. Ten
    // cards of width 600 give -5100, between the ninth at -4800 and the tenth at -5400. With a
    // single card, x 0 already counts as the last page.
    return ListX() <= -(static_cast<float>(ItemDic.size()) - 1.5f) * PageWidth();
}

void PvpSenMessage::Move(float m_x) {
    const bool isForward = m_x < 0;
    // A turn from the middle of the opening scroll would leave the list between two stages.
    if (isMove || RectMoveTween || (isForward ? IsAtLastPage() : IsAtFirstPage())) return;
    // Held until the turn completes, because the end is worked out from the current x and a second
    // turn begun midway would stop between two stages.
    isMove = true;
    const float end = ListX() + (isForward ? -PageWidth() : PageWidth());
    m_Tween = Animate(Con).LocalX(end, kPageSeconds).SetEase(Ease::OutCubic).OnComplete([this] {
        CutLevelButtonSatusSet();
        isMove = false;
    });
}

void PvpSenMessage::Move(Vec2 vector2) {
    const float dragged = ListX() - vector2.x;
    if (std::abs(dragged) <= kPagingDrag) return;
    // Move adds a whole width to the current x, so the list first returns to where the drag began.
    // Dragged from -600 to -950, it goes back to -600 and on to -1200, not to -1550.
    Con->SetLocalX(vector2.x);
    Move(dragged);
}

void PvpSenMessage::PressPager(float step, GroupAlpha& button) {
    Move(step);
    // The button dims and recovers even when Move refuses the turn.
    Animate(button).Alpha(0.5f, kPulseSeconds).SetEase(Ease::Linear).OnComplete([this, &button] {
        Animate(button).Alpha(1, kPulseSeconds).SetEase(Ease::Linear);
    });
}

// Goes by the list's present x, so it has to be called again once a scroll has ended.
void PvpSenMessage::CutLevelButtonSatusSet() const {
    L->SetActive(!IsAtLastPage());
    G->SetActive(!IsAtFirstPage());
}

void PvpSenMessage::PvPClickMove(PvpType /*m_pvPType*/) {
    RectMoveTween.Kill();
    m_Tween.Kill();
    // A killed turn no longer reaches the completion that clears this flag, and Move would go on
    // refusing.
    isMove = false;
    ScrollRect->SetEnabled(false);

    const PvpMananger& pvp = PvpMananger::Get();
    const int stage = pvp.PvpStage.Num > 0 ? pvp.PvpStage.Num : pvp.GetWaveData();
    const auto placeOf = [this](int num) { return -PageWidth() * static_cast<float>(std::max(num - 1, 0)); };
    // Starts one stage short and scrolls in: with a width of 600, stage 3 runs from -600 to -1200.
    // Stage 1 starts and ends at 0, because placeOf does not go below the first place.
    Con->SetLocalX(placeOf(stage - 1));
    RectMoveTween =
        Animate(Con).LocalX(placeOf(stage), kPageSeconds).OnComplete([this] { CutLevelButtonSatusSet(); });
    CutLevelButtonSatusSet();
}

void PvpSenMessage::PvpClickReset(PvpType /*m_pvPType*/) {
    Animate(ScrollRect).Scale(0, kShrinkSeconds).SetEase(Ease::Linear).OnComplete([this] {
        ScrollRect->Object().SetActive(false);
    });
    ScrollRect->SetEnabled(true);
}

void PvpSenMessage::CloseHint(PvpHintType pvpHintType) {
    if (pvpHintType == PvpHintType::LevelClose || AreHintsDone()) return;
    PvpHintCon->SetLocalPosition({kHintPlace, PvpHintCon->LocalPosition().z});
    ClosePanelText->SetText(GameDefines::PvpClosePanelHint);
    PvpCloseHint->Object().SetActive(true);
    ClosePanelText->Object().SetActive(true);
    ClosePanelText->Object().SetLocalAngles(Vec3(0.5f));

    PvpClosText =
        Animate(ClosePanelText).Scale(1.3f, 1).SetEase(Ease::InOutQuad).SetLoops(kHintLoops, Loop::Yoyo);
    PvpCloseImage = Animate(PvpCloseHint).LocalX(kHintPointerEnd, 1).SetEase(Ease::Linear);
    // Six legs of one second, there and back, bring the pointer home after 6 seconds. A run that
    // is not cut short then records the hint as seen.
    PvpCloseImage.SetLoops(kHintLoops, Loop::Yoyo).OnComplete([this] {
        ClosePanelDataSet(PvpHintType::PanelClose);
    });
}

// Ends the hint both when it has played out and when EnterPaid cuts it short; the type decides
// which record is set. CloseHint may show it again until both are set.
void PvpSenMessage::ClosePanelDataSet(PvpHintType pvpHintType) const {
    if (AreHintsDone()) return;
    ClosePanelText->Object().SetActive(false);
    PvpCloseHint->Object().SetActive(false);
    (pvpHintType == PvpHintType::LevelClose ? Record().PvpLevelHint : Record().PvpCloseHint) = true;
    PvpCloseImage.Kill();
    PvpClosText.Kill();
}

}  // namespace game
