// The cost of a frame without drawing: 2,000 objects, 200 tweens and 100 waiting routines.

#include "benchmarks/FrameTimes.h"
#include "engine/Runtime.h"
#include "engine/scene/Component.h"

namespace {

using namespace engine;

constexpr int kObjects = 2000;
constexpr int kFrames = 5000;

class Prop : public Component {
public:
    // Loops for ever, so that the number of running tweens stays the same from the first frame to
    // the last.
    void Sway() { Animate().LocalY(5, 1).SetLoops(Tween::kForever, Loop::Yoyo); }

    // Runs on parts, which nothing here moves within their groups, so the condition is tested
    // again and again without ending the wait.
    Routine Watch() {
        co_await Until([this] { return Object().LocalPosition().y < 0; });
    }
};

// Every tenth object starts a group and takes the next nine as its parts: 200 groups, each
// swaying. Indices 1, 21, 41 and so on start the 100 routines, in every other group.
void Populate() {
    SceneObject* group = nullptr;
    for (int i = 0; i < kObjects; ++i) {
        const bool startsGroup = i % 10 == 0;
        SceneObject& object =
            startsGroup ? *(group = &SceneObject::Create("group")) : group->AddChild("part");
        Prop& prop = object.Add<Prop>();
        if (startsGroup) prop.Sway();
        if (i % 20 == 1) prop.Start(prop.Watch());
    }
}

}  // namespace

int main() {
    using frametimes::Clock, frametimes::MillisecondsSince, frametimes::Percentile;
    Runtime runtime;
    Populate();
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        runtime.RunFrame();
        times.push_back(MillisecondsSince(start));
    }
    fmt::print("frame: {:.4f} ms median, {:.4f} ms at the 99th percentile\n", Percentile(times, 0.5),
               Percentile(times, 0.99));
    return Faults::Count();
}
