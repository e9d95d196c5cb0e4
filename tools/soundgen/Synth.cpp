/*
 * Makes raw sounds in three ways: by summing decaying sines, by running a phase through a changing
 * pitch, and by drawing random samples or clicks. The results are then shaped with the chained
 * operations of the sound class, usually ending in a normalise because filters and envelopes
 * change the level. Every random draw comes from one shared generator, so a result depends on the
 * seed and on the order and number of draws made since.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <utility>

namespace soundgen {
namespace {

// 14400 Hz, a margin below half the sample rate; partials beyond that half would fold back as
// false lower tones.
constexpr float kHighestHertz = 0.45f * kRate;

std::mt19937& Chance() {
    static std::mt19937 generator;
    return generator;
}

// Adds one decaying sine to what is already there. A complex number is turned and shrunk by the
// same `step` each sample, which spares a sine and a power per sample; its imaginary part starts
// at 0, so the onset does not click.
void Ring(Sound& sound, float hertz, float gain, float seconds) {
    const auto step = std::polar<double>(std::pow(0.001, 1 / (seconds * kRate)), kTurn * hertz / kRate);
    std::complex<double> phase = gain;
    // By 1.5 times `seconds` the level is about 0.00003 of the start, so the rest is not worth
    // computing.
    const std::size_t count = std::min(sound.samples.size(), Sound::SampleAt(1.5 * seconds));
    for (std::size_t i = 0; i < count; ++i, phase *= step) sound.samples[i] += phase.imag();
}

}  // namespace

const Body kWood = {{1, 1, 1}, {1.58f, .7f, .8f}, {2.57f, .6f, .6f}, {3.9f, .4f, .4f}, {5.4f, .3f, .3f}};
// Close pairs such as 1 and 1.007 beat against each other: at 1000 Hz, 7 times a second.
const Body kGlass = {{1, 1, 1}, {1.007f, .5f, 1}, {2.32f, .6f, .7f}, {4.25f, .4f, .5f}, {6.63f, .2f, .3f}};
const Body kSteel = {{1, 1, 1},         {1.013f, .6f, 1}, {2.76f, .9f, .8f},
                     {2.79f, .5f, .7f}, {5.4f, .6f, .5f}, {8.93f, .4f, .3f}};
const Body kSheet = {{1, .8f, 1},       {1.34f, 1, .9f},   {1.72f, .7f, .8f}, {2.29f, .9f, .7f},
                     {2.91f, .6f, .7f}, {3.83f, .7f, .5f}, {5.17f, .5f, .5f}, {7.31f, .4f, .3f}};
const Body kCeramic = {{1, 1, 1}, {1.73f, .8f, .7f}, {2.33f, .6f, .6f}, {3.91f, .4f, .4f}};
const Body kBell = {{1, 1, 1}, {2, .3f, .6f}, {3.01f, .16f, .35f}, {4.2f, .1f, .2f}, {5.43f, .06f, .1f}};
const Body kBar = {{1, 1, 1}, {4, .35f, .3f}, {9.9f, .1f, .1f}};

void Seed(std::uint32_t seed) {
    Chance().seed(seed);
}

float Between(float low, float high) {
    // Uses up exactly one draw, so adding or removing a call shifts every random value after it
    // until the next seeding.
    return std::lerp(low, high, static_cast<float>(Chance()()) / static_cast<float>(std::mt19937::max()));
}

Curve Decay(float seconds) {
    return [=](float time) { return std::pow(0.001f, time / seconds); };
}

Curve Glide(float from, float to, float seconds) {
    // Equal times give equal ratios: from 100 to 400 Hz in one second, the halfway point is 200.
    // Both ends must be above zero.
    return [=](float time) { return from * std::pow(to / from, std::min(time / seconds, 1.f)); };
}

Curve Wobble(float hertz, float depth) {
    return [=](float time) { return 1 + depth * std::sin(kTurn * hertz * time); };
}

Sound Noise(float seconds) {
    Sound sound(seconds);
    for (float& sample : sound.samples) sample = Between(-1, 1);
    return sound;
}

Sound Burst(float hertz, float seconds, float sharpness) {
    return Noise(seconds).BandPass(hertz, sharpness).Times(Decay(seconds)).Normalise();
}

Sound Whoosh(float from, float to, float seconds, float sharpness) {
    const Curve pitch = Glide(from, to, seconds);
    // Two passes along the same moving pitch cut the noise outside the band more steeply than one.
    Sound air = Noise(seconds).BandPass(pitch, sharpness).BandPass(pitch, 1);
    // The fall spans the whole sound and so overlaps the rise, leaving a swell that peaks early.
    return air.Fade(seconds * 0.3f, seconds).Times(Decay(4 * seconds)).Normalise();
}

Sound Tone(const Curve& hertz, float seconds, const std::vector<float>& harmonics) {
    Sound sound(seconds);
    float phase = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const float pitch = hertz(static_cast<float>(i) / kRate);
        // Adding up the phase, rather than multiplying time by pitch, keeps the wave continuous
        // while the pitch moves.
        phase += kTurn * pitch / kRate;
        if (phase > kTurn) phase -= kTurn;
        // Each harmonic's sine follows from the two below it.
        const float twiceCosine = 2 * std::cos(phase);
        float below = 0, sine = std::sin(phase);
        for (std::size_t n = 0; n < harmonics.size() && pitch * (n + 1) < kHighestHertz; ++n) {
            sound.samples[i] += harmonics[n] * sine;
            // sin((n+1)x) = 2cos(x)sin(nx) - sin((n-1)x). At a quarter turn the cosine is 0, so
            // the sines run 1, 0, -1.
            below = std::exchange(sine, twiceCosine * sine - below);
        }
    }
    return sound.Normalise();
}

Sound Thump(float from, float to, float seconds) {
    // The pitch settles after a third of the time, while the decay goes on to the end.
    return Tone(Glide(from, to, seconds / 3), seconds, {1, 0.25f}).Times(Decay(seconds));
}

Sound Pluck(float hertz, float seconds, float brightness) {
    constexpr float kPluckedAt = 0.18f;
    Sound sound(seconds);
    for (int n = 1; n <= 18 && hertz * n < kHighestHertz; ++n) {
        // The plucking point sets each harmonic's strength: the 11th nearly vanishes, as 0.18 * 11
        // is close to a whole number. Brightness eases the fall-off from a power of 2.2 to 0.8.
        const float gain = std::sin(kTurn / 2 * kPluckedAt * n) / std::pow(n, 2.2f - 1.4f * brightness);
        // A real string is a little stiff, which sharpens its upper harmonics.
        Ring(sound, hertz * n * (1 + 0.0001f * n * n), gain, seconds / (0.75f + 0.25f * n));
    }
    return sound.Fade(0.001f, 0.02f).Normalise();
}

Sound Friction(const Curve& rate, float seconds) {
    Sound sound(seconds);
    // Single samples act as clicks, with gaps that stray up to 15% from the period: at a rate of
    // 20, 42.5 to 57.5 ms. The rate must stay above zero for time to advance.
    for (float time = 0; Sound::SampleAt(time) < sound.samples.size();
         time += Between(.85f, 1.15f) / rate(time))
        sound.samples[Sound::SampleAt(time)] = Between(0.4f, 1);
    return sound;
}

Sound Strike(const Body& body, float hertz, float seconds) {
    Sound sound(seconds);
    for (const Mode& mode : body) {
        if (hertz * mode.ratio < kHighestHertz)
            Ring(sound, hertz * mode.ratio, mode.gain, seconds * mode.life);
    }
    return sound.Normalise();
}

Sound Scatter(int count, float seconds, const std::function<Sound()>& piece) {
    Sound sound;
    for (int i = 0; i < count; ++i) {
        // Squaring crowds the pieces towards the start: half of them fall in the first quarter of
        // the time.
        const float lateness = std::pow(Between(0, 1), 2.f);
        const float gain = Between(0.3f, 1) * (1 - 0.85f * lateness);
        // Each call makes a fresh piece, which may draw chances of its own. One that starts late
        // can ring past `seconds`, as the mix grows to hold it.
        sound.Add(piece(), gain, lateness * seconds);
    }
    return sound.Normalise();
}

}  // namespace soundgen
