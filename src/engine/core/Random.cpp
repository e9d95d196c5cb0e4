/*
 * Hands out random numbers from two streams set by one seed. The Random functions draw from the
 * rules stream, so drawing more or fewer numbers for particles does not shift their results.
 */
#include "engine/core/Random.h"

#include "engine/core/Services.h"

namespace engine {
namespace {

struct Streams : Service {
    RandomStream rules;
    RandomStream particles;
};

}  // namespace

// SplitMix64. The standard distributions differ between libraries, which would break replays.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Int(int min, int limit) {
    // An empty range uses up no draw, so the numbers that follow are the same as without the call.
    if (limit <= min) return min;
    // Widened to 64 bits, as the difference may overflow an int. Int(1, 7) takes Next() % 6 and
    // gives 1 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Float(float min, float max) {
    // A float holds 24 bits exactly, so the factor runs from 0 to 1 with both ends included.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

void Random::Seed(std::uint64_t seed) {
    Streams& streams = Services::Get<Streams>();
    streams.rules = RandomStream(seed);
    // The inverted seed starts this stream elsewhere, so it does not echo the rules.
    streams.particles = RandomStream(~seed);
}

int Random::Int(int min, int limit) {
    return Services::Get<Streams>().rules.Int(min, limit);
}

float Random::Float(float min, float max) {
    return Services::Get<Streams>().rules.Float(min, max);
}

float Random::Value() {
    return Float(0, 1);
}

RandomStream& Random::ForParticles() {
    return Services::Get<Streams>().particles;
}

}  // namespace engine
