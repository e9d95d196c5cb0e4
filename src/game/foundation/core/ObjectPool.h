#pragma once

#include <map>

#include "game/foundation/core/SceneSingleton.h"

namespace game {

// For a component that must be put right each time its pooled object is handed out again.
class IReset {
public:
    virtual void ResetStatus() = 0;

protected:
    ~IReset() = default;
};

// Copies of templates, by the template's name. A copy is free exactly while it is inactive.
class ObjectPool : public SceneSingleton<ObjectPool> {
public:
    SceneObject& CreateObject(SceneObject& obj, Vec3 pos, Quat direction);
    SceneObject& CreateObject(SceneObject& obj, SceneObject& parent);
    static void Reset(const SceneObject& object);
    void CloseObjectDelay(SceneObject& object, float delayTime) { Start(CloseDelay(object, delayTime)); }
    static void CloseObjectImmediately(SceneObject& object) { object.SetActive(false); }
    void CloseObjectWithKey(const std::string& key);
    void RemoveKey(const SceneObject& obj);
    void RemoveAll();

private:
    static Routine CloseDelay(Ref<SceneObject> object, float delayTime);

    std::map<std::string, std::vector<Ref<SceneObject>>> objectPool;
};

}  // namespace game
