/*
 * Moves objects by tweening plain numbers and writing them to a transform at each step or frame.
 * BezierCurve samples its curve into a list, and a tween runs an index through that list.
 * CurveMove runs three independent chains of tweens, one for each coordinate, which stay together
 * because they start together and use the same durations.
 */
#include "game/targets/movers/CurveMovers.h"

#include "game/targets/ShotWatch.h"

namespace game {
namespace {

constexpr float kSamplesPerCurve = 100;
constexpr int kStart = 0, kMiddle = 1, kFarEnd = 2;
constexpr float kLaterRest = 1;

}  // namespace

void BezierCurve::Info() {
    if (moveTran.size() < kControlPoints) throw Fault("A curve needs {} control points", kControlPoints);
    vecList.clear();
    // The end of the range is left out: a share of 1 gives 100 samples, with t from 0 to 0.99.
    for (int k = 0; k < currcoefficient * kSamplesPerCurve; ++k)
        vecList.push_back(PointAt(k / kSamplesPerCurve));
}

// De Casteljau's scheme: each round blends neighbours and leaves one point fewer, so eight points
// become one after seven rounds.
Vec3 BezierCurve::PointAt(float t) const {
    std::array<Vec3, kControlPoints> points;
    for (std::size_t i = 0; i < kControlPoints; ++i) points[i] = moveTran[i]->Position();
    for (std::size_t left = kControlPoints - 1; left > 0; --left) {
        for (std::size_t i = 0; i < left; ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points[0];
}

void BezierCurve::OnFirstFrame() {
    if (IsReset) Info();
    if (vecList.size() < 2) throw Fault("The curve has no points");
    Object().SetLocalPosition(vecList[1]);
    index = 0;
    count = LastIndex();
    StartMove();
    TweenMananger::AddTwensEvent(*this);
}

void BezierCurve::StartMove() {
    Step(TweenValue(index, count, moveTime).SetEase(Ease), [this] {
        if (m_LoopMode != LoopMode::ClockwiseOrAnticlockwise) return Object().Destroy();
        // The end just reached decides the next one: with 100 samples, 99 leads to 0 and 0 leads
        // back to 99.
        count = index == LastIndex() ? 0 : LastIndex();
        StartMove();
    });
}

void BezierCurve::TakePose() {
    // An ease that overshoots takes the index past either end.
    if (moveTarget && !vecList.empty()) moveTarget->SetPosition(vecList[std::clamp(index, 0, LastIndex())]);
}

void CurveMove::OnFirstFrame() {
    if (std::ranges::count(WayPointPool, Ref<SceneObject>()) > 0) {
        SetEnabled(false);
        throw Fault("A curve needs three waypoints");
    }
    if (!MoveObj) MoveObj = Object();
    const int bent = static_cast<int>(zhou);
    // Slots 0 to 2 ease the first half on x, y and z, slots 3 to 5 the second. Bending y fills
    // slots 1 and 4.
    easePool.fill(Ease::Linear);
    easePool[bent] = ease;
    easePool[bent + 3] = ease1;
    saveType = SaveType::List;
    StartMove1();
    StartMove2();
    StartMove3();
    tweens.assign(tpool.begin(), tpool.end());
    TweenMananger::AddTwensEvent(*this);
    // The registry reaches only the first rests.
    Start(waitToPause(*this, [this](bool isFrozen) {
        // The array is read at the moment of the freeze, so it yields the step that each axis is
        // then running.
        for (const Tween& step : tpool) isFrozen ? step.Pause() : step.Play();
    }));
}

void CurveMove::TakePose() {
    MoveObj->SetLocalPosition({x, y, z});
}

void CurveMove::StartChain(int axis) {
    // TakePose writes the coordinates during the rest too, so they must hold the object's place
    // before it begins.
    Coordinate(axis) = MoveObj->LocalPosition()[axis];
    Cross(axis, kFarEnd, [this, axis] { Cross(axis, kStart, [this, axis] { StartChain(axis); }); });
}

void CurveMove::Cross(int axis, int end, std::function<void()> next) {
    const auto secondHalf = [this, axis, end, next] {
        // All axes read this one field as a rest begins. Changing it in x's second half comes
        // after the three first rests have started and before the next ones do.
        if (axis == 0) WaitTime = kLaterRest;
        MoveAxis(axis, end, easePool[axis + 3], next);
    };
    const auto firstHalf = [this, axis, secondHalf] { MoveAxis(axis, kMiddle, easePool[axis], secondHalf); };
    // The rest is a tween of this counter up to WaitTime, so it has to start from 0 again.
    time[axis] = 0;
    tpool[axis] = TweenValue(time[axis], WaitTime, WaitTime).SetEase(Ease::Linear).OnComplete(firstHalf);
}

void CurveMove::MoveAxis(int axis, int waypoint, Ease easing, std::function<void()> next) {
    const float end = WayPointPool[waypoint]->LocalPosition()[axis];
    tpool[axis] = TweenValue(Coordinate(axis), end, MoveTime / 2).SetEase(easing).OnComplete(std::move(next));
}

}  // namespace game
