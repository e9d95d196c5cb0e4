#include "game/foundation/flow/GameManager.h"
#include "game/shooting/ArrowController.h"

// The finger works like a stick: its offset from an anchor, which slowly glides after it, turns the aim at
// a rate. All of it counts per frame.
namespace game {
namespace {

constexpr float kFastestGlide = 0.01f;
constexpr float kDrift = 0.01f;

// On the draw clock, which gains one physics step a frame.
constexpr float kPullBegins = 0.44f;
constexpr float kDrawClockEnds = 0.65f;
constexpr float kSlackUntil = 0.4f;

void Turn(float& angle, bool& isRising, bool wantsRise, float step) {
    if (wantsRise ? angle >= ArrowController::kAimReach : angle <= -ArrowController::kAimReach) return;
    angle += wantsRise ? step : -step;
    isRising = wantsRise;
}

}  // namespace

float ArrowController::ChangeFrameAddtime() {
    Width = std::min(Width, Canvas::kWidth);
    TotalWidth = Width * WidthBi;
    const float distance = glm::distance(StartPos, LastPos);
    TotalDistance = distance > 0 ? distance : 1;
    return FrameAddTime =
               TotalWidth < TotalDistance ? kFastestGlide : TotalDistance / kFullOffset.x * kFastestGlide;
}

void ArrowController::ChangeVector() {
    StartPosObj->SetLocalPosition(Lerp(StartPos, LastPos, addTime));
    if (addTime >= 1) {
        StartPos = LastPos;
        addTime = 0;
    }
    moveSpeed = Game().CanShot ? 24 : 18;

    const Vec2 offset = LastPos - StartPos;
    if (offset != Vec2(0)) {
        const Vec2 step = glm::abs(offset / kFullOffset) * kTurnStep * moveSpeed;
        Turn(Xrotate, xIsAdd, offset.y > 0, step.y);
        Turn(Yrotate, yIsAdd, offset.x > 0, step.x);
    } else {
        // A resting hand is never quite still.
        Turn(Xrotate, xIsAdd, xIsAdd, kDrift);
        Turn(Yrotate, yIsAdd, yIsAdd, kDrift);
    }
    CharactorCamera->Object().SetLocalAngles({-Xrotate, Yrotate, 0});
}

void ArrowController::ChangeCameraDistance(float heldTime) const {
    CharactorCamera->fieldOfView = Lerp(70.f, 47.5f, heldTime * 1.2f);
}

void ArrowController::MoveArrow() {
    if (time <= kDrawClockEnds) time += Time::kPhysicsStep;
    if (time < kPullBegins - Time::kSlack || !FirstTime(ismove)) return;
    const float slowness = 2 - Game().LaGongSpeed;
    const auto bend = [&](SceneObject& half, Vec3 angles) {
        return Animate(half)
            .LocalRotation(angles, slowness * 0.65f)
            .SetDelay(slowness * 0.12f)
            .SetEase(Ease::OutQuart);
    };
    tweens = {Animate(arrowAni)
                  .LocalRotation(arrowAni->LocalAngles() + Vec3(-0.5f, 0, 0), slowness * 0.8f)
                  .SetDelay(0.05f),
              Animate(arrowAni).LocalPosition(exitpos, slowness * 0.8f), bend(*Xian1, targetRot1),
              bend(*Xian2, targetRot2)};
}

void ArrowController::ReaetPos() {
    // Nothing resumes them, so they are ended rather than left paused.
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
    const float seconds = time - kSlackUntil;
    Animate(arrowAni).LocalPosition(startpos, seconds);
    Animate(arrowAni).LocalRotation(rotate, seconds);
    Animate(Xian1).LocalRotation(initTartRot1, seconds);
    Animate(Xian2).LocalRotation(initTartRot2, seconds);
    time = 0;
    ismove = false;
}

}  // namespace game
