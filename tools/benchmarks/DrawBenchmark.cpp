// The cost of drawing: a shadowed scene of 60,000 triangles under the sample page, at 540 x 960, first with
// the camera still and then with it turning to and fro. Besides the whole frame it times its parts: the
// update, handing the draws to GL, and waiting for the picture to be finished; and the processor time that
// all threads took, which other work on the machine disturbs less than the wall clock, with the share of
// this thread, which hands GL its work and so bounds the frame while GL's own threads keep up.
// `draw_benchmark FILE.png` also draws the last frame into that file.

#include <ctime>

#include "benchmarks/FrameTimes.h"
#include "engine/Runtime.h"
#include "engine/platform/Window.h"
#include "support/SamplePage.h"
#include "support/SampleScene.h"

namespace {

using namespace engine;
using frametimes::Clock, frametimes::MillisecondsBetween, frametimes::Percentile;

constexpr int kTrees = 335;
constexpr int kFrames = 400;
// How far the turning camera swings either way, in degrees, and in how many frames it swings once.
constexpr float kSwing = 6;
constexpr int kSwingFrames = 90;

double ProcessorMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// With `turning`, that camera swings about its upright from where it stands, and is left there.
void Run(Runtime& runtime, Window& window, Camera* turning) {
    std::vector<double> frames, updates, submissions, waits, processor, ownThread;
    Window::Cost cost{};
    const Vec3 rest = turning ? turning->Object().LocalAngles() : Vec3(0);
    for (int frame = 0; frame < kFrames; ++frame) {
        if (turning) {
            const float yaw = kSwing * std::sin(2 * kPi * static_cast<float>(frame) / kSwingFrames);
            turning->Object().SetLocalAngles(rest + Vec3(0, yaw, 0));
        }
        const double processorStart = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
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
        processor.push_back(ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart);
        ownThread.push_back(ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart);
    }
    if (turning) turning->Object().SetLocalAngles(rest);
    fmt::print(
        "{}: {} triangles left after culling, in {} draws: {:.2f} ms at best, {:.2f} ms median, {:.2f} ms at "
        "the 99th percentile; processor {:.2f} ms median, {:.2f} of it in this thread\n",
        turning ? "turning" : "still", cost.triangles, cost.drawCalls, Percentile(frames, 0),
        Percentile(frames, 0.5), Percentile(frames, 0.99), Percentile(processor, 0.5),
        Percentile(ownThread, 0.5));
    fmt::print("  median parts: update {:.2f} ms, submission {:.2f} ms, waiting for the picture {:.2f} ms\n",
               Percentile(updates, 0.5), Percentile(submissions, 0.5), Percentile(waits, 0.5));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view picture = argc > 1 ? argv[1] : "";
    if (argc > 2 || picture.starts_with('-')) {
        const bool isHelp = picture == "-h" || picture == "--help";
        fmt::print(isHelp ? stdout : stderr, "Usage: draw_benchmark [FILE.png]\n");
        return isHelp ? 0 : 2;
    }
    Runtime runtime;
    Window window({.size = Size(540, 960), .isOffscreen = true});
    Camera& camera = BuildSampleScene(kTrees);
    SamplePage::Build().lens->SetEnabled(false);

    Run(runtime, window, nullptr);
    Run(runtime, window, &camera);
    if (!picture.empty()) {
        runtime.RunFrame();
        window.Draw();
        window.Read().SavePng(std::string(picture));
    }
    return Faults::Count();
}
