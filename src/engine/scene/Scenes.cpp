/*
 * Switches between registered scenes. Asking for one only records a request, and a newer request
 * replaces the pending one; the work happens in Advance. A plain request tears down the old scene
 * and then builds the new one, while a held request is first built dormant beside the running
 * scene and swapped in once allowed.
 */
#include "engine/scene/Scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <map>
#include <optional>

#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

// The allocator would keep the holes that old scenes leave, tens of megabytes in a long sitting.
void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

struct Request {
    int ticket;
    std::string name;
    bool isHeld;
    // The scene, built and dormant.
    Ref<SceneObject> stage;
};

struct Loader : Service {
    std::map<std::string, Scenes::Builder, std::less<>> builders;
    std::optional<Request> request;
    std::string activeName;
    int lastTicket = 0;
    int activeTicket = 0;
    int loadCount = 0;
    bool isJustStarted = false;

    int Ask(std::string_view name, bool isHeld) {
        if (!builders.contains(name)) throw Fault("There is no scene \"{}\"", name);
        // The replaced request may already have a built stage, which nothing else here would
        // destroy.
        if (request && request->stage) request->stage->Destroy();
        request = Request{++lastTicket, std::string(name), isHeld};
        return lastTicket;
    }

    SceneObject& Build(const std::string& name) {
        SceneObject& stage = SceneGraph::Get().CreateDormant(name);
        Guard(&stage, [&] { builders.at(name)(stage); });
        return stage;
    }

    void Activate(const Request& next) {
        SceneGraph::Get().DestroyScene();
        activeName = next.name;
        // Set before a plain request is built, so its builder already sees the new name and count.
        activeTicket = next.ticket;
        ++loadCount;
        isJustStarted = true;
        SceneGraph::Get().Unpack(next.stage ? *next.stage : Build(next.name));
    }
};

Loader& State() {
    return Services::Get<Loader>();
}

}  // namespace

float SceneLoad::Progress() const {
    const Loader& loader = State();
    // Tickets rise from 1, so a replaced load counts as done once a later one is active: if 4
    // replaced 3, both read 1 when 4 starts.
    if (ticket != 0 && ticket <= loader.activeTicket) return 1;
    return loader.request && loader.request->ticket == ticket && loader.request->stage ? kReady : 0;
}

void SceneLoad::AllowActivation() const {
    std::optional<Request>& request = State().request;
    if (request && request->ticket == ticket) request->isHeld = false;
}

namespace Scenes {

void Register(std::string name, Builder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

void Load(std::string_view name) {
    State().Ask(name, false);
}

SceneLoad LoadHeld(std::string_view name) {
    return SceneLoad(State().Ask(name, true));
}

bool IsLoading() {
    return State().request.has_value();
}

const std::string& ActiveName() {
    return State().activeName;
}

int LoadCount() {
    return State().loadCount;
}

bool IsJustStarted() {
    return State().isJustStarted;
}

const std::vector<SceneObject*>& Roots() {
    return SceneGraph::Get().Roots();
}

Ref<SceneObject> Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (SceneObject* root : Roots()) {
        for (SceneObject* object : root->Subtree()) {
            // Subtree lists a root even when it is inactive, hence the test. Only the first name
            // must be active; the rest of the path may lead through inactive children.
            if (!object->IsActiveInScene() || object->Name() != path.substr(0, slash)) continue;
            if (slash == path.npos) return object;
            if (const Ref<SceneObject> found = object->Find(path.substr(slash + 1))) return found;
        }
    }
    return {};
}

void Advance() {
    Loader& loader = State();
    // Stays true from the call that activates a scene until the next call.
    loader.isJustStarted = false;
    if (!loader.request) return;
    if (!loader.request->isHeld) {
        // The request is taken out first, so one made while the scene is being built is kept for
        // the next call instead of being cleared.
        loader.Activate(*std::exchange(loader.request, std::nullopt));
        ReturnFreeMemory();
    } else if (!loader.request->stage) {
        loader.request->stage = loader.Build(loader.request->name);
    }
}

}  // namespace Scenes
}  // namespace engine
