/*
 * Owns the scene objects and drives their components through creation, frames, copying and
 * destruction. A change of activity first sets flags down the tree and then runs the callbacks.
 * Components that start running wait in `firstFrames`, and after that step they enter the frame
 * and physics lists, which drop them once they stop or prove to have no step of their own.
 * Destruction is queued and carried out by DestroyDoomed. Callbacks may change the scene at nearly
 * every point, so loops here go by index, over copied lists or through a `Ref`.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/TreeCopy.h"

namespace engine {
namespace {

// Destroy steps may make new objects. Beyond this many rounds they are doing so for ever.
constexpr int kMostTeardownRounds = 16;

std::vector<const Entity*> EntitiesOf(SceneObject& tree) {
    std::vector<const Entity*> entities;
    for (const SceneObject* object : tree.Subtree(true)) {
        entities.push_back(object);
        for (const auto& component : object->Components()) entities.push_back(component.get());
    }
    return entities;
}

}  // namespace

SceneObject& SceneGraph::Adopt(std::unique_ptr<SceneObject> owned, SceneObject* parent) {
    SceneObject& object = *owned;
    // The map owns the object under its own address, so erasing that key in Delete frees it.
    objects.emplace(&object, std::move(owned));
    object.Link(parent);
    return object;
}

SceneObject& SceneGraph::Create(std::string_view name, SceneObject* parent) {
    SceneObject& object = Adopt(std::make_unique<SceneObject>(SceneObject::Key{}, name), parent);
    object.isActiveInScene = !parent || parent->isActiveInScene;
    return object;
}

SceneObject& SceneGraph::CreateDormant(std::string_view name) {
    auto object = std::make_unique<SceneObject>(SceneObject::Key{}, name);
    object->isDormant = true;
    return Adopt(std::move(object), nullptr);
}

SceneObject& SceneGraph::Copy(SceneObject& original, SceneObject* parent) {
    // The copy is put together out of the way, since `parent` may lie inside the original.
    SceneObject& bench = CreateDormant({});
    try {
        // Stays alive across CopyTree, because references are redirected while the copy
        // constructors run.
        const TreeCopy remapping(EntitiesOf(original));
        CopyTree(original, &bench);
    } catch (...) {
        // Takes whatever part of the copy was already made along with the bench.
        Delete(bench);
        throw;
    }
    SceneObject& copy = bench.Child(0);
    // The copy has to leave the bench first, since Delete frees children too.
    copy.Unlink();
    copy.Link(parent);
    Delete(bench);

    copy.name += "(Clone)";
    for (SceneObject* object : copy.Subtree(true)) {
        // OnAttach may add components; the count is fixed beforehand so that this loop does not
        // attach those as well.
        for (std::size_t i = 0, count = object->components.size(); i < count; ++i)
            object->components[i]->OnAttach();
    }
    if (copy.driver) copy.driver->OnParentChanged(Keep::LocalPose);
    // Comes last, so OnCreate and OnEnable meet a copy that is already linked, named and wired.
    UpdateActivity(copy);
    return copy;
}

SceneObject& SceneGraph::CopyTree(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = Adopt(std::make_unique<SceneObject>(SceneObject::Key{}, original), parent);
    for (const auto& component : original.components) {
        // The copy constructor takes over the enabled flag but not the lifecycle flags, so a copy
        // of a running component starts uncreated. It leaves `object` null until the next line.
        copy.components.push_back(component->copier(*component));
        copy.components.back()->object = &copy;
    }
    for (const SceneObject* child : original.children) CopyTree(*child, &copy);
    return copy;
}

void SceneGraph::Unpack(SceneObject& stage) {
    // A copy of the list, since unlinking changes `stage.children`.
    const std::vector<SceneObject*> trees = stage.children;
    for (SceneObject* tree : trees) {
        tree->Unlink();
        tree->Link(nullptr);
    }
    // The stage goes before any callback runs, so none of them can find it.
    Delete(stage);
    UpdateActivity(trees);
}

void SceneGraph::UpdateActivity(SceneObject& tree) {
    SceneObject* const trees[] = {&tree};
    UpdateActivity(trees);
}

void SceneGraph::UpdateActivity(std::span<SceneObject* const> trees) {
    // All flags are set before any callback runs, and each step looks at them afresh, so callbacks may
    // activate and deactivate as they like.
    std::vector<Ref<Component>> affected;
    for (SceneObject* tree : trees) SpreadActivity(*tree, affected);
    // Two passes, so every component here has had its chance at OnCreate before the first
    // OnEnable.
    for (const auto& component : affected) component->CreateIfDue();
    for (const auto& component : affected) component->UpdateRunning();
}

void SceneGraph::SpreadActivity(SceneObject& object, std::vector<Ref<Component>>& affected) {
    const bool active =
        object.isActive && !object.isDormant && (!object.parent || object.parent->isActiveInScene);
    // If the result is unchanged here, nothing below changes through it, so the descent ends.
    // Switching off a child of an inactive parent therefore causes no callbacks.
    if (active == object.isActiveInScene) return;
    object.isActiveInScene = active;
    for (const auto& component : object.components) {
        // Stops routines only; delayed calls are tasks of the other kind and go on.
        if (!active) component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (SceneObject* child : object.children) SpreadActivity(*child, affected);
}

void SceneGraph::Schedule(Component& component) {
    // RunFirstFrameIfDue sets this flag and calls Schedule again, so a component passes through
    // here once for its first step and once for the lists below.
    if (!component.hadFirstFrame) {
        firstFrames.emplace_back(component);
        return;
    }
    const auto enter = [&](Pass& pass, Component::Subscription& subscription) {
        // `isListed` keeps a component that is disabled and enabled again between two passes from
        // being entered twice.
        if (subscription.isWanted && !std::exchange(subscription.isListed, true))
            pass.emplace_back(component);
    };
    enter(frames, component.frames);
    enter(physicsSteps, component.physicsSteps);
}

void SceneGraph::RunFirstFrames() {
    // What these steps create has its own first step in the same pass.
    for (std::size_t i = 0; i < firstFrames.size(); ++i) {
        // A component enabled twice before this pass has two entries; the second finds
        // `hadFirstFrame` set and does nothing. One that is not running is skipped, and enabling
        // it lists it anew.
        if (Component* component = firstFrames[i].Get()) component->RunFirstFrameIfDue();
    }
    firstFrames.clear();
}

void SceneGraph::RunPhysicsStep() {
    RunPass(physicsSteps, &Component::physicsSteps, &Component::OnPhysicsStep);
}

void SceneGraph::RunFrame() {
    RunPass(frames, &Component::frames, &Component::OnFrame);
}

void SceneGraph::RunPass(Pass& pass, Component::Subscription Component::*subscription,
                         void (Component::*step)()) {
    // The count is taken once, so a component that joins during the pass has its first turn in the
    // next one.
    for (std::size_t i = 0, count = pass.size(); i < count; ++i) {
        Component* component = pass[i].Get();
        if (component && component->isRunning) Guard(component, [&] { (component->*step)(); });
    }
    // Entries are removed only after the loop, so indices hold while steps run. A component
    // without an override is called once, the base method clears `isWanted`, and it leaves here
    // for good. One that merely stopped has `isListed` cleared, so Schedule can enter it again.
    std::erase_if(pass, [&](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        Component::Subscription& state = component->*subscription;
        state.isListed = state.isWanted && component->isRunning;
        return !state.isListed;
    });
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& callback) {
    // The copy keeps the walk steady when a callback adds or removes roots.
    for (SceneObject* root : std::vector(roots)) {
        for (const auto& component : root->GetAllInSubtree<Component>()) {
            if (component->isRunning) Guard(component.Get(), [&] { callback(*component); });
        }
    }
}

void SceneGraph::DestroyDoomed() {
    // Destroy steps may doom more, so this repeats until both queues are empty. Each exchange
    // leaves a fresh queue for those newcomers.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            // The `Ref` is empty if an earlier deletion in this loop already took the component.
            if (component) Delete(*component);
        }
        std::vector<SceneObject*> trees;
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) trees.push_back(object.Get());
        }
        DestroyTrees(trees);
    }
}

void SceneGraph::DestroyScene() {
    DestroyRoots(false);
}

void SceneGraph::DestroyEverything() {
    // Kept objects outlive the first call, so the destroy steps of the scene can still reach them.
    // Templates go last and are freed directly, without destroy steps.
    DestroyRoots(false);
    DestroyRoots(true);
    while (!dormantRoots.empty()) Delete(*dormantRoots.back());
}

void SceneGraph::DestroyRoots(bool evenKept) {
    for (int round = 0; round < kMostTeardownRounds; ++round) {
        for (SceneObject* root : roots) {
            if (evenKept || !root->isKept) root->Destroy();
        }
        // Normally the second round ends here: the first destroys the roots, and the next finds
        // none unless a destroy step has made new ones.
        if (doomedObjects.empty()) return;
        DestroyDoomed();
    }
    Faults::Report("Destroy steps keep creating objects");
}

// Everything is disabled, then told, and only then freed, so a destroy step still finds its neighbours.
void SceneGraph::DestroyTrees(const std::vector<SceneObject*>& trees) {
    for (SceneObject* tree : trees) {
        // Dormant roots have a list of their own, so a root leaves its list under the old flag and
        // is linked again under the new one.
        if (!tree->parent) tree->Unlink();
        tree->isDormant = true;
        if (!tree->parent) tree->Link(nullptr);
    }
    // Dormancy makes the trees inactive, so OnDisable has run throughout them before the first
    // OnDestroy.
    UpdateActivity(trees);

    std::vector<Ref<SceneObject>> destroyed;
    for (SceneObject* tree : trees) RunDestroySteps(*tree, destroyed);
    for (const auto& object : destroyed) {
        // Deleting a parent frees its children, whose entries further on are then empty.
        if (object) Delete(*object);
    }
}

void SceneGraph::RunDestroySteps(SceneObject& object, std::vector<Ref<SceneObject>>& destroyed) {
    // When an object and its child are both doomed, the child is reached twice but told once.
    if (std::exchange(object.isDestroyed, true)) return;
    destroyed.emplace_back(object);
    // The size is read anew each time, so a component added by a destroy step gets its own as
    // well.
    for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->RunDestroy();
    // A child that has been moved elsewhere in the meantime is rescued.
    for (SceneObject* child : std::vector(object.children)) {
        if (child->parent == &object) RunDestroySteps(*child, destroyed);
    }
}

// Frees the object with its subtree, the last child first. It runs no destroy steps, so where they
// matter RunDestroySteps has to come before it.
void SceneGraph::Delete(SceneObject& object) {
    while (!object.children.empty()) Delete(*object.children.back());
    object.Unlink();
    objects.erase(&object);
}

void SceneGraph::Delete(Component& component) {
    component.RunDestroy();
    SceneObject& object = component.Object();
    // The cast gives null for a component that drives no placement. That equals `driver` only when
    // there is none, and then the assignment changes nothing.
    if (object.driver == dynamic_cast<PlacementDriver*>(&component)) object.driver = nullptr;
    const auto entry = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
    // Ownership moves to a local, so the destructor runs after the entry has left the list and
    // finds no half-erased vector.
    const std::unique_ptr<Component> owned = std::move(*entry);
    object.components.erase(entry);
}

}  // namespace engine
