// The cost of drawing: a shadowed scene of 60,000 triangles under the sample page, at 540 x 960.
// Besides the whole frame it times its parts: the update, handing the draws to GL, and waiting for the
// picture to be finished. `draw_benchmark FILE.png` also draws the last frame into that file.

#include "benchmarks/FrameTimes.h"
#include "engine/Runtime.h"
#include "engine/platform/Window.h"
#include "support/SamplePage.h"
#include "support/SampleScene.h"

int main(int argc, char** argv) {
    using namespace engine;
    using frametimes::Clock, frametimes::MillisecondsBetween, frametimes::Percentile;
    constexpr int kTrees = 335;
    constexpr int kFrames = 400;

    Runtime runtime;
    Window window({.size = Size(540, 960), .isOffscreen = true});
    BuildSampleScene(kTrees);
    SamplePage::Build().lens->SetEnabled(false);

    std::vector<double> frames, updates, submissions, waits;
    Window::Cost cost{};
    for (int frame = 0; frame < kFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        runtime.RunFrame();
        const Clock::time_point updated = Clock::now();
        cost = window.Draw();
        const Clock::time_point submitted = Clock::now();
        window.Present();
        const Clock::time_point end = Clock::now();
        frames.push_back(MillisecondsBetween(start, end));
        updates.push_back(MillisecondsBetween(start, updated));
        submissions.push_back(MillisecondsBetween(updated, submitted));
        waits.push_back(MillisecondsBetween(submitted, end));
    }
    fmt::print(
        "{} triangles left after culling, in {} draws: {:.2f} ms at best, {:.2f} ms median, {:.2f} ms at the "
        "99th percentile\n",
        cost.triangles, cost.drawCalls, Percentile(frames, 0), Percentile(frames, 0.5),
        Percentile(frames, 0.99));
    fmt::print("median parts: update {:.2f} ms, submission {:.2f} ms, waiting for the picture {:.2f} ms\n",
               Percentile(updates, 0.5), Percentile(submissions, 0.5), Percentile(waits, 0.5));
    if (argc > 1) {
        window.Draw();
        window.Read().SavePng(argv[1]);
    }
    return Faults::Count();
}
