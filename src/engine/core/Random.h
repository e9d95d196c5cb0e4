#pragma once

#include <cstdint>

namespace engine {

// A sequence of numbers that depends on its seed alone, on every platform.
// Content that wants irregular shapes makes its own, so that it looks the same in every run.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    // From `min` up to, but not including, `limit`; `min` where that range is empty.
    int Int(int min, int limit);
    // Both ends included.
    float Float(float min, float max);
    float Value() { return Float(0, 1); }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

// The runtime's randomness.
namespace Random {

void Seed(std::uint64_t seed);
// The stream of the rules.
int Int(int min, int limit);
float Float(float min, float max);
float Value();
// A stream of its own, so that what is only seen cannot change what happens.
RandomStream& ForParticles();

}  // namespace Random
}  // namespace engine
