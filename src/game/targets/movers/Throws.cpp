/*
 * Moves objects out and back in endless chains of steps, unless NeedDes ends a throw. ItemThrow
 * begins each cycle from the stored pose, rests, and then either rises or is thrown and falls.
 * MoveJump glides to a far point and back, with a rest after each return.
 */
#include "game/targets/movers/Throws.h"

#include "game/targets/targets/BalloonScript.h"

namespace game {
namespace {

constexpr float kHopSeconds = 0.5f;

}  // namespace

void ItemThrow::OnFirstFrame() {
    if (!ThrowObj) ThrowObj = Object();
    AddPos = OnAxis(dir, MoveDis);
    AddRotation = OnAxis(dir, RotateDir);
    InitPos = ThrowObj->LocalPosition();
    InitRotation = ThrowObj->LocalAngles();
    // Drawn once, as 0, 1 or 2 whole seconds, and kept for later cycles. Balloons that start
    // together can thus rise apart.
    if (IsBalloon() && WaitTime == 0) WaitTime = static_cast<float>(Random::Int(0, 3));
    StartCycle();
    TweenMananger::AddTwensEvent(*this);
}

void ItemThrow::StartCycle() {
    // A balloon ends its rise at the top, so this is what brings it back to the start.
    ThrowObj->SetLocalPosition(InitPos);
    ThrowObj->SetLocalAngles(InitRotation);
    if (isResetOpen) MakeWhole();
    time1 = 0;
    Rest(waittime1, WaitTime, [this] { IsBalloon() ? Rise() : Throw(); });
}

// The object needs at least two children, and a balloon also a BalloonScript.
void ItemThrow::MakeWhole() const {
    if (IsBalloon()) ThrowObj->Require<BalloonScript>().ChangeMaterial();
    ThrowObj->Child(0).SetActive(true);
    ThrowObj->Child(1).SetActive(true);
}

void ItemThrow::Rise() {
    Step(Animate(ThrowObj).LocalPosition(ThrowObj->LocalPosition() + AddPos, TotalTime).SetEase(Ease::Linear),
         [this] { StartCycle(); });
}

void ItemThrow::Throw() {
    // Each half gets half the time: a TotalTime of 2 means 1 second out and 1 back.
    Step(Animate(ThrowObj).LocalPosition(ThrowObj->LocalPosition() + AddPos, TotalTime / 2),
         [this] { Fall(); });
}

void ItemThrow::Fall() {
    Step(Animate(ThrowObj).LocalPosition(InitPos, TotalTime / 2).SetEase(Ease::InQuad),
         [this] { NeedDes ? ThrowObj->Destroy() : StartCycle(); });
}

void MoveJump::OnFirstFrame() {
    TweenMananger::AddTwensEvent(*this);
    StartVector3 = Object().LocalPosition();
    // OnAxis uses the value as an index into three components, so the combined types after Z must
    // not reach it.
    if (RotateType <= RotateType::Z) Vector3 = StartVector3 + OnAxis(RotateType, Jumpheight);
    // The wait counts the field itself down, which leaves WaitTime at 0.
    Step(TweenValue(WaitTime, 0, WaitTime).SetEase(Ease::Linear), [this] { Jump(); });
}

void MoveJump::Jump() {
    // Out and back take half a second each, so a stopTime of 2 gives one hop every 3 seconds.
    const auto rest = [this] { Step(Timer(stopTime), [this] { Jump(); }); };
    HopTo(Vector3, [this, rest] { HopTo(StartVector3, rest); });
}

void MoveJump::HopTo(Vec3 end, std::function<void()> next) {
    Step(Animate().LocalJump(end, 0, 1, kHopSeconds).SetEase(Ease::OutCubic), std::move(next));
}

}  // namespace game
