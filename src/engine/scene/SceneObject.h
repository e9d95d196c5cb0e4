#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

// What re-parenting leaves as it was.
enum class Keep { WorldPose, LocalPose };

// The number (0 to 31) of a layer. "Default" is 0; any other name gets its number when first used.
int LayerNamed(std::string_view name);

// For a component that places its object by rules of its own and must hear when others move it.
class PlacementDriver {
public:
    virtual void OnLocalPositionSet() = 0;
    // Also called for the top of a fresh copy, with `Keep::LocalPose`.
    virtual void OnParentChanged(Keep kept) = 0;

protected:
    ~PlacementDriver() = default;
};

// For what keeps something worked out from an object's world pose, and must hear when that goes out of date.
class PoseWatcher {
public:
    // The world pose may have changed since it was last read. Told once until it is read again, which this
    // must not do.
    virtual void OnWorldPoseStale() = 0;

protected:
    PoseWatcher() = default;
    // A copy watches nothing yet.
    PoseWatcher(const PoseWatcher&) {}
    PoseWatcher& operator=(const PoseWatcher&) = delete;
    ~PoseWatcher() = default;

private:
    friend class SceneObject;
    // The object's watchers are a chain, so that a move finds them beside the object's own flags.
    PoseWatcher* nextWatcher = nullptr;
};

// A node of the scene: a name, a pose, children and components.
// Lookups that return a Ref may come back empty; those that return a reference fault when nothing is there.
class SceneObject final : public Entity {
public:
    // A new, active object at the top of the running scene.
    static SceneObject& Create(std::string_view name);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string_view value) { name = value; }
    bool NameContains(std::string_view part) const { return name.find(part) != std::string::npos; }
    std::string Path() const override;
    // Empty when untagged.
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void SetLayer(std::string_view layerName) { layer = LayerNamed(layerName); }

    // The object's own flag.
    bool IsActive() const { return isActive; }
    // It and all its ancestors are active, in the running scene.
    bool IsActiveInScene() const { return isActiveInScene; }
    void SetActive(bool active);
    // Destroys it with its children at the end of the frame.
    void Destroy();
    // It or an ancestor will be destroyed at the end of this frame.
    bool IsDoomed() const;
    // Moves it to the top of the scene, where scene loads pass it over.
    void KeepAcrossLoads();

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent; }
    // 1 is the parent.
    SceneObject& Ancestor(int levels) const;
    // True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    // An empty parent is the top of the scene.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    // A new child on this object's layer.
    SceneObject& AddChild(std::string_view childName, Vec3 localPosition = {});
    // Copy the list before a loop that re-parents or adds children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    // A slash path below this object; inactive children count.
    SceneObject& Child(std::string_view path) const;
    Ref<SceneObject> Find(std::string_view path) const;
    // This object and all below it, parents first. Inactive branches below it are left out unless asked for.
    std::vector<SceneObject*> Subtree(bool includeInactive = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToLastSibling();

    // Components

    // On an object that is active in the scene, the component's `OnCreate` runs inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), &CopyOf<T>));
    }

    template <class T>
    Ref<T> Get() const {
        return First<T>();
    }

    // Its T, added if it has none.
    template <class T>
    T& Ensure() {
        T* present = First<T>();
        return present ? *present : Add<T>();
    }

    // T may be an interface.
    template <class T>
    T* First() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& Require() const {
        T* match = First<T>();
        if (!match) FaultOnMissing(typeid(T));
        return *match;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInSubtree(bool includeInactive = false) {
        std::vector<Ref<T>> matches;
        for (SceneObject* object : Subtree(includeInactive)) {
            for (const auto& component : object->components) {
                if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
            }
        }
        return matches;
    }

    template <class T>
    Ref<T> GetInSubtree(bool includeInactive = false) {
        for (SceneObject* object : Subtree(includeInactive)) {
            if (T* match = object->First<T>()) return match;
        }
        return {};
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInAncestors() const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (T* match = object->First<T>()) return match;
        }
        return {};
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Pose. "Angles" are Euler angles in degrees and read back in [0, 360).

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalAxis(int axis, float value);
    void SetLocalX(float x) { SetLocalAxis(0, x); }
    void SetLocalY(float y) { SetLocalAxis(1, y); }
    void SetLocalZ(float z) { SetLocalAxis(2, z); }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalAngles() const;
    void SetLocalAngles(Vec3 angles);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetUniformScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, Vec3 angles = {}, Vec3 scale = Vec3(1));
    // Takes the other's local position, rotation and scale.
    void CopyLocalPose(const SceneObject& other);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return World().rotation; }
    void SetRotation(Quat rotation);
    Vec3 Angles() const { return ToEuler(Rotation()); }
    void SetAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
    // Exact unless a rotated object hangs below an unevenly scaled one.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    // Differs from the last reading whenever the world pose may have changed.
    std::uint32_t PoseVersion() const { return World().version; }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // Turns it about its own axes.
    void Rotate(Vec3 angles);
    void LookAt(Vec3 point);
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // A driver registers in its `OnAttach`.
    void SetPlacementDriver(PlacementDriver* value) { driver = value; }
    PlacementDriver* GetPlacementDriver() const { return driver; }
    // A copy of the object has none of its watchers.
    void AddPoseWatcher(PoseWatcher& watcher);
    void RemovePoseWatcher(PoseWatcher& watcher);

private:
    friend class Component;
    friend class SceneGraph;

    using Copier = std::unique_ptr<Component> (*)(const Component&);

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t version = 0;
    };

    // Lets `make_unique` reach constructors that are for the scene graph alone.
    struct Key {};

public:
    SceneObject(Key, std::string_view name);
    // Takes the original's name, flags and pose, but none of its children or components.
    SceneObject(Key, const SceneObject& original);

private:
    template <class T>
    static std::unique_ptr<Component> CopyOf(const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(original));
        } else {
            throw Fault("The component {} cannot be copied", TypeName(typeid(T)));
        }
    }

    Component& Attach(std::unique_ptr<Component> component, Copier copier);
    [[noreturn]] void FaultOnMissing(const std::type_info& type) const;
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* newParent);
    void Unlink();

    const WorldPose& World() const {
        if (isWorldStale) UpdateWorld();
        return world;
    }
    void RestoreWorldPose(const WorldPose& pose);
    void UpdateWorld() const;
    void InvalidateWorld();

    // What a move goes through for each object below, together at the front, where the handle is too.
    std::vector<SceneObject*> children;
    mutable bool isWorldStale = true;
    // No child has read its world pose since this object last went stale, so all of them are stale still:
    // a turning object need not visit the tens of pieces below it that nothing looks at.
    mutable bool areChildrenStale = false;
    PoseWatcher* firstWatcher = nullptr;

    std::string name;
    std::string tag;
    int layer = 0;
    bool isActive = true;
    bool isActiveInScene = false;
    // The top of a template, of a scene that is still being built, or of a tree on its way out.
    bool isDormant = false;
    bool isDoomed = false;
    bool isDestroyed = false;
    bool isKept = false;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    PlacementDriver* driver = nullptr;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    // Angles that were set read back as set, free of the jumps of a decomposition.
    Vec3 localAngles;
    bool hasLocalAngles = true;
    mutable WorldPose world;
};

// A copy of a template or a live object, named with "(Clone)" added, with the original's local pose.
SceneObject& Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
// The same for the template registered under `path`.
SceneObject& Instantiate(std::string_view path, Ref<SceneObject> parent = {});

}  // namespace engine
