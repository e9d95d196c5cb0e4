#pragma once

#include "game/targets/movers/AxisMapping.h"
#include "game/targets/movers/TweenMananger.h"

// Motions on the spot that need no rotator base.
namespace game {

// Tilts its object about z and turns it about x, so that it sweeps a cone.
class ConeRotate : public TweenStateBasic {
public:
    void OpStart();
    Tween GETtWEEN() const { return m_Tween; }

    float ExcursionAngle = 0;
    // "Rotate period".
    float RoatatePeriod = 0;

    void OnFirstFrame() override { OpStart(); }
    void OnPhysicsStep() override { TakePose(); }

private:
    void TakePose() override { Object().SetLocalAngles({rotateX, 0, ExcursionAngle}); }

    float rotateX = 0;
};

enum class StandDirection { X, Y, Z };

// Raises an object, holds it and lays it down again.
class ObjectStandUp : public TweenStateBasic {
public:
    void SingleStandUp();

    // Its own object when empty.
    Ref<SceneObject> StandUpTargetobj;
    // The wait before an attempt, the wait after one that failed, and how long it stands.
    float waitTime = 0;
    float ResetTime = 0;
    float DelayTime = 0;
    float standAngle = 0;
    // Half of the attempts fail.
    bool IsRandom = true;
    StandDirection stand = StandDirection::X;

    void OnFirstFrame() override;

private:
    void Rise();
    void LieDown();

    Vec3 InitRotation{0};
    Vec3 rotate{0};
    float time = 0;
    float reset = 0;
};

// "Tween scale": pulses in size.
class TwennScale : public TweenStateBasic {
public:
    void StartTween();

    Vec3 Scale{1};
    float Time = 0;
    LoopMode loopMode = LoopMode::Clockwise;
    engine::Ease Ease = Ease::Linear;
    int LoopCount = -1;

    void OnFirstFrame() override;

private:
    // The scale it began with, and the one it is heading for.
    Vec3 scale{1};
    Vec3 Vector3{1};
};

// "Rotate angle": turns once. A shot does not stop it.
class RotateAangle : public TweenStateBasic {
public:
    void StartRotate();

    float Angle = 0;
    float Time = 0;
    game::RotateType RotateType = RotateType::X;

    void OnFirstFrame() override { StartRotate(); }

private:
    Vec3 Vector3{0};
};

// Turns about the world's vertical for ever. A shot does not stop it.
class Rotate : public Component {
public:
    void OnFirstFrame() override { angle = Object().Angles(); }
    void OnFrame() override;

private:
    Vec3 angle{0};
};

}  // namespace game
