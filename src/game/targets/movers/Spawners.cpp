/*
 * Puts out copies of templates on a beat. BulleyeRoll repeats a cycle of rest, spawn and
 * OnSpawned, and a subclass can override that last hook to let a rotation start the next rest
 * instead. CloneScript uses a coroutine that fills ClonePool up to a size and, if told to
 * continue, waits until the pool is empty.
 */
#include "game/targets/movers/Spawners.h"

#include "game/targets/ShotWatch.h"
#include "game/targets/movers/Copies.h"
#include "game/targets/movers/Rotators.h"

namespace game {

void BulleyeRoll::OnFirstFrame() {
    // Spawn picks an index from this list, so an empty one is refused before the cycle starts.
    if (target.empty()) throw Fault("The list of templates is empty");
    Begin();
    dateTimeNoet = WallClock::Now();
    TweenMananger::AddTwensEvent(*this);
}

void BulleyeRoll::StartInstance() {
    _time = isStart ? 0 : InstacneTime;
    Rest(time, _time, [this] {
        isStart = false;
        Spawn();
        OnSpawned();
    });
}

void BulleyeRoll::Spawn() {
    if (InsTanceType == InsTanceType::RandomOne)
        return InstaceObj(*target[Random::Int(0, static_cast<int>(target.size()))]);
    for (const Ref<SceneObject>& original : target) InstaceObj(*original);
}

void BulleyeRoll::InstaceObj(SceneObject& obj) {
    SceneObject& copy = Instantiate(obj, obj.Parent());
    NameByClock(copy, dateTimeNoet);
    // These names grow with each spawn: "Arm" becomes "Arm5Can7" and then "Arm5Can76Can2".
    for (const Ref<SceneObject>& child : childNeedChangeName) child->SetName(child->Name() + copy.Name());
    copy.SetActive(true);
}

void InstantiationObjMananger::Begin() {
    if (!inversionMananger) return StartInstance();
    // Needs an ObjectRotate on the same object. Its event comes at the end of each outward turn,
    // and the first one spawns without a wait.
    Object().Require<ObjectRotate>().RotateAction.Add(*this, [this] { StartInstance(); });
}

void InstantiationObjMananger::OnSpawned() {
    if (!inversionMananger) StartInstance();
}

void CloneScript::OnFirstFrame() {
    NeedCloneObj->SetActive(false);
    ClonePool.clear();
    // Starts with the wait already served, so the first clone is due at once.
    time = waittime;
    Start("WaitToClone", WaitToClone());
}

Routine CloneScript::WaitToClone() {
    while (true) {
        do {
            co_await NextFrame();
            // While a shot runs, the clock stands still and no clone is made.
            if (!IsShotRunning()) CloneWhenDue();
        } while (std::ssize(ClonePool) < length);
        if (!NeedContinueClone) co_return;
        // The clock is at 0 after the last clone and does not run here, so a later flock begins
        // with a full wait.
        co_await Until([this] { return ClonePool.empty(); });
    }
}

void CloneScript::CloneWhenDue() {
    // A physics step for each frame, so the wait is a little shorter than `waittime`.
    time += Time::kPhysicsStep;
    if (time < waittime) return;
    time = 0;
    ClonePool.emplace_back(CloneInPlace(*NeedCloneObj));
}

}  // namespace game
