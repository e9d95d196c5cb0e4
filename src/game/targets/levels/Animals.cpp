/*
 * Runs three set pieces of live birds and stops their animations while a shot holds the level
 * still. In the walking set piece each bird moves by a chain: waitToChangeMove starts the
 * waitToChange routine, which has SetAni start a tween, and the end of that tween turns the bird
 * round and calls waitToChangeMove again. A second routine for each bird waits for its death and
 * kills the tween, which breaks the chain. The arrays gPool, tPool and factor share one index for
 * each bird.
 */
#include "game/targets/levels/Animals.h"

#include "game/foundation/flow/GameManager.h"
#include "game/targets/ShotWatch.h"
#include "game/targets/movers/Copies.h"
#include "game/targets/targets/ChickenScript.h"
#include "game/targets/targets/DuckScript.h"

namespace game {
namespace {

constexpr float kWalkerScale = 15;
constexpr float kWalkReach = 36;
constexpr float kWalkDepth = -31;
constexpr float kStandSeconds = 1;
// The routines of each walker.
constexpr std::string_view kLegStarters[] = {"waitToChange1", "waitToChange2", "waitToChange3"};
constexpr std::string_view kDeathWatchers[] = {"waitObjDeath1", "waitObjDeath2", "waitObjDeath3"};

void FreezeChicken(const SceneObject& chicken, bool isFrozen) {
    chicken.Require<Animator>().speed = isFrozen ? 0 : 1;
}

void FreezeDuck(const SceneObject& duck, bool isFrozen) {
    Animation& animation = duck.Require<Animation>();
    if (isFrozen) return animation.Stop();
    // A duck that died is not set playing again when the hold ends.
    if (!duck.Require<DuckScript>().isDeath) animation.Play();
}

}  // namespace

void Level4Controller::SetUp() {
    for (int i = 0; i < std::ssize(Chicken); ++i) Chicken[i] = Object().Child(i);
    // The first two chickens get their habit from animator layers 1 and 2. The third keeps the
    // weights that it comes with.
    Chicken[0]->Require<Animator>().SetLayerWeight(1, 1);
    Chicken[1]->Require<Animator>().SetLayerWeight(2, 1);
}

void Level4Controller::SetFrozen(bool isFrozen) {
    for (const Ref<SceneObject>& chicken : Chicken) FreezeChicken(*chicken, isFrozen);
}

void Level8Controller::SetUp() {
    for (int i = 0; i < std::ssize(DuckPool); ++i) {
        DuckPool[i] = Object().Child(i);
        DuckPool[i]->Require<DuckScript>().PlayRandomAni();
    }
}

void Level8Controller::SetFrozen(bool isFrozen) {
    for (const Ref<SceneObject>& duck : DuckPool) FreezeDuck(*duck, isFrozen);
}

void Level24Controller::SetUp() {
    PlaceWalkers();
    for (const auto& chicken : {Chicken, Chicken1}) chicken->Require<Animator>().SetBool("CanWalk", true);
    ani = Duck->Require<Animation>();
    ani->SetClip("walk");
    ani->Play();
    // MoveTime is the length of a leg, so it is set before the loop below starts the first legs.
    if (IsLevel({26})) MoveTime = 10;
    if (IsLevel({80})) MoveTime = 3;
    for (int i = 0; i < std::ssize(gPool); ++i) {
        waitToChangeMove(i);
        Start(kDeathWatchers[i], waitObjDeath(i));
    }
}

void Level24Controller::PlaceWalkers() {
    const Vec3 scale(kWalkerScale);
    Chicken = Instantiate("Prefabs/Model/Chicken");
    GameManager::SetGameObj(*Chicken, Object(), scale, {-6, kWalkDepth, kWalkReach}, {180, 0, 90});
    Chicken1 = Instantiate(Chicken, Object());
    Chicken1->SetLocalPosition({10, kWalkDepth, kWalkReach});
    Duck = Instantiate("Prefabs/Model/DUCK");
    GameManager::SetGameObj(*Duck, Object(), scale, {1.8f, kWalkDepth, -kWalkReach}, {0, 0, 90});
    gPool = {Chicken, Chicken1, Duck};
    for (const Ref<SceneObject>& walker : gPool) NameApart(*walker);
}

bool Level24Controller::IsDead(int i) const {
    // The two kinds of bird keep their death flag in different scripts, so the object decides
    // which one is asked.
    return gPool[i] == Duck ? Duck->Require<DuckScript>().isDeath
                            : gPool[i]->Require<ChickenScript>().IsDeath;
}

void Level24Controller::waitToChangeMove(int i) {
    Start(kLegStarters[i], waitToChange(i));
}

Routine Level24Controller::waitToChange(int i) {
    // Ends the chain for a bird that died between two legs, when there is no running tween for
    // waitObjDeath to stop.
    if (IsDead(i)) co_return;
    SetAni(i, *gPool[i]);
    // The sign flips after SetAni has used it. A chicken starts at z 36 with factor 1, so it heads
    // for 1 * -36 = -36, and with -1 its next leg heads for 36. The duck starts at -36 with factor
    // -1 and so walks the other way.
    factor[i] = -factor[i];
}

void Level24Controller::SetAni(int i, SceneObject& go) {
    tPool[i] =
        Animate(go).LocalZ(factor[i] * -kWalkReach, MoveTime).SetEase(Ease::Linear).SetDelay(kStandSeconds);
    tPool[i].OnComplete([this, i, &go] {
        // Half a turn about x faces the bird the other way: a chicken goes from (180, 0, 90) to
        // (0, 0, 90), the angles with which the duck sets out towards positive z.
        go.SetLocalAngles(go.LocalAngles() - Vec3(180, 0, 0));
        waitToChangeMove(i);
    });
}

Routine Level24Controller::waitObjDeath(int i) {
    co_await Until([this, i] { return IsDead(i); });
    tPool[i].Kill();
}

void Level24Controller::SetFrozen(bool isFrozen) {
    for (std::size_t i = 0; i < gPool.size(); ++i) {
        // A bird without an active leg is passed over, and its animation is left as it is.
        if (!tPool[i].IsActive()) continue;
        isFrozen ? tPool[i].Pause() : tPool[i].Play();
        gPool[i] == Duck ? FreezeDuck(*Duck, isFrozen) : FreezeChicken(*gPool[i], isFrozen);
    }
}

}  // namespace game
