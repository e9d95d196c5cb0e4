/*
 * Runs small repeating motions on the spot, mostly as chains in which the end of one step starts
 * the next. ObjectStandUp waits, rises, holds and lies down; TwennScale grows and then snaps or
 * shrinks back. ConeRotate instead loops one tween, and Rotate adds to its angle at each frame
 * without a tween.
 */
#include "game/targets/movers/Pulses.h"

namespace game {
namespace {

constexpr float kDefaultResetTime = 0.5f;
constexpr float kStandUpSeconds = 1;
constexpr float kDegreesPerSecond = 100;

}  // namespace

void ConeRotate::OpStart() {
    Object().SetLocalAngles({0, 0, ExcursionAngle});
    m_Tween = TweenValue(rotateX, 360, RoatatePeriod).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    TweenMananger::AddTwensEvent(*this);
}

void ObjectStandUp::OnFirstFrame() {
    rotate = OnAxis(stand, standAngle);
    if (!StandUpTargetobj) StandUpTargetobj = Object();
    // Zero counts as not set, so a failed attempt is followed by a wait in any case.
    if (ResetTime == 0) ResetTime = kDefaultResetTime;
    InitRotation = StandUpTargetobj->LocalAngles();
    SingleStandUp();
    TweenMananger::AddTwensEvent(*this);
}

void ObjectStandUp::SingleStandUp() {
    // The draw gives 0 or 1, and 1 rises. It is made before the wait, and without IsRandom its
    // result does not matter.
    const bool rises = Random::Int(0, 2) == 1 || !IsRandom;
    reset = 0;
    Rest(time, waitTime, [this, rises] {
        if (rises) return Rise();
        Rest(reset, ResetTime, [this] { SingleStandUp(); });
    });
}

void ObjectStandUp::Rise() {
    Step(Animate(StandUpTargetobj).LocalRotation(rotate, kStandUpSeconds), [this] { LieDown(); });
}

void ObjectStandUp::LieDown() {
    // The time spent standing is the delay of this tween, not a separate rest.
    Step(Animate(StandUpTargetobj).LocalRotation(InitRotation, kStandUpSeconds).SetDelay(DelayTime),
         [this] { SingleStandUp(); });
}

void TwennScale::OnFirstFrame() {
    scale = Object().LocalScale();
    Vector3 = Scale;
    StartTween();
    TweenMananger::AddTwensEvent(*this);
}

void TwennScale::StartTween() {
    Step(Animate().Scale(Vector3, Time).SetEase(Ease), [this] {
        const bool restarts = loopMode == LoopMode::Clockwise;
        if (restarts) Object().SetLocalScale(scale);
        // Only x tells which end was reached, so the two scales must differ there. From 1 to 1.5
        // and back: at 1.5 the next goal is 1, at 1 it is 1.5.
        Vector3 = !restarts && Vector3.x != scale.x ? scale : Scale;
        StartTween();
    });
}

void RotateAangle::StartRotate() {
    Vector3 = OnAxes(RotateType, Angle);
    m_Tween = Animate().LocalRotation(Vector3, Time).SetEase(Ease::Linear);
}

void Rotate::OnFrame() {
    // A frame of 0.02 seconds adds 2 degrees.
    angle.y = WrapAngle(angle.y + kDegreesPerSecond * Time::Delta());
    Object().SetAngles(angle);
}

}  // namespace game
