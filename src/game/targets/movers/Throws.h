#pragma once

#include "game/targets/hits/StateBasic.h"
#include "game/targets/movers/AxisMapping.h"

namespace game {

enum class ThrowDirection { X, Y, Z };

// Throws an object out and lets it fall back. One with "气球" (balloon) in its name rises and starts again.
class ItemThrow : public TweenStateBasic {
public:
    // Its own object when empty.
    Ref<SceneObject> ThrowObj;
    // Each throw starts with the object whole again.
    bool isResetOpen = false;
    float MoveDis = 0;
    float RotateDir = 0;
    ThrowDirection dir = ThrowDirection::X;
    float TotalTime = 0;
    float FlyTime = 0;
    float WaitTime = 0;
    // The object is destroyed after one throw.
    bool NeedDes = false;

    void OnFirstFrame() override;

private:
    bool IsBalloon() const { return ThrowObj->NameContains("气球"); }
    void StartCycle();
    void MakeWhole() const;
    void Rise();
    void Throw();
    void Fall();

    Vec3 InitPos{0}, InitRotation{0}, AddPos{0}, AddRotation{0};
    float time1 = 0;
    float waittime1 = 0;
};

// Hops out along one axis and back. It has the base of a reaction, but no hit ever reaches it.
class MoveJump : public StateBasic {
public:
    void Jump();
    void StartOperation(const Data&) override { FaultOnMissingStep(); }
    void SetArrowParentOrPalyEffects(const Data&) override { FaultOnMissingStep(); }

    float Jumpheight = 0;
    float JumpTime = 0;
    game::RotateType RotateType = RotateType::X;
    // The rest between hops, and the wait before the first.
    float stopTime = 0;
    float WaitTime = 0;

    void OnFirstFrame() override;

private:
    void HopTo(Vec3 end, std::function<void()> next);

    // The far end of the hop, and its start.
    Vec3 Vector3{0};
    Vec3 StartVector3{0};
};

}  // namespace game
