/*
 * Synthesises two thirty-second backgrounds that repeat without a gap. Steady noise is made two
 * seconds too long and folded over itself by Seamless, while short sounds are laid on afterwards,
 * so they escape its fades. A last Loop then brings their tails back to thirty seconds.
 */
#include "Clips.h"
#include "Synth.h"

namespace soundgen {
namespace {

constexpr float kSeconds = 30;
constexpr float kOverlap = 2;

// The two ends fade across each other at equal power, so noise keeps its level over the seam.
Sound Seamless(Sound sound) {
    return sound.Fade(kOverlap, kOverlap).Loop(kSeconds);
}

Sound Birdsong() {
    Sound song;
    for (float start = 1; start < kSeconds - 1; start += Between(2.5f, 6)) {
        const float hertz = Between(2400, 3600);
        const Sound chirp = Tone(Glide(hertz, hertz * Between(0.7f, 1.4f), 0.08f), 0.08f).Fade(0.02f, 0.04f);
        for (int call = 0; call < 3; ++call) song.Add(chirp, Between(0.5f, 1), start + 0.13f * call);
    }
    return song.Reverb(0.8f, 0.4f);
}

Sound WindInLeaves() {
    // Four and seven whole swells fit into thirty seconds, so the gusts are at the same point at
    // both ends of the loop.
    const auto gusts = [](float time) {
        return Wobble(4 / kSeconds, 0.5f)(time) * Wobble(7 / kSeconds, 0.3f)(time);
    };
    Sound wind = Noise(kSeconds + kOverlap).BandPass([&](float time) { return 250 + 220 * gusts(time); }, 2);
    const Sound leaves = Noise(wind.Seconds()).BandPass(4200, 1).Times(gusts);
    return Seamless(wind.Add(leaves, 0.15f).Times(gusts).Normalise()).Add(Birdsong(), 0.15f).Loop(kSeconds);
}

Sound Rain() {
    Sound rain = Seamless(Noise(kSeconds + kOverlap).BandPass(2200, 0.4f).LowPass(6000));
    for (int drop = 0; drop < 900; ++drop) {
        const float hertz = Between(900, 3400);
        const float gain = Between(0.1f, 0.8f);
        // A drop may start just before the end and run past it, which is why Loop follows this
        // step.
        rain.Add(Thump(hertz, hertz * 1.5f, 0.03f), gain, Between(0, kSeconds));
    }
    return rain.Loop(kSeconds);
}

}  // namespace

Clips AmbienceClips() {
    return {{"风吹树叶", 0.14f, WindInLeaves, true}, {"环境下雨", 0.12f, Rain, true}};
}

}  // namespace soundgen
