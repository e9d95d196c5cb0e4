/*
 * Does the sample-by-sample work behind a sound: mixing, shaping, filtering, level control, room
 * echo and writing to disk. The operations that change a sound rewrite its `samples` and hand the
 * sound itself back, so the order of a chain matters; trimming goes by absolute level and saving
 * takes the samples as they stand, so levels are best set before either. Low, band and high passes
 * share one filter driven by a curve, and a fixed frequency is wrapped as a constant curve to fit
 * it. The reverb is put together from the echo and all-pass helpers and that same filter.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace soundgen {
namespace {

// Curves are slow beside the samples, so filters are retuned only this often.
constexpr std::size_t kControlPeriod = 16;
// As a filter's sharpness, one over the square root of two gives the flattest response, with no
// bump at the cutoff.
constexpr float kFlat = 0.707f;
constexpr float kSilence = 0.002f;
// The limiter turns the gain down over this time before a peak, and back up over the release after it.
constexpr float kLookAhead = 0.0015f;
// A time constant rather than a full recovery: after this long, about 63% of the lost gain is
// back.
constexpr float kRelease = 0.04f;
constexpr float kLoudnessWindow = 0.1f;

enum class Pass { Low, Band, High };

// A state-variable filter, which stays stable while its frequency moves.
void Filter(std::vector<float>& samples, Pass pass, const Curve& hertz, float sharpness) {
    // Band and low come from two integrators whose states carry over from sample to sample; high
    // is what remains of the input. All three are worked out together, and `pass` only picks which
    // one is kept.
    const float damping = 1 / sharpness;
    float g = 0, scale = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlPeriod == 0) {
            // The tangent shoots up towards infinity at half the sample rate, so the ratio is
            // capped just below it, at 0.48 * 32000 = 15360 Hz.
            g = std::tan(kTurn / 2 * std::min(hertz(static_cast<float>(i) / kRate) / kRate, 0.48f));
            scale = 1 / (1 + g * (g + damping));
        }
        // The tiny offset keeps a silent tail from decaying into slow denormal numbers.
        const float band = scale * (bandState + g * (samples[i] + 1e-12f - lowState));
        const float low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        const float high = samples[i] - damping * band - low;
        // The band output peaks at `sharpness` times the input, so multiplying by the damping
        // brings its centre back to a gain of 1.
        samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
    }
}

Curve Steady(float value) {
    return [value](float) { return value; };
}

// One path between two walls: an echo that repeats, duller each time.
Sound Echoes(const Sound& dry, float period, float seconds) {
    Sound wet(dry.Seconds() + seconds);
    const std::size_t delay = Sound::SampleAt(period);
    // Each trip loses enough that the echo is down to a thousandth after `seconds`. With a period
    // of 0.0253 and 0.7 seconds, that is about 0.78 a trip over some 28 trips.
    const float feedback = std::pow(0.001f, period / seconds);
    float dull = 0;
    for (std::size_t i = 0; i + delay < wet.samples.size(); ++i) {
        dull += 0.55f * (wet.samples[i] * feedback - dull) + 1e-12f;
        // `wet` is its own delay line: what is written here is read back `delay` samples later.
        // The first `delay` samples stay silent, so the result holds only reflections and not the
        // direct sound.
        wet.samples[i + delay] = dull + (i < dry.samples.size() ? dry.samples[i] : 0);
    }
    return wet;
}

// An all-pass filter: smears single echoes into a wash.
void Diffuse(Sound& sound, float period) {
    // A ring buffer in which each slot holds the value stored one period ago until it is
    // overwritten. The period must come to at least one sample, or the modulo below would divide
    // by zero.
    std::vector<float> line(Sound::SampleAt(period));
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        float& stored = line[i % line.size()];
        const float entering = sound.samples[i] + 0.6f * stored;
        sound.samples[i] = stored - 0.6f * entering;
        stored = entering;
    }
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    // Only the low `size` bytes are kept, so a negative sample turned into an unsigned value still
    // yields its two's complement bytes: -1 in two bytes is FF FF.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string WavHeader(std::uint32_t dataSize) {
    std::string bytes = "RIFF";
    // The RIFF size leaves out the first 8 bytes: 4 for "WAVE", 8 + 16 for the format chunk and 8
    // for the data chunk's header make 36.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    // The chunk's size, PCM, channels, samples a second, bytes a second, bytes and bits a sample.
    const std::pair<int, int> format[] = {{16, 4},        {1, 2}, {1, 2}, {kRate, 4},
                                          {2 * kRate, 4}, {2, 2}, {16, 2}};
    for (const auto& [value, size] : format) AppendLittleEndian(bytes, value, size);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    return bytes;
}

}  // namespace

Sound& Sound::Add(const Sound& other, float gain, double at) {
    const std::size_t start = SampleAt(at);
    // The sound only ever grows here, and the new stretch starts as silence, so the loop can add
    // without checking bounds.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += gain * other.samples[i];
    return *this;
}

Sound& Sound::Times(const Curve& envelope) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= envelope(static_cast<float>(i) / kRate);
    return *this;
}

Sound& Sound::Fade(float attack, float release) {
    const std::size_t rise = std::min(SampleAt(attack), samples.size());
    const std::size_t fall = std::min(SampleAt(release), samples.size());
    // A quarter of a sine rises from exactly 0. Both ramps are cut to the sound's length, and
    // where they overlap they multiply.
    for (std::size_t i = 0; i < rise; ++i) samples[i] *= std::sin(kTurn / 4 * i / rise);
    for (std::size_t i = 0; i < fall; ++i) samples[samples.size() - 1 - i] *= std::sin(kTurn / 4 * i / fall);
    return *this;
}

Sound& Sound::Normalise(float peak) {
    // The small floor keeps an all-silent sound from dividing by zero; it simply stays silent.
    float highest = 1e-9f;
    for (float sample : samples) highest = std::max(highest, std::abs(sample));
    for (float& sample : samples) sample *= peak / highest;
    return *this;
}

Sound& Sound::Limit(float ceiling) {
    const std::size_t count = samples.size(), ahead = SampleAt(kLookAhead);
    const float recovery = 1 - std::exp(-1 / (kRelease * kRate));
    std::vector<float> needed(count), gains(count);
    // The gain that would bring each sample to the ceiling, or 1 if it is already below: with a
    // ceiling of 0.5, a sample of 0.8 needs 0.625. The ceiling must be above zero, or a silent
    // sample would give 0 / 0.
    for (std::size_t i = 0; i < count; ++i) needed[i] = ceiling / std::max(std::abs(samples[i]), ceiling);
    float gain = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const auto next = needed.begin() + static_cast<std::ptrdiff_t>(i);
        // Takes the lowest gain needed in the next 48 samples at once, but climbs back only by a
        // small share of the remaining gap each sample.
        gain =
            std::min(*std::min_element(next, next + static_cast<std::ptrdiff_t>(std::min(ahead, count - i))),
                     gain + (1 - gain) * recovery);
        gains[i] = gain;
    }
    // Every gain averaged here looked ahead to this sample, so the mean never lets its peak through.
    double sum = 0;
    // A running mean over the last `ahead` gains turns the sudden drops into ramps. At the start
    // it divides by the few gains gathered so far.
    for (std::size_t i = 0; i < count; ++i) {
        sum += gains[i] - (i >= ahead ? gains[i - ahead] : 0);
        samples[i] *= static_cast<float>(sum / std::min(i + 1, ahead));
    }
    return *this;
}

float Sound::Loudness() const {
    const std::size_t window = std::min(SampleAt(kLoudnessWindow), samples.size());
    double energy = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Slides the window by adding the newest square and dropping the one that leaves. A sound
        // shorter than the window is measured over its own length, and an empty one gives 0.
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / std::max<std::size_t>(window, 1)));
}

Sound& Sound::Saturate(float drive) {
    // Scaling to `drive` first makes the effect independent of the incoming level. The new peak is
    // tanh(drive), about 0.905 for 1.5.
    Normalise(drive);
    for (float& sample : samples) sample = std::tanh(sample);
    return *this;
}

Sound& Sound::LowPass(float hertz) {
    return LowPass(Steady(hertz));
}

Sound& Sound::LowPass(const Curve& hertz) {
    Filter(samples, Pass::Low, hertz, kFlat);
    return *this;
}

Sound& Sound::HighPass(float hertz) {
    Filter(samples, Pass::High, Steady(hertz), kFlat);
    return *this;
}

Sound& Sound::BandPass(float hertz, float sharpness) {
    return BandPass(Steady(hertz), sharpness);
}

Sound& Sound::BandPass(const Curve& hertz, float sharpness) {
    Filter(samples, Pass::Band, hertz, sharpness);
    return *this;
}

Sound& Sound::Reverb(float seconds, float wet) {
    Sound room;
    // The periods differ so that the repeats seldom coincide, which would ring at one pitch.
    for (float period : {0.0253f, 0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f})
        room.Add(Echoes(*this, period, seconds), 0.25f);
    for (float period : {0.0113f, 0.0051f, 0.0017f}) Diffuse(room, period);
    // The room loses its bass before it is mixed in, while the direct sound keeps its full level.
    // The result is longer by about `seconds`.
    return Add(room.HighPass(200), wet);
}

Sound& Sound::Trim() {
    const auto isHeard = [](float sample) { return std::abs(sample) > kSilence; };
    // If nothing is heard, the reverse search ends at the front and everything is erased; the
    // second search then works on an empty vector.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), isHeard).base(), samples.end());
    samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(), isHeard));
    return *this;
}

Sound& Sound::Loop(double seconds) {
    const std::size_t length = SampleAt(seconds);
    // A tail longer than the loop wraps more than once. The length must be at least one sample.
    // With a loop of one second, sample 40000 lands on 8000.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

void Sound::Save(const std::string& file) const {
    std::string bytes = WavHeader(samples.size() * 2);
    // Samples must already lie within -1 to 1, because only 16 bits are kept and a louder one
    // would wrap to the opposite sign.
    for (float sample : samples) AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), 2);
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the test brings out errors that buffering would otherwise hide until the
    // stream closes.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("Cannot write " + file);
}

}  // namespace soundgen
