#include "engine/Runtime.h"

#include <malloc.h>

#include "engine/core/Input.h"
#include "engine/routines/Routines.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace engine {

Runtime::Runtime(std::uint64_t seed) {
    // Left to itself the allocator raises this threshold each time a large block is freed, and then keeps
    // pictures and buffers of a scene in the heap, where they leave holes that the next scene does not fill.
    // Fixed, every large block is mapped on its own and goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    Random::Seed(seed);
}

Runtime::~Runtime() {
    SceneGraph::Get().DestroyEverything();
    // What a waiting routine holds may need a service to be let go.
    Services::Get<Routines>().Sweep();
    Services::DestroyAll();
}

void Runtime::RunFrame() {
    SceneGraph& scene = SceneGraph::Get();
    const int physicsSteps = Time::Advance();

    Input::Advance();
    Services::Run(Phase::Replies);
    scene.RunFirstFrames();
    for (int step = 0; step < physicsSteps; ++step) {
        scene.RunPhysicsStep();
        Services::Run(Phase::PhysicsStep);
    }
    Services::Run(Phase::Pointer);
    scene.RunFrame();
    Services::Get<Routines>().Update();
    Services::Get<Tweens>().Update();
    Services::Run(Phase::Animate);

    scene.DestroyDoomed();
    Scenes::Advance();
    Services::Get<Routines>().Sweep();
    Services::Run(Phase::EndOfFrame);
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    if (paused) Input::CancelTouch();
    SceneGraph::Get().Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Runtime::Quit() {
    if (std::exchange(hasQuit, true)) return;
    SceneGraph::Get().Broadcast([](Component& component) { component.OnQuit(); });
}

}  // namespace engine
