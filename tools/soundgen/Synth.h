#pragma once

#include <cstdint>

#include "Sound.h"

// The sources that every effect and instrument is built from. Each gives a sound that peaks near 1.
namespace soundgen {

// The generator's one source of chance. It is seeded for each clip, so every build sounds the same.
void Seed(std::uint32_t seed);
float Between(float low, float high);

// Falls from 1 to a thousandth in `seconds`.
Curve Decay(float seconds);
// Moves evenly in pitch between two frequencies, then stays.
Curve Glide(float from, float to, float seconds);
// Swings between 1 - depth and 1 + depth.
Curve Wobble(float hertz, float depth);

Sound Noise(float seconds);
// A burst of noise around one frequency.
Sound Burst(float hertz, float seconds, float sharpness = 1);
// Air rushing past, swelling and dying as its pitch moves.
Sound Whoosh(float from, float to, float seconds, float sharpness = 2);
// A held tone with the given strength of each harmonic.
Sound Tone(const Curve& hertz, float seconds, const std::vector<float>& harmonics = {1});
// A dying tone that drops in pitch: the body of a drum or a thud.
Sound Thump(float from, float to, float seconds);
// A plucked string. Brightness runs from 0 (a thumb) to 1 (a pick).
Sound Pluck(float hertz, float seconds, float brightness);
// Things sticking and slipping, `rate` times a second: the clicks that make a body creak.
Sound Friction(const Curve& rate, float seconds);

// One way in which a struck body rings, relative to its lowest.
struct Mode {
    float ratio;
    float gain;
    float life;
};
using Body = std::vector<Mode>;

extern const Body kWood, kGlass, kSteel, kSheet, kCeramic, kBell, kBar;

Sound Strike(const Body& body, float hertz, float seconds);
// `count` small sounds over `seconds`, ever sparser and fainter: pieces coming down.
Sound Scatter(int count, float seconds, const std::function<Sound()>& piece);

}  // namespace soundgen
