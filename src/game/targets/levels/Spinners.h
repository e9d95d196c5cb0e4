#pragma once

#include <array>

#include "engine/scene/TweenComponent.h"
#include "game/targets/levels/LevelController.h"

// Set pieces whose parts turn, or run on tweens of their own.
namespace game {

enum class Direction { X, Y, Z };

// Spins its props by one step each frame.
class Level3Controller : public LevelController {
public:
    std::vector<Ref<SceneObject>> RotateObjPool;
    Direction dir = Direction::X;
    // Degrees a frame.
    int speed = 0;

private:
    void SetUp() override;
    void Advance() override;

    Vec3 rotateAngle{0};
};

// Spins each prop at a speed of its own.
class Level11Controller : public LevelController {
public:
    std::vector<Ref<SceneObject>> RotateObj;
    // Degrees a physics step, for each prop.
    std::vector<int> speed;
    Direction dir = Direction::X;

    void OnPhysicsStep() override;

private:
    void SetUp() override;

    std::vector<Vec3> rotateAngle;
};

// Pauses up to eight tween components below it during a shot or a pause.
class Level20Controller : public LevelController {
private:
    void SetUp() override;
    bool HoldsStill() const override { return IsShotRunningOrPaused(); }
    void SetFrozen(bool isFrozen) override;

    std::array<Ref<SceneObject>, 8> UpPoint;
    bool isPlaying = true;
};

// Pauses the tween components of its two masks during a shot.
class Level21Controller : public LevelController {
private:
    void SetUp() override;
    void SetFrozen(bool isFrozen) override;

    Ref<SceneObject> MaskCircle, MaskCircle2;
    Ref<TweenComponent> dt1, dt2;
    bool isPlaying = true;
};

}  // namespace game
