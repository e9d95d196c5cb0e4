/*
 * Throws copies of two hidden templates in a loop. waitToThrowObj removes the old pair, makes a
 * new one and tosses both, and the end of the first fruit's turn starts the routine again. Every
 * tween of a flight is kept in tPool, so that SetFrozen can pause it.
 */
#include "game/targets/levels/FruitThrower.h"

#include "game/targets/ShotWatch.h"
#include "game/targets/movers/Copies.h"

namespace game {
namespace {

constexpr float kApex = -15;
constexpr float kLanding = 9;
constexpr float kReach = 40;
constexpr float kFlightSeconds = 3;
constexpr int kFirstFallSlot = 6;

}  // namespace

void Level23Controller::SetUp() {
    dateTimeNoet = WallClock::Now();
    Watermelon->SetActive(false);
    Watermelon2->SetActive(false);
    Start(waitToThrowObj());
}

void Level23Controller::SetFrozen(bool isFrozen) {
    for (const Tween& tween : tPool) isFrozen ? tween.Pause() : tween.Play();
}

Routine Level23Controller::waitToThrowObj() {
    // At least one second lies between two throws, and each check that finds a shot running adds
    // another.
    do {
        co_await Seconds(1);
        if (obj1) obj1->Destroy();
        if (obj2) obj2->Destroy();
    } while (IsShotRunning());
    obj1 = Instantiate(Watermelon);
    obj2 = Instantiate(Watermelon2);
    InitInstant(*obj1, *Watermelon);
    InitInstant(*obj2, *Watermelon2);
    SetObjPos(*obj1);
    SetObjPos2(*obj2);
}

void Level23Controller::InitInstant(SceneObject& obj, const SceneObject& wat) const {
    obj.SetParent(wat.Parent());
    obj.CopyLocalPose(wat);
    NameByClock(obj, dateTimeNoet);
    obj.SetActive(true);
}

void Level23Controller::SetObjPos(SceneObject& go) {
    // Only the first fruit restarts the loop. Both flights last equally long, so one callback
    // serves the pair.
    Toss(go, 0).OnComplete([this] { Start(waitToThrowObj()); });
}

Tween Level23Controller::Toss(SceneObject& go, int fruit) {
    // The fruits cross because their signs differ: with factor 1, fruit 0 heads for z 40 and fruit
    // 1 for z -40.
    const float side = static_cast<float>(fruit == 0 ? factor : -factor);
    const float seconds = kFlightSeconds * SuLv;
    const Vec3 angles = go.LocalAngles();
    // The fall starts when the rise ends, each taking half the flight: 1.5 seconds at a SuLv of 1.
    const auto fall = [this, &go, fruit, seconds] {
        tPool[kFirstFallSlot + fruit] = Animate(go).LocalX(kLanding, seconds / 2).SetEase(Ease::InQuad);
    };
    // Fruit 0 uses slots 0 to 2 and fruit 1 slots 3 to 5; their falls go to 6 and 7.
    const int slot = 3 * fruit;
    tPool[slot] = Animate(go).LocalX(kApex, seconds / 2).OnComplete(fall);
    tPool[slot + 1] = Animate(go).LocalZ(side * kReach, seconds).SetEase(Ease::Linear);
    return tPool[slot + 2] = Animate(go).Rotation({angles.x, side * 90 - 180, angles.z}, seconds);
}

}  // namespace game
