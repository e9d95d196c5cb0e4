// The cost of a frame without drawing: 2,000 objects, 200 tweens and 100 waiting routines.

#include <chrono>

#include "engine/Runtime.h"
#include "engine/scene/Component.h"

namespace {

using namespace engine;

constexpr int kObjects = 2000;
constexpr int kFrames = 5000;

class Prop : public Component {
public:
    void Sway() { Animate().LocalY(5, 1).SetLoops(Tween::kForever, Loop::Yoyo); }

    Routine Watch() {
        co_await Until([this] { return Object().LocalPosition().y < 0; });
    }
};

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
    Runtime runtime;
    Populate();
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        runtime.RunFrame();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    fmt::print("frame: {:.4f} ms median, {:.4f} ms at the 99th percentile\n", times[kFrames / 2],
               times[kFrames * 99 / 100]);
    return Faults::Count();
}
