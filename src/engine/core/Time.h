#pragma once

#include <cstdint>

namespace engine {

// Game time. A frame always lasts `kFrame`, whatever the display does.
namespace Time {

inline constexpr int kFrameRate = 60;
inline constexpr float kFrame = 1.f / kFrameRate;
inline constexpr float kPhysicsStep = 0.02f;
// Sums of frames are compared with this much slack, so that half a second is 30 frames and not 31.
inline constexpr double kSlack = 1e-5;

// The scaled length of this frame.
float Delta();
float Scale();
// Takes effect with the next frame.
void SetScale(float scale);
// Scaled and unscaled seconds since the start.
double Now();
double Real();
std::int64_t Frame();

// For the runtime: starts the next frame and tells how many physics steps fall into it.
int Advance();

}  // namespace Time

// The one source of dates: the device's clock, or one that starts at a given moment and follows the frames.
namespace WallClock {

// Milliseconds since 1970 began, in universal time.
std::int64_t Now();
void StartAt(std::int64_t milliseconds);

}  // namespace WallClock
}  // namespace engine
