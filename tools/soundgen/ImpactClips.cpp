/*
 * Builds the sounds of things being struck or broken by layering a few short parts: a thump or
 * strike for the body, a burst for the crack, and scattered pieces for debris. Helpers take a
 * pitch, and often a count or length, so that one recipe serves several clips. The table at the
 * end binds each recipe to its numbers, and the recipe runs only when the clip is rendered. Gains
 * inside a recipe set the balance of its parts, since the finished clip is scaled to the peak in
 * the table.
 */
#include "Clips.h"
#include "Synth.h"

namespace soundgen {
namespace {

// The shaft shivering in what it has struck.
Sound Quiver(float rate) {
    constexpr float kSeconds = 0.7f;
    // The rate of the slips climbs by a quarter over the sound: a rate of 30 ends at 37.5.
    Sound buzz = Friction(Glide(rate, rate * 1.25f, kSeconds), kSeconds).BandPass(420, 5).LowPass(1400);
    // Normalising last makes the gain that a caller gives to Add the true level of the quiver,
    // however much the filters took away.
    return buzz.Times(Decay(kSeconds * 1.3f)).Fade(0, 0.2f).Normalise();
}

Sound IntoWood(float hertz, float quiverRate) {
    return Strike(kWood, hertz, 0.17f)
        .Add(Thump(hertz * 0.7f, 85, 0.14f), 0.6f)
        .Add(Burst(2600, 0.03f), 0.6f)
        .Add(Quiver(quiverRate), 0.4f, 0.03f)
        .Saturate(1.8f);
}

Sound IntoStraw(float hertz) {
    // The quiver's rate follows the pitch: 230 gives about 33 and 280 gives 40, so a higher target
    // also shivers faster.
    return Thump(hertz, hertz * 0.4f, 0.22f)
        .Add(Burst(900, 0.11f), 0.9f)
        .Add(Burst(3400, 0.04f), 0.5f)
        .Add(Quiver(hertz / 7), 0.45f, 0.03f)
        .Saturate(2.2f)
        .Reverb(0.5f, 0.12f);
}

Sound Grit(int count, float seconds) {
    // Scatter is handed a function and not a finished sound, so the pitch can be drawn afresh for
    // a grain.
    return Scatter(count, seconds, [] { return Burst(Between(1500, 5000), 0.015f, 3); });
}

Sound IntoSoil() {
    return Thump(170, 60, 0.2f).Add(Burst(480, 0.18f), 0.9f).Add(Grit(24, 0.3f), 0.15f, 0.02f).Saturate(1.6f);
}

Sound OffWall() {
    // The whine falls from 3100 to 1300 hertz while it flutters and dies away, and it enters 0.02
    // seconds after the hit so that the crack is heard first.
    Sound ricochet = Tone(Glide(3100, 1300, 0.4f), 0.4f).Times(Wobble(55, 0.5f)).Times(Decay(0.4f));
    return Burst(1700, 0.07f)
        .Add(Strike(kSteel, 1250, 0.14f), 0.6f)
        .Add(Thump(260, 130, 0.09f), 0.7f)
        .Add(ricochet, 0.2f, 0.02f)
        .Add(Grit(16, 0.35f), 0.2f, 0.05f)
        .Reverb(0.6f, 0.2f);
}

Sound Clang(const Body& body, float hertz, float seconds) {
    return Strike(body, hertz, seconds).Add(Burst(4200, 0.025f), 0.7f).Saturate(1.4f).Reverb(0.6f, 0.15f);
}

// Knocked off its stack, a can bounces ever lower and quicker.
Sound CanTumbling() {
    Sound sound = Clang(kSheet, 760, 0.22f);
    // The time moves on before a bounce is placed, so the first falls at 0.24 seconds, the next at
    // about 0.41 and then 0.54. Gains run 0.55, 0.39, 0.27, 0.19, 0.13 and 0.09; the next would be
    // 0.065, below the limit, so there are six bounces.
    float time = 0, gap = 0.24f;
    for (float gain = 0.55f; gain > 0.08f; gain *= 0.7f, gap *= 0.72f)
        sound.Add(Strike(kSheet, Between(690, 860), 0.13f), gain, time += gap);
    return sound;
}

// A crack, the whole thing ringing for an instant, then its shards.
Sound Shatter(const Body& body, float hertz, int shards, float seconds) {
    const auto shard = [&] {
        // Pitch is drawn in a statement of its own because C++ leaves the order of arguments open.
        // Two draws inside one call could swap between compilers and change the clip for the same
        // seed.
        const float pitch = hertz * Between(1.4f, 5);
        return Strike(body, pitch, Between(0.05f, 0.25f));
    };
    return Burst(4500, 0.22f, 0.6f)
        .Add(Strike(body, hertz, 0.2f), 0.7f)
        .Add(Scatter(shards, seconds, shard), 0.75f, 0.015f)
        .Saturate(1.6f)
        .Reverb(0.5f, 0.15f);
}

Sound Bottle(float hertz) {
    // The thump lies well under the glass: for 1050 it falls from 350 to about 262 hertz, giving
    // the hollow body that the shards lack.
    return Shatter(kGlass, hertz, 45, 0.65f).Add(Thump(hertz / 3, hertz / 4, 0.12f), 0.45f);
}

Sound Bulb() {
    Sound fizz = Friction(Glide(240, 100, 0.3f), 0.3f).BandPass(3000, 1).Times(Decay(0.4f)).Normalise();
    return Shatter(kGlass, 2300, 22, 0.4f).Add(Thump(900, 300, 0.05f), 0.8f).Add(fizz, 0.3f, 0.04f);
}

Sound Splinter(float hertz, int pieces) {
    // Chips sound above the main crack: for 260 hertz they lie between 338 and 1300.
    const auto chip = [=] { return Strike(kWood, hertz * Between(1.3f, 5), 0.07f); };
    return Strike(kWood, hertz, 0.18f)
        .Add(Burst(1900, 0.16f, 0.7f), 0.9f)
        .Add(Grit(30, 0.1f), 0.7f)
        .Add(Scatter(pieces, 0.55f, chip), 0.55f, 0.06f)
        .Saturate(1.8f);
}

Sound BalloonPop() {
    return Burst(1600, 0.07f, 0.4f).Add(Thump(520, 140, 0.07f), 0.9f).Saturate(3).Reverb(0.4f, 0.2f);
}

Sound MelonSplat() {
    const auto drop = [] {
        const float hertz = Between(350, 1300);
        // The pitch rises to 1.7 times its start, which makes a wet blip; a falling one would
        // sound like a knock.
        return Thump(hertz, hertz * 1.7f, 0.06f);
    };
    return Thump(200, 70, 0.18f)
        .Add(Noise(0.4f).BandPass(Glide(2600, 450, 0.3f), 2).Times(Decay(0.5f)).Fade(0, 0.1f).Normalise())
        .Add(Scatter(22, 0.5f, drop), 0.4f, 0.04f)
        .Saturate(1.8f);
}

Sound Explosion() {
    // The filter closes from 3800 to 110 hertz in the first 1.1 seconds, leaving a rumble for the
    // rest. The grit joins after the saturation and the fade, so it stays crisp and neither
    // squashes nor is squashed by the blast.
    return Noise(2)
        .LowPass(Glide(3800, 110, 1.1f))
        .Times(Decay(2.4f))
        .Normalise()
        .Add(Thump(120, 38, 1), 0.7f)
        .Saturate(3.5f)
        .Fade(0, 0.6f)
        .Add(Grit(50, 1.1f), 0.13f, 0.25f)
        .Reverb(1.2f, 0.25f);
}

}  // namespace

Clips ImpactClips() {
    // The name is also the file name and the source of the random seed, so renaming a clip redraws
    // its random details as well. Clips here leave the loop flag false, and so get the limiting
    // and trimming meant for effects.
    return {
        {"Target", 0.36f, [] { return IntoStraw(230); }},
        {"射中靶子", 0.36f, [] { return IntoStraw(280); }},  // the target struck
        {"Wooden", 0.34f, [] { return IntoWood(290, 30); }},
        {"击中木头", 0.34f, [] { return IntoWood(220, 26); }},     // a log struck
        {"击中木头2", 0.34f, [] { return IntoWood(350, 36); }},    // a post struck
        {"new击中板子", 0.34f, [] { return IntoWood(470, 42); }},  // a board struck
        {"木头击碎", 0.34f, [] { return Splinter(260, 18); }},     // wood smashed
        {"盒子破", 0.34f, [] { return Splinter(150, 9); }},        // a box broken
        {"HitRuan", 0.34f, IntoSoil},
        {"Qiang", 0.32f, OffWall},
        {"HitTie", 0.3f, [] { return Clang(kSteel, 880, 0.7f); }},
        {"Metal", 0.3f, [] { return Clang(kSteel, 520, 1.1f); }},
        {"射击铁皮", 0.3f, [] { return Clang(kSheet, 210, 0.9f); }},  // sheet iron struck
        {"易拉罐金属打击", 0.3f, CanTumbling},
        {"Bottle1", 0.34f, [] { return Bottle(1050); }},
        {"Bottle2", 0.34f, [] { return Bottle(1280); }},
        {"酒瓶", 0.34f, [] { return Bottle(820); }},  // a wine bottle
        {"Bulb1", 0.32f, Bulb},
        {"Glass", 0.32f, [] { return Shatter(kGlass, 1400, 70, 0.9f); }},
        {"Glass1", 0.32f, [] { return Shatter(kCeramic, 1500, 40, 0.6f); }},
        {"玻璃杯子", 0.32f, [] { return Shatter(kGlass, 1850, 26, 0.5f); }},  // a drinking glass
        {"Pan", 0.32f, [] { return Shatter(kCeramic, 900, 24, 0.55f); }},     // a plate
        {"气球破", 0.34f, BalloonPop},
        {"西瓜碎", 0.34f, MelonSplat},
        {"Bomb", 0.37f, Explosion},
    };
}

}  // namespace soundgen
