#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 32000;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// A value over time, in seconds from a sound's start.
using Curve = std::function<float(float)>;

// Mono samples at `kRate`. The operations change the sound in place and chain.
class Sound {
public:
    Sound() = default;
    explicit Sound(float seconds) : samples(SampleAt(seconds)) {}

    static std::size_t SampleAt(double seconds) {
        return static_cast<std::size_t>(std::lround(seconds * kRate));
    }
    float Seconds() const { return static_cast<float>(samples.size()) / kRate; }
    // The root mean square of its loudest tenth of a second: how loud it is heard, beside its peak.
    float Loudness() const;

    // Mixes another sound in, growing to hold it.
    Sound& Add(const Sound& other, float gain = 1, double at = 0);
    Sound& Times(const Curve& envelope);
    // Rises over `attack`, and falls to silence over the last `release`.
    Sound& Fade(float attack, float release);
    Sound& Normalise(float peak = 1);
    // Holds the peaks down to `ceiling`. The gain falls just before each peak and slowly rises again after
    // it, which keeps the shape of a transient where clipping would square it.
    Sound& Limit(float ceiling);
    // Rounds the peaks off, which thickens the sound.
    Sound& Saturate(float drive);

    Sound& LowPass(float hertz);
    Sound& LowPass(const Curve& hertz);
    Sound& HighPass(float hertz);
    Sound& BandPass(float hertz, float sharpness);
    Sound& BandPass(const Curve& hertz, float sharpness);
    // Adds a room in which a sound takes `seconds` to die away.
    Sound& Reverb(float seconds, float wet);

    // Drops the silence at both ends.
    Sound& Trim();
    // Wraps whatever sounds after `seconds` round to the start, so that the loop has no seam.
    Sound& Loop(double seconds);

    // As a 16-bit WAV file; throws when it cannot.
    void Save(const std::string& file) const;

    std::vector<float> samples;
};

}  // namespace soundgen
