#pragma once

#include <array>

#include "engine/animation/Animation.h"
#include "game/targets/levels/LevelController.h"

// Set pieces with live birds.
namespace game {

// Three chickens, its first children, each with a habit of its own.
class Level4Controller : public LevelController {
private:
    void SetUp() override;
    void SetFrozen(bool isFrozen) override;

    std::array<Ref<SceneObject>, 3> Chicken;
};

// Three idling ducks, its first children.
class Level8Controller : public LevelController {
private:
    void SetUp() override;
    void SetFrozen(bool isFrozen) override;

    std::array<Ref<SceneObject>, 3> DuckPool;
};

// Two chickens and a duck that pace to and fro, one above the other. In its space -x is up and z is across.
class Level24Controller : public LevelController {
private:
    void SetUp() override;
    void SetFrozen(bool isFrozen) override;
    void PlaceWalkers();
    // Starts the next leg of a walker that is alive.
    void waitToChangeMove(int i);
    Routine waitToChange(int i);
    void SetAni(int i, SceneObject& go);
    Routine waitObjDeath(int i);
    bool IsDead(int i) const;

    Ref<SceneObject> Chicken, Chicken1, Duck;
    // For each walker in that order: its object, its leg, and the direction of its next leg.
    std::array<Ref<SceneObject>, 3> gPool;
    std::array<Tween, 3> tPool;
    std::array<float, 3> factor{1, 1, -1};
    // The duck's.
    Ref<Animation> ani;
    float MoveTime = 0;
};

}  // namespace game
