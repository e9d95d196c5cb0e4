#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/ui/RectLayout.h"
#include "game/foundation/core/SceneSingleton.h"

// Small helpers for scene objects and their components.
namespace game::ComponentExtention {

inline Ref<SceneObject> FindChildObject(const SceneObject& transform, std::string_view path) {
    return transform.Find(path);
}

template <class T>
Ref<T> FindFirstComponentInChild(const SceneObject& transform, std::string_view path) {
    const Ref<SceneObject> child = transform.Find(path);
    return child ? child->Get<T>() : nullptr;
}

// For a type that is only known at run time, which must be the component's own.
Ref<Component> FindFirstComponentInChild(const SceneObject& transform, std::string_view path,
                                         const std::type_info& type);

// Fills `reference` only where it is empty.
template <class T>
bool TryFindFirstComponentInChild(const Component& component, Ref<T>& reference) {
    if (!reference) reference = component.Object().GetInSubtree<T>();
    return static_cast<bool>(reference);
}

template <class T>
T& EnsureComponent(SceneObject& object, bool* wasAdded = nullptr) {
    if (wasAdded) *wasAdded = !object.First<T>();
    return object.Ensure<T>();
}

template <class T>
T& NewComponent(std::optional<std::string> name = {}, Vec3 position = {}) {
    SceneObject& object = SceneObject::Create(name.value_or("NewObject_" + ClassName<T>()));
    object.SetPosition(position);
    return object.Add<T>();
}

void SetActive(SceneObject& object, bool active, bool recursively, bool includeInactive);
// Where the object is on that layer already, its children are left alone too.
void SetLayer(Ref<SceneObject> object, int layer, bool withChildren);

// T is a scene object or a component.
template <class T>
void Destroy(Ref<T> entity) {
    if (entity) entity->Destroy();
}

// Destroys a scene object, or the one that a component is on, and clears the reference.
template <class T>
void DestroySceneObject(Ref<T>& reference) {
    if constexpr (std::derived_from<T, Component>) {
        if (reference) reference->Object().Destroy();
    } else {
        Destroy(reference);
    }
    reference = nullptr;
}

// Destroys just what the reference points to, and clears it.
template <class T>
void DestroyAndClear(Ref<T>& reference) {
    Destroy(std::exchange(reference, nullptr));
}

void DestroySelf(Ref<SceneObject> object, float delay = 0);

// To the world's origin, unturned, with a local scale of one.
void ResetTransform(SceneObject& transform);
SceneObject& CopyTempTransform(const SceneObject& transform);
void ResetParent(SceneObject& transform, Ref<SceneObject> parent, bool reset);
void WrappedSetParent(RectLayout& rectangle, Ref<SceneObject> parent);

// The "2D" forms stay level.
void LookAt_2D(SceneObject& transform, Vec3 point);
void LookAtDir(SceneObject& transform, Vec3 direction);
void LookAtDir_2D(SceneObject& transform, Vec3 direction);

// A missing preference is stored with the default first.
std::string Prefs_GetString(const std::string& key, const std::string& defaultValue);
int Prefs_GetInt(const std::string& key, int defaultValue);
float Prefs_GetFloat(const std::string& key, float defaultValue);

template <class T>
Curve<T>& Clear(Curve<T>& curve) {
    curve.keys.clear();
    return curve;
}

float GetCurrentClipLength(const Animator& animator, float defaultValue);
float GetNextClipLength(const Animator& animator, float defaultValue);

}  // namespace game::ComponentExtention
