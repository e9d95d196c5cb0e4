/*
 * Drives game time from a count of frames. Advance moves the shared Clock by one frame, and the
 * other functions read it: real time comes straight from the count, while scaled time is summed,
 * since the scale may change.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/Services.h"

namespace engine {
namespace {

constexpr double kExactPhysicsStep = 0.02;

struct Clock : Service {
    std::int64_t frame = 0;
    std::int64_t physicsSteps = 0;
    double now = 0;
    float scale = 1;
    float delta = Time::kFrame;
    // The wall clock's reading at frame 0, once it has been made to follow the frames.
    std::optional<std::int64_t> wallOrigin;
};

Clock& State() {
    return Services::Get<Clock>();
}

std::int64_t RealMilliseconds() {
    // Multiplying first keeps the fraction until the end: 3 frames give 50 ms, not three times 16.
    return State().frame * 1000 / Time::kFrameRate;
}

}  // namespace

float Time::Delta() {
    return State().delta;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    // A negative scale would run `now` backwards and make Advance return negative step counts.
    State().scale = std::max(scale, 0.f);
}

double Time::Now() {
    return State().now;
}

double Time::Real() {
    return static_cast<double>(State().frame) / kFrameRate;
}

std::int64_t Time::Frame() {
    return State().frame;
}

int Time::Advance() {
    Clock& clock = State();
    ++clock.frame;
    clock.delta = kFrame * clock.scale;
    clock.now += static_cast<double>(clock.scale) / kFrameRate;
    const auto due = static_cast<std::int64_t>((clock.now + kSlack) / kExactPhysicsStep);
    // At scale 1 the first six frames give 0, 1, 1, 1, 1 and 1 steps, five in 0.1 seconds.
    const int steps = static_cast<int>(due - clock.physicsSteps);
    clock.physicsSteps = due;
    return steps;
}

std::int64_t WallClock::Now() {
    if (const auto origin = State().wallOrigin) return *origin + RealMilliseconds();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::StartAt(std::int64_t milliseconds) {
    // Takes off the time already run: StartAt(5000) at frame 120 stores 3000, so Now gives 5000 at
    // once and 6000 at frame 180.
    State().wallOrigin = milliseconds - RealMilliseconds();
}

}  // namespace engine
