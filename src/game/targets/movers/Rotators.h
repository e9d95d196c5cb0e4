#pragma once

#include <array>

#include "engine/core/Event.h"
#include "game/targets/movers/AxisMapping.h"
#include "game/targets/movers/TweenMananger.h"

namespace game {

// The base of movers that tween one angle, which is put on the object at each physics step.
class RotateBasic : public TweenStateBasic {
public:
    // Starts the first step of the cycle.
    virtual void StartRotate() = 0;

    // "Rotate angle": where one rotation of an `ObjectRotate` ends.
    float RoatateAngle = 0;
    float RotateTime = 0;
    RotateType M_Rotate = RotateType::X;
    LoopMode IsRotation = LoopMode::Clockwise;
    // The local angles last applied.
    Vec3 vector3{0};
    engine::Ease Ease = Ease::InOutQuad;

    void OnFirstFrame() override;
    void OnPhysicsStep() override { TakePose(); }

protected:
    void TakePose() override;

    float Rotate = 0;
    float time = 0;
};

// Turns evenly to an angle, again and again or there and back.
class ObjectRotate : public RotateBasic {
public:
    void StartRotate() override;

    // The pause after each rotation, and the wait before each but the first.
    float StopTime = 0;
    float WaitTime = 0;
    Event<> RotateAction;

    void OnFrame() override;

private:
    void TurnTo(float target, std::function<void()> next);
    void OnTurned();
    void TurnBack();

    bool isOpen = false;
};

// A pendulum.
class ObjectSwing : public RotateBasic {
public:
    void StartRotate() override;

    // The seconds from one side to the other.
    float SwingPeriod = 0;
    float SwingAngle = 0;

    void OnFirstFrame() override;

protected:
    void SwingTo(float target, engine::Ease ease, std::function<void()> afterApex);

    float angle = 0;
    float apexStopTime = 0;
};

// Waits, flips to a random side, waits and flips back.
class VerticalSwitch : public ObjectSwing {
public:
    void StartRotate() override;

    // "Delay time": the wait between flips, and the longest wait before the first.
    float DeayTime = 0;
    float StopTime = 0;

    void OnFirstFrame() override;

private:
    void Flip();

    float RotateAngle = 0;
};

// Springs up and falls back whenever the `BounceMananager` gives it its turn.
class BounceRotate : public RotateBasic {
public:
    // "Start bounce".
    void StartBouns();
    void StartRotate() override;

    float maxangle = 0;
    float minangle = 0;
    float BounceTime = 0;
    float angle = 0;

    void OnCreate() override;
    void OnFirstFrame() override {}

private:
    float moveangle = 0;
    engine::Ease m_Ease = Ease::OutCubic;
};

// Lets the two `BounceRotate` below it bounce in turns.
class BounceMananager : public TweenStateBasic {
public:
    // Does nothing when both slots are taken.
    void AddBounceTween(game::BounceRotate& tween);
    void StartBounsMove();

    // "Instance": the manager created last.
    static inline Ref<BounceMananager> _instacne;
    float BounceperiodTime = 0;

    void OnCreate() override { _instacne = *this; }
    void OnFirstFrame() override;

private:
    std::array<Ref<game::BounceRotate>, 2> tweens;
    Ref<game::BounceRotate> BounceRotate;
    float time = 0;
    std::size_t index = 0;
};

}  // namespace game
