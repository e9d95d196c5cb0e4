/*
 * Turns a pitch and a length into one played note, or makes one drum stroke, out of the basic
 * tones, plucks, strikes and noises. The pitched functions share one signature so that Score and
 * Run can call whichever they are given. The drums take no arguments and go to Score's Beat and
 * Accent, or straight into other clips.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace soundgen {
namespace {

// A player's vibrato sets in only once the note has settled.
Curve Vibrato(float hertz, float depth) {
    // Depth grows from nothing to full over 0.4 seconds; at 440 hertz a depth of 0.006 then sways
    // by about 2.6 hertz. The values are captured by copy because the curve outlives this call.
    return [=](float time) {
        return hertz * (1 + depth * std::min(time / 0.4f, 1.f) * std::sin(kTurn * 5.3f * time));
    };
}

std::vector<float> Sawtooth(int harmonics) {
    std::vector<float> gains;
    for (int n = 1; n <= harmonics; ++n) gains.push_back(1.f / n);
    return gains;
}

Sound Damped(Sound sound, float seconds) {
    // The cut falls wherever the note ends, often in mid-swing, so the short fade after it
    // prevents a click.
    sound.samples.resize(Sound::SampleAt(seconds));
    return sound.Fade(0, 0.06f);
}

}  // namespace

Sound Guitar(float hertz, float seconds) {
    // The limit equals the length of the pluck, so the resize can shorten the note but has nothing
    // to pad.
    return Damped(Pluck(hertz, 1.8f, 0.7f), std::min(seconds + 0.08f, 1.8f));
}

// The unnamed length keeps the shared signature; a harp string rings its two seconds however
// briefly it is written.
Sound Harp(float hertz, float) {
    return Pluck(hertz, 2, 0.4f);
}

Sound Bass(float hertz, float seconds) {
    // Small speakers cannot play the fundamental, so the harmonics have to carry the note.
    return Damped(Pluck(hertz, 2.6f, 0.45f).Saturate(1.4f).LowPass(900), std::min(seconds, 2.6f));
}

Sound Marimba(float hertz, float) {
    return Strike(kBar, hertz, 0.9f).Fade(0.001f, 0);
}

Sound Chime(float hertz, float seconds) {
    return Strike(kBell, hertz, 0.6f + 2 * seconds).Fade(0.001f, 0);
}

Sound Flute(float hertz, float seconds) {
    Sound note = Tone(Vibrato(hertz, 0.006f), seconds + 0.03f, {1, 0.32f, 0.16f, 0.05f, 0.02f});
    note.Add(Noise(note.Seconds()).BandPass(2 * hertz, 5), 0.22f);
    return note.Times(Decay(12)).Fade(0.035f, 0.08f);
}

Sound Brass(float hertz, float seconds) {
    Sound note = Tone(Vibrato(hertz, 0.004f), seconds + 0.02f, Sawtooth(12));
    // A second, slightly sharp tone beats against the first, about 1.3 times a second at 440
    // hertz, and thickens the sound.
    note.Add(Tone(Vibrato(hertz * 1.003f, 0.003f), note.Seconds(), Sawtooth(12)), 0.4f);
    return note.LowPass(Glide(hertz, 5 * hertz, 0.05f)).Times(Decay(9)).Fade(0.015f, 0.07f).Normalise();
}

Sound Strings(float hertz, float seconds) {
    Sound note;
    for (float detune : {0.997f, 1.003f})
        note.Add(Tone([=](float) { return hertz * detune; }, seconds + 0.3f, Sawtooth(6)), 0.5f);
    // The fade out is longer than the extra 0.3 seconds, so a note of one second starts to sink at
    // 0.85 and overlaps the next.
    return note.LowPass(1300).Fade(0.3f, 0.45f);
}

Sound Kick() {
    return Thump(150, 52, 0.3f).Add(Burst(1800, 0.015f), 0.15f);
}

Sound Snare() {
    return Burst(3200, 0.2f, 0.6f).Add(Thump(260, 185, 0.11f), 0.6f);
}

Sound Shaker() {
    return Burst(7000, 0.12f, 1.5f).Fade(0.012f, 0);
}

Sound Tambourine() {
    return Scatter(6, 0.03f, [] { return Strike(kSheet, Between(4200, 5600), 0.2f); }).Add(Shaker(), 0.5f);
}

Sound HandDrum() {
    return Thump(240, 190, 0.25f).Add(Burst(1200, 0.03f), 0.3f);
}

Sound WoodBlock() {
    return Strike(kWood, 950, 0.07f);
}

Sound Cymbal() {
    Sound wash = Burst(6500, 1.8f, 0.7f);
    return wash.Add(Scatter(8, 0.01f, [] { return Strike(kSheet, Between(1500, 3800), 1.4f); }), 0.35f);
}

}  // namespace soundgen
