/*
 * Paces the runtime by a steady clock and draws no more often than the device asks. Each turn
 * sleeps until `due`, polls the window, runs the frames owed and then perhaps draws.
 */
#include "engine/platform/MainLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kFrameLength = std::chrono::nanoseconds(1'000'000'000 / Time::kFrameRate);
// A machine that is further behind than this loses the time rather than racing to make it up.
constexpr int kMostFramesPerDraw = 5;

// A signal handler may do little more than set a flag of this type.
volatile std::sig_atomic_t isQuitSignalled = 0;

void OnSignal(int) {
    isQuitSignalled = 1;
}

}  // namespace

void RunMainLoop(Runtime& runtime, Window& window) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const Device& device = Services::Get<Device>();
    Clock::time_point due = Clock::now();
    std::int64_t lastDrawn = 0;

    while (!window.IsCloseRequested() && !isQuitSignalled) {
        std::this_thread::sleep_until(due);
        window.PollEvents();
        runtime.SetPaused(window.IsInBackground());
        const bool runs = !window.IsInBackground() || device.runsInBackground;

        // Two frame lengths behind, this runs three frames. In the background `due` moves on
        // without them, so no backlog builds up.
        for (int frames = 0; due <= Clock::now() && frames < kMostFramesPerDraw;
             ++frames, due += kFrameLength) {
            if (runs) runtime.RunFrame();
        }
        // Keeps at most one frame of any remaining delay.
        due = std::max(due, Clock::now() - kFrameLength);

        // With 60 frames and a target of 30, one frame gives 30 < 60 and waits; two give 60 and
        // draw.
        const bool isDrawDue =
            !runs || (Time::Frame() - lastDrawn) * device.targetFrameRate >= Time::kFrameRate;
        if (window.IsMinimized() || !isDrawDue || !window.Show()) continue;
        lastDrawn = Time::Frame();
    }
    runtime.Quit();
}

}  // namespace engine
