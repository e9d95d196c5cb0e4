/*
 * Passes the turn between the player and the NPC. MoveBwtweenCamera picks the two cameras,
 * MatchGoesOn decides by match type whether another shot follows, and SetBetweenTarget flies a
 * third camera to the next shooter. When that flight completes, BeginTurn enables the shooter's
 * camera and starts the NPC's draw or lets the player shoot.
 */
#include "engine/core/Input.h"
#include "game/foundation/flow/GameManager.h"
#include "game/pvp/RobotCameraController.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/ArrowController.h"

namespace game {
namespace {

constexpr int kShotsOfARace = 5;
constexpr int kShotsOfARound = 2;
constexpr float kFlightSeconds = 2;
constexpr float kHintSeconds = 2;

}  // namespace

void RobotCameraController::MoveBwtweenCamera(bool IsPlayer) {
    isplayer = IsPlayer;
    const Ref<Camera> playersCamera = ArrowController::Instance()->CharactorCamera;
    nowMoveTo = isplayer ? playersCamera : RobotCamera;
    LastMoveTo = isplayer ? RobotCamera : playersCamera;
    if (isplayer) {
        Stop("MouseClickHint");
        HintPanel->SetActive(false);
    } else {
        Start("MouseClickHint", MouseClickHint());
    }
    if (MatchGoesOn()) SetBetweenTarget();
}

bool RobotCameraController::MatchGoesOn() {
    if (Game().GamePattern == GamePattern::PvpRace) {
        if (ArrowCount < kShotsOfARace) return true;
        hud->LoadBalance();
        return false;
    }
    if (Game().GamePattern != GamePattern::PvpClassic) return false;
    // A tied round gets one more shot each.
    if (ArrowCount >= kShotsOfARound) ArrowCount = hud->ComputeScore() ? 0 : ArrowCount - 1;
    return !hud->CannotGoon;
}

void RobotCameraController::SetBetweenTarget() {
    if (LastMoveTo) LastMoveTo->SetEnabled(false);
    const SceneObject& goal = nowMoveTo->Object();
    // The goal's local position is only a valid target under the goal's own parent, so this comes
    // before the flight.
    BetweenCamera->Object().SetParent(goal.Parent());
    BetweenCamera->Object().SetActive(true);
    if (isplayer && nowCamera) nowCamera->SetActive(false);
    Animate(BetweenCamera).LocalPosition(goal.LocalPosition(), kFlightSeconds).OnComplete([this] {
        BeginTurn();
    });
}

void RobotCameraController::BeginTurn() {
    BetweenCamera->Object().SetActive(false);
    nowMoveTo->SetEnabled(true);
    if (nowMoveTo == RobotCamera) return StartAllActive();
    ArrowController::Instance()->RaceCanShot = true;
}

Routine RobotCameraController::MouseClickHint() {
    for (;;) {
        co_await NextFrame();
        // IsOpen stays false while a hint is up, so further taps can't start a second set of
        // tweens on the panel.
        if (!Input::Pressed() || !IsOpen) continue;
        const Ref<SceneObject> selected = Pointer::Selected();
        const bool CanOpenEmoji = selected && selected->NameContains("Emoji");
        if (!CanOpenEmoji) ShowHint();
    }
}

void RobotCameraController::ShowHint() {
    IsOpen = false;
    HintPanel->SetLocalPosition(CanvasTran->Object().ToLocal({Canvas::FromScreen(Input::Position()), 0}));
    HintPanel->SetActive(true);
    Animate(HintPanel).Scale(0.5f, 0.3f).OnComplete([this] { Animate(HintPanel).Scale(1, 0.3f); });
    HintPanelStopTime = kHintSeconds;
    // The tween serves as the hint's timer: its completion hides the panel and lets taps through
    // again.
    TweenValue(HintPanelStopTime, 0, kHintSeconds).SetEase(Ease::Linear).OnComplete([this] {
        HintPanel->SetActive(false);
        IsOpen = true;
    });
}

}  // namespace game
