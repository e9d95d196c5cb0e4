/*
 * Makes the short signals of the menus and results, mixing little melodies with knocks, coins and
 * air. Run plays the melodies from note names, at a fixed gap, and the delays given to Add place
 * the other layers against those notes. Changing a gap therefore means moving the layers timed to
 * it.
 */
#include "Clips.h"
#include "Score.h"
#include "Synth.h"

namespace soundgen {
namespace {

Sound Coins(int count, float seconds) {
    return Scatter(count, seconds, [] { return Strike(kSteel, Between(2600, 4200), 0.18f); });
}

Sound Click() {
    return Thump(520, 900, 0.08f).Add(Strike(kWood, 1500, 0.025f), 0.45f).Saturate(2);
}

Sound PageTurn() {
    return Whoosh(1200, 4200, 0.24f, 1).Times(Wobble(47, 0.35f)).Add(Burst(1500, 0.05f), 0.5f, 0.17f);
}

// One notch of the wheel that picks an opponent; the lobby repeats it.
Sound MatchTick() {
    // The single note is also the last, so it gets the hold of zero; the marimba ignores length,
    // and the added decay is what keeps the tick short.
    return Run(Marimba, "A5", 0, 0).Times(Decay(0.3f)).Add(WoodBlock(), 0.5f);
}

Sound Goal() {
    return Run(Chime, "G5 C6 E6 G6", 0.07f, 0.3f).Reverb(0.9f, 0.25f);
}

Sound Miss() {
    const auto droop = [](float from, float to, float seconds) {
        return Tone(Glide(from, to, seconds), seconds, {1, .6f, .5f, .3f, .15f})
            .LowPass(Glide(1800, 450, seconds))
            .Fade(0.02f, seconds / 2);
    };
    // The second, lower droop starts at 0.2 seconds, just as the first one ends.
    return droop(311, 294, 0.2f).Add(droop(262, 208, 0.5f), 1, 0.2f).Reverb(0.6f, 0.15f);
}

Sound MedalReached() {
    return Run(Chime, "E6 B6", 0.08f, 0.25f).Add(Whoosh(3000, 8000, 0.35f), 0.2f).Reverb(0.8f, 0.25f);
}

Sound Purchase() {
    return Strike(kWood, 380, 0.08f)
        .Add(Coins(7, 0.16f), 0.6f, 0.04f)
        .Add(Run(Chime, "A6 E7", 0.05f, 0.2f), 1, 0.13f);
}

Sound Reward() {
    return Run(Chime, "C6 E6 G6 C7 E7", 0.06f, 0.3f).Add(Coins(26, 0.8f), 0.55f, 0.1f).Reverb(0.9f, 0.2f);
}

Sound GiftOpened() {
    // Nine notes 0.04 apart put the last at 0.32 seconds, so the chime at 0.38 lands just after
    // the run has reached the top.
    return Run(Harp, "C5 D5 E5 G5 A5 C6 D6 E6 G6", 0.04f, 0)
        .Add(Thump(300, 700, 0.09f), 0.8f)
        .Add(Run(Chime, "C7", 0, 0.3f), 0.5f, 0.38f)
        .Reverb(1, 0.25f);
}

Sound Airdrop() {
    // The box lands first; the tune follows at 0.08 seconds and the coins at 0.12, so the knock
    // stays distinct.
    return Strike(kWood, 190, 0.2f)
        .Add(Burst(1700, 0.12f), 0.6f)
        .Add(Run(Marimba, "D5 F#5 A5 D6 A5 D6", 0.075f, 0), 0.8f, 0.08f)
        .Add(Coins(34, 1), 0.55f, 0.12f)
        .Reverb(0.8f, 0.2f);
}

// A short fanfare in G, the key of the music that it is played over.
Sound Victory() {
    // With a gap of 0.11 the fourth, long note falls at 0.33 seconds, which is where the chimes
    // and the cymbal come in. The second brass line has the same rhythm, so the two move as
    // chords.
    return Run(Brass, "D5 D5 D5 G5", 0.11f, 0.7f)
        .Add(Run(Brass, "B4 B4 B4 D5", 0.11f, 0.7f), 0.6f)
        .Add(Run(Chime, "G6 B6 D7", 0.06f, 0.3f), 0.4f, 0.33f)
        .Add(Cymbal(), 0.3f, 0.33f)
        .Reverb(1.2f, 0.3f);
}

}  // namespace

Clips InterfaceClips() {
    return {
        {"Click", 0.34f, Click},     {"FanYe", 0.24f, PageTurn},  {"PiPei", 0.3f, MatchTick},
        {"Goal", 0.3f, Goal},        {"Miss", 0.24f, Miss},       {"新关卡点", 0.28f, MedalReached},
        {"购买", 0.32f, Purchase},   {"reward", 0.32f, Reward},   {"LiWu", 0.3f, GiftOpened},
        {"kongtou", 0.32f, Airdrop}, {"new胜利", 0.32f, Victory},
    };
}

}  // namespace soundgen
