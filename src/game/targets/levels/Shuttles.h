#pragma once

#include <array>

#include "game/targets/levels/LevelController.h"

// Set pieces that carry something to and fro.
namespace game {

// Four cars with a figure each, of which one drives at a time.
class Level14Controller : public LevelController {
public:
    // Lets car 1 to 4 drive, and stands its figure up.
    void SetCarMove(int c);

private:
    void SetUp() override;
    void Advance() override;
    void Drive(Vec3 position, Vec3 wheelTurn);
    Routine WaitToStand(Ref<SceneObject> car);

    Ref<SceneObject> Car, Car2, Car3, Car4, NowCar;
    // Half the drive.
    Vec3 AddPosition{0, 0, 20};
    Vec3 StartPos{0}, EndPos{0};
    std::array<Ref<SceneObject>, 4> WheelPool;
    Vec3 WheelRot{5, 0, 0};
    float MoveTime = 0;
};

// Shuttles the doll "人偶" between two markers.
class Level17Controller : public LevelController {
private:
    void SetUp() override;
    void Advance() override;
    bool HoldsStill() const override { return IsShotRunningOrPaused(); }

    Ref<SceneObject> Doll;
    Vec3 StartPos{0}, EndPos{0};
    float MoveTime = 0;
};

// Slides three shelves between two limits, the middle one at half speed.
class Level18Controller : public LevelController {
public:
    static constexpr float UpLimit = 20;
    static constexpr float DownLimit = 15;

    void OnPhysicsStep() override;

private:
    void SetUp() override;
    static void Slide(SceneObject& shelf, float pace, float& direction, float& step);

    std::array<Ref<SceneObject>, 3> ShelfPool;
    // "Multiplier": the direction of each shelf, 1 or -1.
    float ChengBei1 = 1, ChengBei2 = 1, ChengBei3 = 1;
    float AddX1 = 0, AddX2 = 0, AddX3 = 0;
    float speed = 0.02f;
};

// Shuttles one car to either side of where it stands.
class Level22Controller : public LevelController {
private:
    void SetUp() override;
    void Advance() override;
    bool HoldsStill() const override { return IsShotRunningOrPaused(); }

    Ref<SceneObject> Car;
    Vec3 AddPos{0, 0, 20};
    Vec3 StartPos{0}, EndPos{0};
    float NowTime = 0;
};

// Shuttles the machine that carries a bomb past the wall that the bomb brings down.
class BombWallController : public LevelController {
private:
    void SetUp() override;
    void Advance() override;

    // `ZhuZi` is the pillar on the machine.
    Ref<SceneObject> Machine, ZhuZi, Bomb, WallParent;
    Vec3 StartPos{0}, EndPos{0};
    // The seconds of one leg.
    float NeedDivide = 4;
    float MoveTime = 0;
};

}  // namespace game
