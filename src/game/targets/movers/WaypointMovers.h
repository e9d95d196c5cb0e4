#pragma once

#include "game/targets/movers/AxisMapping.h"
#include "game/targets/movers/TweenMananger.h"

namespace game {

enum class MoveType { Clockwise, ClockwiseOranticlockwise };

// A point of a path, with what the mover does on the way to it and there.
struct Waypoint {
    // Its local position is where the mover goes.
    Ref<SceneObject> pos;
    float StopTime = 0;
    float RotateTime = 0;
    // The turn at the point, in degrees; 0 is none.
    float Rotate = 0;
    // The seconds of the leg that ends here.
    float moveTime = 0;
};

// What the movers that follow a list of waypoints share.
class WaypointMover : public TweenStateBasic {
public:
    // Starts the leg to the current waypoint.
    virtual void ObjectMove() = 0;

    // These three are a designer's notes; no mover reads them.
    MoveType m_MoveType = MoveType::Clockwise;
    bool IsLookAtMoveDot = false;
    Ref<SceneObject> LookAtTargte;
    // The path is run this many times and two more; -1 is for ever.
    int MovePeriod = 0;

    void OnFirstFrame() override;

protected:
    template <class Point>
    const Point& CurrentOf(const std::vector<Point>& path) const {
        if (moveDotIndex >= path.size()) throw Fault("The list of waypoints is empty");
        return path[moveDotIndex];
    }

    // The turn is not a step, so a shot does not stop it.
    void TurnAt(const Waypoint& point);

    std::size_t moveDotIndex = 0;
    int period = 0;
};

// Glides from point to point, with a rest and a turn at each.
class WaveMoveScript : public WaypointMover {
public:
    struct moveData : Waypoint {
        // Read by `PathMoverRotate` alone.
        engine::Ease Ease = Ease::Linear;
    };

    void ObjectMove() override;
    // Puts the object back where it began and starts the current leg again.
    void ResetPos();

    std::vector<moveData> movePos;
    game::RotateType RotateType = RotateType::X;
    // The object is destroyed at the end of the path.
    bool MoveOverIsDes = false;
    // The first leg takes no time.
    bool Isinitialize = true;

    void OnFirstFrame() override;

protected:
    // Goes on to the next waypoint, unless the last pass is over.
    void Advance();

    float time = 0;

private:
    void OnArrived();

    Vec3 initPos{0};
};

// Eases from point to point, and at each turns to that point's angle in place of a rest.
class PathMoverRotate : public WaveMoveScript {
public:
    void ObjectMove() override;

private:
    void TurnOnTheSpot();

    Vec3 rangle{0};
};

// Runs its route once and destroys its object.
class PathRoll : public WaypointMover {
public:
    using moveData = Waypoint;

    void ObjectMove() override;

    std::vector<moveData> movePos;

private:
    void Roll();
    void OnArrived();
    void Advance();

    float mm_Time = 0;
};

// Tweens a number towards its first waypoint. It moves no object.
class JumpMove : public TweenStateBasic {
public:
    struct MoveDotData {
        Ref<SceneObject> pos;
        float MoveTime = 0;
        engine::Ease Ease = Ease::Linear;
        float RotateAngle = 0;
        float RotateTime = 0;
    };

    void StartMove();

    std::vector<MoveDotData> MovePos;
    game::RotateType RotateType = RotateType::X;

    void OnFirstFrame() override;

private:
    Tween X_Tween, Y_Tween, StopTween, RotateTween;
    float m_X = 0;
    [[maybe_unused]] float m_Y = 0;  // kept beside m_X for the height; no step tweens it
    std::size_t DotIndex = 0;
};

}  // namespace game
