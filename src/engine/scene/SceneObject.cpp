/*
 * Keeps the tree of scene objects: layers, parent and child links, path lookups and the attaching
 * of components. An object owns its components, while the graph owns the objects, so the parent
 * and child pointers own nothing. A move takes the object out of one sibling list, puts it in
 * another, then has the graph update activity. Destroy only marks and queues.
 */
#include "engine/scene/SceneObject.h"

#include <limits>

#include "engine/scene/Resources.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

constexpr std::size_t kLayerCount = 32;

struct Layers : Service {
    std::vector<std::string> names{"Default"};
};

}  // namespace

int LayerNamed(std::string_view name) {
    std::vector<std::string>& names = Services::Get<Layers>().names;
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // A name not found gives names.size(). With 5 names, a new one gets number 5 and is appended;
    // with 32, the call faults before the list grows.
    if (index == kLayerCount) throw Fault("No layer is left for \"{}\"", name);
    if (index == names.size()) names.emplace_back(name);
    return static_cast<int>(index);
}

SceneObject& SceneObject::Create(std::string_view name) {
    return SceneGraph::Get().Create(name, nullptr);
}

SceneObject::SceneObject(Key, std::string_view name) : name(name) {}

SceneObject::SceneObject(Key, const SceneObject& original)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      isActive(original.isActive) {
    CopyLocalPose(original);
}

SceneObject::~SceneObject() {
    // One by one, so that a destructor which looks at the object finds only whole components.
    driver = nullptr;
    while (!components.empty()) {
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActive, active) != active) SceneGraph::Get().UpdateActivity(*this);
}

void SceneObject::Destroy() {
    // Only the first call queues the object. Its children are not marked; IsDoomed learns of it
    // through their ancestors.
    if (!std::exchange(isDoomed, true)) SceneGraph::Get().DestroyLater(*this);
}

bool SceneObject::IsDoomed() const {
    return isDoomed || (parent && parent->IsDoomed());
}

void SceneObject::KeepAcrossLoads() {
    SetParent(nullptr);
    isKept = true;
}

SceneObject& SceneObject::Ancestor(int levels) const {
    SceneObject* ancestor = parent;
    for (int level = 1; level < levels && ancestor; ++level) ancestor = ancestor->parent;
    if (!ancestor) throw Fault("\"{}\" has no ancestor {} levels up", Path(), levels);
    return *ancestor;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    // IsInside also holds for the object itself, so neither it nor a descendant can become its
    // parent and close a loop.
    if (newParent && newParent->IsInside(*this)) throw Fault("\"{}\" cannot be put inside itself", Path());

    // A copy, taken while the old parent still counts; after Link the pose would be worked out
    // under the new one.
    const WorldPose before = World();
    Unlink();
    Link(newParent.Get());
    if (keep == Keep::WorldPose) RestoreWorldPose(before);
    if (driver) driver->OnParentChanged(keep);
    SceneGraph::Get().UpdateActivity(*this);
}

SceneObject& SceneObject::AddChild(std::string_view childName, Vec3 position) {
    SceneObject& child = SceneGraph::Get().Create(childName, this);
    child.layer = layer;
    child.localPosition = position;
    return child;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Fault("\"{}\" has no child {}", Path(), index);
    return *children[index];
}

SceneObject& SceneObject::Child(std::string_view path) const {
    const Ref<SceneObject> child = Find(path);
    if (!child) throw Fault("\"{}\" has no child \"{}\"", Path(), path);
    return *child;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // A dead end does not stop the search: if only the second of two children named "a" has a
        // "b", "a/b" is still found.
        if (const Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) {
    std::vector<SceneObject*> found;
    const auto visit = [&](const auto& self, SceneObject& object) -> void {
        found.push_back(&object);
        for (SceneObject* child : object.children) {
            if (includeInactive || child->isActive) self(self, *child);
        }
    };
    visit(visit, *this);
    return found;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. The clamp
    // makes any larger index mean last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::MoveToLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned, Copier copier) {
    Component& component = *components.emplace_back(std::move(owned));
    component.object = this;
    component.copier = copier;
    // The hook can already reach its object here. The reference stays good even if a hook attaches
    // more components, since the list holds pointers.
    component.OnAttach();
    component.CreateIfDue();
    component.UpdateRunning();
    return component;
}

void SceneObject::FaultOnMissing(const std::type_info& type) const {
    throw Fault("\"{}\" has no {}", Path(), TypeName(type));
}

// The answer depends on the parent and isDormant, so Unlink must run before either changes, or it
// searches the wrong list.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (parent) return parent->children;
    return isDormant ? SceneGraph::Get().DormantRoots() : SceneGraph::Get().Roots();
}

void SceneObject::Link(SceneObject* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    // Besides the pose itself, this protects the new parent's areChildrenStale: if that is set, a
    // child with a fresh pose would be missed by the next move.
    InvalidateWorld();
}

void SceneObject::Unlink() {
    std::erase(Siblings(), this);
}

SceneObject& Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return SceneGraph::Get().Copy(*original, parent.Get());
}

SceneObject& Instantiate(std::string_view path, Ref<SceneObject> parent) {
    return Instantiate(Resources::Template(path), parent);
}

}  // namespace engine
