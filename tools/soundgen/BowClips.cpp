#include "Clips.h"
#include "Synth.h"

namespace soundgen {
namespace {

// The limbs under strain: friction heard through the resonances of the wood.
Sound Creak(const Curve& rate, float hertz, float seconds) {
    const Sound slips = Friction(rate, seconds);
    Sound creak;
    for (const Mode& mode : kWood)
        creak.Add(Sound(slips).BandPass(Glide(hertz * mode.ratio, 1.3f * hertz * mode.ratio, seconds), 14),
                  mode.gain);
    // Rounding the peaks of the slips lets their ringing through: a creak heard over the music.
    return creak.Saturate(3).Fade(seconds * 0.25f, seconds * 0.2f);
}

// The nock clicks on, then the shaft slides back over the rest while the limbs bend.
Sound Draw(float hertz, float seconds) {
    return Strike(kWood, 3 * hertz, 0.04f)
        .Add(Creak(Glide(24, 95, seconds), hertz, seconds), 1.3f, 0.04f)
        .Add(Whoosh(1500, 3200, seconds, 3), 0.12f, 0.04f);
}

Sound FullDrawHeld() {
    return Creak([](float time) { return 17 * Wobble(1.4f, 0.5f)(time); }, 560, 2.2f);
}

// The string's slap and twang, and the arrow leaving through the air.
Sound Release(float stringHertz, float flight) {
    return Pluck(stringHertz, 0.5f, 1)
        .Times(Wobble(31, 0.3f))
        .Add(Thump(240, 90, 0.12f), 0.8f)
        .Add(Burst(2400, 0.03f), 0.7f)
        .Add(Whoosh(3600, 800, flight, 3).Times(Wobble(38, 0.25f)), 0.6f, 0.02f)
        .Saturate(1.5f);
}

Sound DrawReady() {
    return Strike(kBell, 1568, 0.45f).Add(Strike(kWood, 1200, 0.03f), 0.5f);
}

}  // namespace

Clips BowClips() {
    return {
        {"LaGong", 0.3f, [] { return Draw(420, 0.9f); }},
        {"LaGong2", 0.26f, [] { return Draw(330, 1.1f); }},
        {"拉弓2", 0.26f, [] { return Draw(520, 0.7f); }},  // a light bow drawn
        {"拉弓不松手", 0.2f, FullDrawHeld},
        {"Ready", 0.2f, DrawReady},
        {"Shot", 0.34f, [] { return Release(131, 0.45f); }},
        {"Shot2", 0.34f, [] { return Release(110, 1); }},
        {"射箭出去", 0.34f, [] { return Release(165, 0.65f); }},  // an arrow loosed
    };
}

}  // namespace soundgen
