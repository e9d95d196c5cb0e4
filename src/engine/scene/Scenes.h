#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A scene being loaded with its activation held. Awaiting it waits until the scene runs.
class SceneLoad {
public:
    static constexpr float kReady = 0.9f;

    SceneLoad() = default;
    explicit SceneLoad(int ticket) : ticket(ticket) {}

    // 0 while loading, `kReady` once it only waits to be activated, 1 after that.
    float Progress() const;
    void AllowActivation() const;
    bool IsDone() const { return Progress() == 1; }
    explicit operator bool() const { return ticket != 0; }

    auto operator co_await() const {
        return Until([load = *this] { return load.IsDone(); });
    }

private:
    int ticket = 0;
};

// Scenes by name, and searches of the running one.
namespace Scenes {

// The children that a builder gives to `scene` become the top-level objects, all created at once.
using Builder = std::function<void(SceneObject& scene)>;

void Register(std::string name, Builder builder);
// Replaces the running scene at the end of the frame. The last request of a frame counts.
void Load(std::string_view name);
SceneLoad LoadHeld(std::string_view name);
// A load has been asked for and has not replaced the running scene yet.
bool IsLoading();
const std::string& ActiveName();
// Grows by one with every scene that starts.
int LoadCount();
// The running scene started at the end of this frame, and its first-frame steps, which finish building it,
// have not run yet: it is not fit to be shown.
bool IsJustStarted();

// Includes the objects that are kept across loads.
const std::vector<SceneObject*>& Roots();
// The first active object of that name, or the object at a slash path below it.
Ref<SceneObject> Find(std::string_view path);

// Every T on an active object.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (SceneObject* root : Roots()) {
        if (!root->IsActiveInScene()) continue;
        for (const Ref<T>& match : root->GetAllInSubtree<T>()) all.push_back(match);
    }
    return all;
}

template <class T>
Ref<T> FindFirst() {
    const std::vector<Ref<T>> all = FindAll<T>();
    return all.empty() ? Ref<T>() : all.front();
}

// For the runtime: carries a requested load one step further.
void Advance();

}  // namespace Scenes
}  // namespace engine
