/*
 * Reuses inactive copies of a template before instantiating more. Callers return a copy by
 * deactivating it, at once, after a delay or by key, and `CreateObject` later finds it by the
 * template's name. Templates that share a name therefore share copies.
 */
#include "game/foundation/core/ObjectPool.h"

namespace game {
namespace {

void DestroyAll(const std::vector<Ref<SceneObject>>& copies) {
    for (const auto& copy : copies) {
        if (copy) copy->Destroy();
    }
}

}  // namespace

SceneObject& ObjectPool::CreateObject(SceneObject& obj, Vec3 pos, Quat direction) {
    auto& copies = objectPool[obj.Name()];
    const auto free =
        std::ranges::find_if(copies, [](const Ref<SceneObject>& copy) { return copy && !copy->IsActive(); });
    // Settled before `emplace_back`, which can invalidate `free`.
    const bool isReused = free != copies.end();
    SceneObject& copy = isReused ? **free : *copies.emplace_back(Instantiate(obj));
    copy.SetPosition(pos);
    copy.SetRotation(direction);
    if (isReused) {
        // Runs while the copy is still inactive; a newly instantiated copy is not reset.
        Reset(copy);
        copy.SetActive(true);
        copy.MoveToLastSibling();
    }
    return copy;
}

SceneObject& ObjectPool::CreateObject(SceneObject& obj, SceneObject& parent) {
    SceneObject& copy = CreateObject(obj, parent.Position(), parent.Rotation());
    copy.SetParent(parent);
    return copy;
}

void ObjectPool::Reset(const SceneObject& object) {
    if (IReset* resettable = object.First<IReset>()) resettable->ResetStatus();
}

Routine ObjectPool::CloseDelay(Ref<SceneObject> object, float delayTime) {
    co_await Seconds(delayTime);
    // The object may have been destroyed during the wait, which leaves the reference empty.
    if (object) object->SetActive(false);
}

void ObjectPool::CloseObjectWithKey(const std::string& key) {
    if (!objectPool.contains(key)) return;
    for (const auto& copy : objectPool[key]) {
        if (copy) copy->SetActive(false);
    }
}

void ObjectPool::RemoveKey(const SceneObject& obj) {
    if (const auto entry = objectPool.extract(obj.Name())) DestroyAll(entry.mapped());
}

void ObjectPool::RemoveAll() {
    // The map is emptied before anything is destroyed, so the loop walks a list that later pool
    // calls cannot change.
    for (const auto& entry : std::exchange(objectPool, {})) DestroyAll(entry.second);
}

}  // namespace game
