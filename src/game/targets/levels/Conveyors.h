#pragma once

#include "game/targets/levels/LevelController.h"

// Set pieces that carry a target one way and start again with a whole one.
namespace game {

// A watermelon on the conveyor belt "传送带".
class Level13Controller : public LevelController {
public:
    // One quick run of the belt.
    Routine WaitToMove();

private:
    void SetUp() override;
    void Advance() override;
    void MakeFruitWhole() const;

    // The fruit, and its whole model.
    Ref<SceneObject> Belt, BeltObj, HoleBeltObj;
    Vec3 startPos{0}, endPos{0};
    Vec3 rotateAngle{0, -2, 0};
    float MoveTime = 0;
};

// A glass ball that slides past, vanishes and comes again.
class Level15Controller : public LevelController {
public:
    // Sends in a fresh ball.
    void CloneBubble();

private:
    void SetUp() override;
    void Advance() override;
    void Restart();

    // The template, the current copy, and that copy's glass.
    Ref<SceneObject> RealBubble, Bubble, NeedShowBubble;
    float distance = -20;
    Vec3 StartPos{0}, EndPos{0};
    float MoveTime = 0;
};

}  // namespace game
