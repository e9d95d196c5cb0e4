#pragma once

#include "game/targets/movers/TweenMananger.h"

namespace game {

// "Instance type": what one spawn makes of the templates.
enum class InsTanceType { RandomOne, InstanceAll };

// Puts out copies of its templates at intervals, each where its template stands.
class BulleyeRoll : public TweenStateBasic {
public:
    void StartInstance();
    // "Instance object": one copy.
    void InstaceObj(SceneObject& obj);

    // "Instance time": the interval.
    float InstacneTime = 0;
    std::vector<Ref<SceneObject>> target;
    game::InsTanceType InsTanceType = InsTanceType::RandomOne;
    float AllRandomTime = 0;
    // Each spawn adds the copy's name to the names of these.
    std::vector<Ref<SceneObject>> childNeedChangeName;

    void OnFirstFrame() override;

protected:
    virtual void Begin() { StartInstance(); }
    virtual void OnSpawned() { StartInstance(); }

private:
    void Spawn();

    float time = 0;
    float _time = 0;
    // The first spawn needs no wait.
    bool isStart = true;
    // "Date and time note": when it began, by the wall clock.
    std::int64_t dateTimeNoet = 0;
};

// A spawner that can take its beat from the `ObjectRotate` on its object.
class InstantiationObjMananger : public BulleyeRoll {
public:
    // Each rotation, and not each spawn, starts the next interval.
    bool inversionMananger = false;

protected:
    void Begin() override;
    void OnSpawned() override;
};

// Fills a small flock with clones, which leave `ClonePool` by themselves.
class CloneScript : public Component {
public:
    // The size of the flock.
    int length = 0;
    float waittime = 0;
    Ref<SceneObject> NeedCloneObj;
    std::vector<Ref<SceneObject>> ClonePool;
    // A new flock comes when the last clone has gone.
    bool NeedContinueClone = false;

    void OnFirstFrame() override;

private:
    Routine WaitToClone();
    void CloneWhenDue();

    float time = 0;
};

}  // namespace game
