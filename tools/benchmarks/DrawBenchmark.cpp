// The cost of drawing: a shadowed scene of 60,000 triangles under the sample page, at 540 x 960.

#include <chrono>

#include "engine/Runtime.h"
#include "engine/platform/Window.h"
#include "support/SamplePage.h"
#include "support/SampleScene.h"

int main() {
    using namespace engine;
    constexpr int kTrees = 335;
    constexpr int kFrames = 400;

    Runtime runtime;
    Window window({.size = Size(540, 960), .isOffscreen = true});
    BuildSampleScene(kTrees);
    SamplePage::Build().lens->SetEnabled(false);

    std::vector<double> times;
    Window::Cost cost{};
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        runtime.RunFrame();
        cost = window.Draw();
        window.Present();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    fmt::print(
        "{} triangles left after culling, in {} draws: {:.2f} ms at best, {:.2f} ms median, {:.2f} ms at the "
        "99th percentile\n",
        cost.triangles, cost.drawCalls, times.front(), times[kFrames / 2], times[kFrames * 99 / 100]);
    return Faults::Count();
}
