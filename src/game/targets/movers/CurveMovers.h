#pragma once

#include <array>

#include "game/targets/movers/AxisMapping.h"
#include "game/targets/movers/TweenMananger.h"

namespace game {

// Carries `moveTarget` along a sampled curve, once or to and fro.
class BezierCurve : public TweenStateBasic {
public:
    static constexpr std::size_t kControlPoints = 8;

    // Samples the curve of `moveTran` into `vecList`. Content calls it as it builds the mover.
    void Info();
    void StartMove();

    // The curve is sampled anew before it starts.
    bool IsReset = false;
    // The share of the curve that is sampled.
    float currcoefficient = 1;
    std::vector<Ref<SceneObject>> moveTran;
    float moveTime = 0;
    engine::Ease Ease = Ease::Linear;
    // Going one way only, it destroys its object at the end.
    LoopMode m_LoopMode = LoopMode::Clockwise;
    Ref<SceneObject> moveTarget;
    // World positions.
    std::vector<Vec3> vecList;

    void OnFirstFrame() override;
    void OnPhysicsStep() override { TakePose(); }

private:
    void TakePose() override;
    Vec3 PointAt(float t) const;
    int LastIndex() const { return static_cast<int>(vecList.size()) - 1; }

    int index = 0;
    int count = 0;
};

// "Curve axis": the one that is bent.
enum class CurveZhou { X, Y, Z };

// Out through three waypoints and back. Each axis has a chain of its own; easing one of them bends the path.
class CurveMove : public TweenStateBasic {
public:
    void StartMove1() { StartChain(0); }
    void StartMove2() { StartChain(1); }
    void StartMove3() { StartChain(2); }

    // The start, the middle and the far end.
    std::array<Ref<SceneObject>, 3> WayPointPool;
    // The first rest; every later one lasts a second.
    float WaitTime = 0;
    // One whole way out or back.
    float MoveTime = 0;
    // Its own object when empty.
    Ref<SceneObject> MoveObj;
    CurveZhou zhou = CurveZhou::X;
    // The bent axis up to the middle, and from there on.
    Ease ease = Ease::Linear;
    Ease ease1 = Ease::Linear;

    void OnFirstFrame() override;
    void OnFrame() override { TakePose(); }

private:
    void TakePose() override;
    float& Coordinate(int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    void StartChain(int axis);
    // A rest, then through the middle to the waypoint `end`.
    void Cross(int axis, int end, std::function<void()> next);
    void MoveAxis(int axis, int waypoint, Ease easing, std::function<void()> next);

    std::array<float, 3> time{};
    std::array<Ease, 6> easePool{};
    // The running step of each axis.
    std::array<Tween, 3> tpool;
    float x = 0, y = 0, z = 0;
};

}  // namespace game
