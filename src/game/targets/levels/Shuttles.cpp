/*
 * Moves cars, a doll, shelves and a bomb machine back and forth. Apart from the shelves, each
 * controller adds the frame time to a clock, picks the phase from its value, places the object
 * between two end points and sets the clock to zero after the last rest. The shelves move by a
 * fixed step in the physics step and turn round at limits.
 */
#include "game/targets/levels/Shuttles.h"

#include "game/targets/ShotWatch.h"

namespace game {
namespace {

// The phase clocks count legs.
constexpr float kLegSeconds = 4;
constexpr int kFastBombLevel = 92;

}  // namespace

void Level14Controller::SetUp() {
    Car = Object().Child("Car");
    Car2 = Object().Child("Car2");
    Car3 = Object().Child("Car3");
    Car4 = Object().Child("Car4");
    // Moving each car back by AddPosition centres its drive on the place where it was laid out: a
    // car at z 0 starts at -20 and ends at 20.
    for (const auto& car : {Car, Car2, Car3, Car4}) car->SetLocalPosition(car->LocalPosition() - AddPosition);
    SetCarMove(1);
}

void Level14Controller::SetCarMove(int c) {
    // A number outside 1 to 4 keeps the present car and starts its drive anew from where it
    // stands.
    if (c >= 1 && c <= 4) NowCar = std::array{Car, Car2, Car3, Car4}[c - 1];
    StartPos = NowCar->LocalPosition();
    EndPos = StartPos + 2.f * AddPosition;
    MoveTime = 0;
    for (int i = 0; i < std::ssize(WheelPool); ++i) WheelPool[i] = NowCar->Child("Car").Child(i);
    Start(WaitToStand(NowCar));
}

// The car is passed by value, because NowCar may already be another one when the shot ends.
Routine Level14Controller::WaitToStand(Ref<SceneObject> car) {
    co_await ShotEnds();
    car->Child("Tar").SetLocalAngles(Vec3(0));
}

void Level14Controller::Advance() {
    MoveTime += Time::Delta() / kLegSeconds;
    // The clock runs forward from 0 to 1, rests to 2, drives back to 3 and rests to 4, so a cycle
    // takes 16 seconds. The wheels turn the other way on the drive back.
    if (MoveTime <= 1) {
        Drive(Lerp(StartPos, EndPos, MoveTime), WheelRot);
    } else if (MoveTime > 2 && MoveTime <= 3) {
        Drive(Lerp(EndPos, StartPos, MoveTime - 2), -WheelRot);
    } else if (MoveTime >= 4) {
        MoveTime = 0;
    }
}

void Level14Controller::Drive(Vec3 position, Vec3 wheelTurn) {
    NowCar->SetLocalPosition(position);
    for (const Ref<SceneObject>& wheel : WheelPool) wheel->Rotate(wheelTurn);
}

void Level17Controller::SetUp() {
    Doll = Object().Child("人偶");
    StartPos = MarkerAt("StartPos");
    EndPos = MarkerAt("EndPos");
    Doll->SetLocalPosition(StartPos);
}

void Level17Controller::Advance() {
    MoveTime += Time::Delta() / kLegSeconds;
    // Each leg takes four seconds and each rest two: out until 1, back from 1.5 to 2.5, and again
    // from 3.
    if (MoveTime <= 1) {
        Doll->SetLocalPosition(Lerp(StartPos, EndPos, MoveTime));
    } else if (MoveTime >= 1.5f && MoveTime < 2.5f) {
        Doll->SetLocalPosition(Lerp(EndPos, StartPos, MoveTime - 1.5f));
    } else if (MoveTime >= 3) {
        MoveTime = 0;
    }
}

void Level18Controller::SetUp() {
    for (int i = 0; i < std::ssize(ShelfPool); ++i) ShelfPool[i] = Object().Child(0).Child(i);
}

void Level18Controller::OnPhysicsStep() {
    // OnFrame holds back only Advance, so motion in the physics step has to ask for itself.
    if (HoldsStill()) return;
    Slide(*ShelfPool[0], speed, ChengBei1, AddX1);
    Slide(*ShelfPool[1], speed / 2, ChengBei2, AddX2);
    Slide(*ShelfPool[2], speed, ChengBei3, AddX3);
}

void Level18Controller::Slide(SceneObject& shelf, float pace, float& direction, float& step) {
    step = direction * pace;
    const float x = shelf.LocalPosition().x + step;
    shelf.SetLocalX(x);
    // The limit changes only the direction, so a shelf may pass it by a step: from 19.99 it goes
    // to 20.01, then back to 19.99. A shelf that starts outside the limits is sent towards them.
    if (x >= UpLimit) direction = -1;
    if (x <= DownLimit) direction = 1;
}

void Level22Controller::SetUp() {
    Car = Object().Child("Car");
    StartPos = Car->LocalPosition() + AddPos;
    EndPos = Car->LocalPosition() - AddPos;
}

void Level22Controller::Advance() {
    // This clock counts seconds: out until 4, rest until 4.5, then back, with a new cycle at 9.
    constexpr float kHalfCycle = kLegSeconds + 0.5f;
    NowTime += Time::Delta();
    if (NowTime <= kLegSeconds) {
        Car->SetLocalPosition(Lerp(StartPos, EndPos, NowTime / kLegSeconds));
    } else if (NowTime >= 2 * kHalfCycle) {
        // This test must come before the next one, which is also true from 9 on and would keep the
        // clock from starting again.
        NowTime = 0;
    } else if (NowTime >= kHalfCycle) {
        Car->SetLocalPosition(Lerp(EndPos, StartPos, (NowTime - kHalfCycle) / kLegSeconds));
    }
}

void BombWallController::SetUp() {
    Machine = Object().Child("Machine");
    ZhuZi = Machine->Child("ZhuZi");
    Bomb = Machine->Child("ZhuZi/Bomb");
    WallParent = Object().Child("WallParent");
    StartPos = MarkerAt("StartPos");
    EndPos = MarkerAt("EndPos");
    NeedDivide = IsLevel({kFastBombLevel}) ? kLegSeconds / 2 : kLegSeconds;
}

void BombWallController::Advance() {
    MoveTime += Time::Delta() / NeedDivide;
    if (MoveTime <= 1) {
        Machine->SetLocalPosition(Lerp(StartPos, EndPos, MoveTime));
    } else if (MoveTime > 1.25f && MoveTime < 2) {
        // Jumping from 1.25 to 2 cuts the rest to a quarter of a leg while the way back can still
        // count from 2. With the equal rest after 3, a cycle is 2.5 legs: ten seconds, or five at
        // the fast level.
        MoveTime = 2;
    } else if (MoveTime >= 2 && MoveTime < 3) {
        Machine->SetLocalPosition(Lerp(EndPos, StartPos, MoveTime - 2));
    } else if (MoveTime > 3.25f) {
        MoveTime = 0;
    }
}

}  // namespace game
