/*
 * Helpers that look up, switch, move, aim and destroy scene objects, and read preferences and clip
 * lengths. They keep no state of their own, and the larger ones are built from the smaller: the
 * aiming forms reduce to one target point, and `WrappedSetParent` goes through `ResetParent` and
 * `ResetTransform`.
 */
#include "game/foundation/core/ComponentExtention.h"

#include "engine/platform/Preferences.h"

namespace game::ComponentExtention {
namespace {

// Owns the countdowns of an object that is to be destroyed later.
class Fuse : public Component {};

template <class T>
T PreferenceOr(const std::string& key, const T& defaultValue) {
    if (!Preferences::Has(key)) Preferences::Set(key, defaultValue);
    // `std::get` throws when the value held is not a T, so a key has to be read with the type it
    // was stored as.
    return std::get<T>(Preferences::Get(key, defaultValue));
}

float LengthOr(const Clip* clip, float defaultValue) {
    return clip ? clip->Length() : defaultValue;
}

}  // namespace

Ref<Component> FindFirstComponentInChild(const SceneObject& transform, std::string_view path,
                                         const std::type_info& type) {
    const Ref<SceneObject> child = transform.Find(path);
    if (!child) return nullptr;
    for (const auto& owned : child->Components()) {
        Component& component = *owned;
        // `typeid` on a reference gives the object's dynamic type, so asking for a base class
        // finds nothing.
        if (typeid(component) == type) return component;
    }
    return nullptr;
}

void SetActive(SceneObject& object, bool active, bool recursively, bool includeInactive) {
    // `includeInactive` has no effect on this path.
    if (!recursively) return object.SetActive(active);
    for (SceneObject* each : object.Subtree(includeInactive)) each->SetActive(active);
}

void SetLayer(Ref<SceneObject> object, int layer, bool withChildren) {
    if (!object || object->Layer() == layer) return;
    if (!withChildren) return object->SetLayer(layer);
    // Inactive children change layer too.
    for (SceneObject* each : object->Subtree(true)) each->SetLayer(layer);
}

void DestroySelf(Ref<SceneObject> object, float delay) {
    // This clears the local copy of the reference, not the caller's. A delay of zero or less
    // destroys at once.
    if (!object || delay <= 0) return DestroySceneObject(object);
    object->Ensure<Fuse>().CallAfter("Destroy", delay, [object] { object->Destroy(); });
}

void ResetTransform(SceneObject& transform) {
    transform.SetPosition({});
    transform.SetAngles({});
    transform.SetUniformScale(1);
}

SceneObject& CopyTempTransform(const SceneObject& transform) {
    // This makes a new object in the scene, and the scale is not carried over to it.
    SceneObject& copy = SceneObject::Create("temp trans");
    copy.SetPosition(transform.Position());
    copy.SetRotation(transform.Rotation());
    return copy;
}

void ResetParent(SceneObject& transform, Ref<SceneObject> parent, bool reset) {
    // Without a parent nothing changes, even when `reset` is set.
    if (!parent) return;
    transform.SetParent(parent);
    if (reset) ResetTransform(transform);
}

void WrappedSetParent(RectLayout& rectangle, Ref<SceneObject> parent) {
    // Saved first, because the reset inside `ResetParent` moves the object to the origin.
    const Vec2 anchored = rectangle.AnchoredPosition();
    ResetParent(rectangle.Object(), parent, true);
    rectangle.SetAnchoredPosition(anchored);
}

void LookAt_2D(SceneObject& transform, Vec3 point) {
    // From (0, 2, 0), the point (3, 7, 4) becomes (3, 2, 4), so the object does not tilt.
    transform.LookAt({point.x, transform.Position().y, point.z});
}

void LookAtDir(SceneObject& transform, Vec3 direction) {
    transform.LookAt(transform.Position() + direction);
}

void LookAtDir_2D(SceneObject& transform, Vec3 direction) {
    // At (1, 2, 3), the direction (0, 5, 1) gives the point (1, 7, 4), which is then levelled to
    // (1, 2, 4).
    LookAt_2D(transform, transform.Position() + direction);
}

std::string Prefs_GetString(const std::string& key, const std::string& defaultValue) {
    return PreferenceOr(key, defaultValue);
}

int Prefs_GetInt(const std::string& key, int defaultValue) {
    return PreferenceOr(key, defaultValue);
}

float Prefs_GetFloat(const std::string& key, float defaultValue) {
    return PreferenceOr(key, defaultValue);
}

float GetCurrentClipLength(const Animator& animator, float defaultValue) {
    return LengthOr(animator.CurrentClip(), defaultValue);
}

float GetNextClipLength(const Animator& animator, float defaultValue) {
    // Gives `defaultValue` while the animator has no next clip.
    return LengthOr(animator.NextClip(), defaultValue);
}

}  // namespace game::ComponentExtention
