/*
 * Moves objects along waypoint lists by chaining tweens: the completion of one step starts the
 * next, and m_Tween holds the step now running. ObjectMove begins a leg, the arrival handlers rest
 * or turn, and Advance picks the next index and calls ObjectMove again. JumpMove stands apart,
 * with a single tween of a number.
 */
#include "game/targets/movers/WaypointMovers.h"

namespace game {

void WaypointMover::OnFirstFrame() {
    ObjectMove();
    TweenMananger::AddTwensEvent(*this);
}

void WaypointMover::TurnAt(const Waypoint& point) {
    if (point.Rotate != 0)
        Animate().Rotation({0, Object().LocalAngles().y + point.Rotate, 0}, point.RotateTime);
}

void WaveMoveScript::OnFirstFrame() {
    initPos = Object().LocalPosition();
    WaypointMover::OnFirstFrame();
}

void WaveMoveScript::ObjectMove() {
    const moveData& point = CurrentOf(movePos);
    // The first leg takes zero seconds, which puts the object on the first waypoint instead of
    // gliding there.
    time = Isinitialize ? 0 : point.moveTime;
    Step(Animate().LocalPosition(point.pos->LocalPosition(), time).SetEase(Ease::Linear),
         [this] { OnArrived(); });
}

void WaveMoveScript::OnArrived() {
    const moveData& point = CurrentOf(movePos);
    Isinitialize = false;
    Rest(time, point.StopTime, [this] {
        const bool isAtEnd = moveDotIndex + 1 == movePos.size();
        isAtEnd&& MoveOverIsDes ? Object().Destroy() : Advance();
    });
    TurnAt(point);
}

void WaveMoveScript::Advance() {
    if (++moveDotIndex == movePos.size()) {
        moveDotIndex = 0;
        // With MovePeriod 0, the first end tests 0 > 0 and starts a second pass; the next tests 1
        // > 0 and stops, so two passes run.
        if (MovePeriod != -1 && period++ > MovePeriod) {
            period = 0;
            return;
        }
    }
    // The call is virtual, so PathMoverRotate gets its own kind of leg from this shared Advance.
    ObjectMove();
}

void WaveMoveScript::ResetPos() {
    Log::Error("123");
    Object().SetLocalPosition(initPos);
    // Killed while m_Tween still names the old leg, since ObjectMove overwrites it.
    m_Tween.Kill();
    ObjectMove();
}

void PathMoverRotate::ObjectMove() {
    const moveData& point = CurrentOf(movePos);
    Step(Animate().LocalPosition(point.pos->LocalPosition(), point.moveTime).SetEase(point.Ease),
         [this] { TurnOnTheSpot(); });
}

void PathMoverRotate::TurnOnTheSpot() {
    const moveData& point = CurrentOf(movePos);
    rangle = OnAxes(RotateType, point.Rotate);
    Step(Animate().LocalRotation(rangle, point.RotateTime).SetEase(point.Ease), [this] { Advance(); });
}

void PathRoll::ObjectMove() {
    // StopTime is spent here before the leg and again on arrival, so stops of 1 and 2 at
    // neighbouring points give 3 seconds of rest between their legs.
    Rest(mm_Time, CurrentOf(movePos).StopTime, [this] { Roll(); });
}

void PathRoll::Roll() {
    const moveData& point = CurrentOf(movePos);
    Step(Animate().LocalPosition(point.pos->LocalPosition(), point.moveTime).SetEase(Ease::Linear),
         [this] { OnArrived(); });
}

void PathRoll::OnArrived() {
    const moveData& point = CurrentOf(movePos);
    Rest(mm_Time, point.StopTime, [this] { Advance(); });
    TurnAt(point);
}

void PathRoll::Advance() {
    if (++moveDotIndex < movePos.size()) return ObjectMove();
    TweenMananger::DesTween(*this);
    Object().Destroy();
}

void JumpMove::OnFirstFrame() {
    StartMove();
    TweenMananger::AddTwensEvent(*this);
    tweens.insert(tweens.end(), {X_Tween, Y_Tween});
}

void JumpMove::StartMove() {
    if (DotIndex >= MovePos.size()) throw Fault("The list of waypoints is empty");
    const MoveDotData& point = MovePos[DotIndex];
    X_Tween = TweenValue(m_X, point.pos->LocalPosition().x, point.MoveTime).SetEase(point.Ease);
}

}  // namespace game
