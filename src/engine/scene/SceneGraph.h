#pragma once

#include <unordered_map>

#include "engine/core/Services.h"
#include "engine/scene/Component.h"

namespace engine {

// Owns every scene object and runs the life cycle of their components. For the runtime's own use.
class SceneGraph : public Service {
public:
    static SceneGraph& Get() { return Services::Get<SceneGraph>(); }

    SceneObject& Create(std::string_view name, SceneObject* parent);
    // A top-level object below which nothing is active, so that content can be built there in peace.
    SceneObject& CreateDormant(std::string_view name);
    SceneObject& Copy(SceneObject& original, SceneObject* parent);
    // Moves the children of a dormant object to the top of the running scene, and destroys it.
    void Unpack(SceneObject& stage);

    // Brings the trees in line with their active flags, calling what that makes due.
    void UpdateActivity(std::span<SceneObject* const> trees);
    void UpdateActivity(SceneObject& tree);
    // Enters a running component for its first frame or, after that, for the repeated passes.
    void Schedule(Component& component);

    void RunFirstFrames();
    void RunPhysicsStep();
    void RunFrame();
    // Calls every running component.
    void Broadcast(const std::function<void(Component&)>& callback);

    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    // Destroys the running scene, except for what is kept across loads.
    void DestroyScene();
    void DestroyEverything();

    // The top-level objects of the running scene.
    std::vector<SceneObject*>& Roots() { return roots; }
    std::vector<SceneObject*>& DormantRoots() { return dormantRoots; }
    std::size_t ObjectCount() const { return objects.size(); }

private:
    using Pass = std::vector<Ref<Component>>;

    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent);
    static void SpreadActivity(SceneObject& object, std::vector<Ref<Component>>& affected);
    static void RunPass(Pass& pass, Component::Subscription Component::*subscription,
                        void (Component::*step)());
    void DestroyRoots(bool evenKept);
    void DestroyTrees(const std::vector<SceneObject*>& trees);
    static void RunDestroySteps(SceneObject& object, std::vector<Ref<SceneObject>>& destroyed);
    void Delete(SceneObject& object);
    static void Delete(Component& component);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> dormantRoots;
    Pass firstFrames;
    Pass frames;
    Pass physicsSteps;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace engine
