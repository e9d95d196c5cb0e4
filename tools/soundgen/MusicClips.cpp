/*
 * Writes out the game's music as text and has Score play it. Each theme gives a tempo, the steps
 * in a bar and one chord for each bar, then stacks melodies, chord patterns and drums on that
 * frame. Background themes end in Looped, so their last echoes run into their start, while the
 * short closing pieces end in Once and ring out. The texts must agree in length: a melody's bars
 * are counted against the steps, and its sections start at bar numbers that match the chords.
 */
#include "Clips.h"
#include "Score.h"
#include "Synth.h"

namespace soundgen {
namespace {

// A jig for setting out: the flute has the tune, and the brass answers.
Sound TitleTheme() {
    // A word is one step: a name starts a note, a dash holds it and a dot is silence. The text
    // ends with a bar line and a space, so joining it to another keeps words apart and has its
    // last bar checked too.
    const std::string tune =
        "D5 - A4 D5 E5 F#5 | A5 - - F#5 - D5 | G5 - B5 A5 - G5 | E5 - - A4 - . | "
        "D5 - A4 D5 E5 F#5 | B5 - - A5 - F#5 | G5 F#5 E5 C#5 - E5 | D5 - - - - . | ";
    const std::string answer =
        "B4 - - F#5 - - | G5 - F#5 E5 - D5 | F#5 - - A5 - F#5 | E5 - - - - . | "
        "B4 - D5 F#5 - B5 | B5 - A5 G5 - D5 | E5 - F#5 G5 - B5 | A5 - - E5 - C#5 | ";
    const std::string tuneChords = "D D G A D Bm A D ";
    // Three sections of eight chords make twenty-four bars. The flute plays throughout, the brass
    // doubles the answer from bar 8 an octave lower, and the chime doubles the returning tune from
    // bar 16 an octave higher. The cymbal marks the same two bars.
    return Score(132, 6, tuneChords + "Bm G D A Bm G Em A " + tuneChords)
        .Melody(Flute, 0.42f, tune + answer + tune)
        .Melody(Brass, 0.3f, answer, 8, -1)
        .Melody(Chime, 0.14f, tune, 16, 1)
        .Accompany(Guitar, 0.13f, 3, "0234 - 432 0234 - 432")
        .Accompany(Strings, 0.07f, 4, "012 - - - - -")
        .Accompany(Bass, 0.45f, 2, "0 - - 2 - - | 0 - - 2 - 3")
        .Beat(Kick, 0.4f, "X..x..")
        .Beat(HandDrum, 0.22f, "..xX.x..xXxx")
        .Beat(Tambourine, 0.1f, "...X..")
        .Accent(Cymbal, 0.12f, 8)
        .Accent(Cymbal, 0.12f, 16)
        .Looped();
}

// An easy stroll for the menus.
Sound HubTheme() {
    const std::string tune =
        "E5 . G5 E5 . C5 D5 E5 | . A4 . C5 E5 . . . | F5 . A5 F5 . C5 D5 F5 | D5 . B4 G4 . . . . | "
        "E5 . G5 E5 . C5 E5 G5 | A5 . G5 E5 . C5 . . | D5 . F5 A5 G5 . B4 D5 | C5 . . G4 C5 . . . | ";
    const std::string middle =
        "A5 - - G5 F5 - C5 - | D5 - G5 - B5 - - . | G5 - - E5 B4 - D5 - | C5 - E5 - A5 - - . | "
        "F5 - - E5 D5 - A5 - | G5 - E5 - C5 - E5 - | F5 - A5 - C6 - A5 - | G5 - - - D5 - . . | ";
    const std::string tuneChords = "C Am F G C Am G C ";
    // The last argument is the swing: a step lasts about 0.28 seconds here, and the odd ones come
    // 0.24 of a step late, roughly 0.07 seconds. The flute takes over the melody at bar 8, and the
    // marimba returns at bar 16.
    return Score(108, 8, tuneChords + "F G Em Am Dm C F G " + tuneChords, 0.24f)
        .Melody(Marimba, 0.55f, tune)
        .Melody(Flute, 0.33f, middle, 8)
        .Melody(Marimba, 0.5f, tune, 16)
        .Melody(Chime, 0.13f, tune, 16, 1)
        .Accompany(Guitar, 0.13f, 3, ". . 234 . . 432 234 .")
        .Accompany(Bass, 0.48f, 2, "0 - - . 2 - - . | 0 - - 0 2 - 1 -")
        .Beat(Kick, 0.3f, "X...x...")
        .Beat(WoodBlock, 0.1f, "..X...X...X...Xx")
        .Beat(Shaker, 0.09f, "Xx")
        .Looped();
}

// Light and roomy, since the player is listening to the bow.
Sound DayTheme() {
    const std::string tune =
        "B4 - D5 - G5 - - - | F#5 - E5 D5 A4 - - . | B4 - E5 - G5 - F#5 G5 | E5 - - - - - . . | "
        "D5 - G5 - B5 - - A5 | F#5 - D5 - A5 - - . | G5 - E5 - C5 - E5 - | D5 - - - - - . . | ";
    const std::string middle =
        "E5 . G5 . B5 . G5 . | E5 . . C5 E5 G5 . . | D5 . G5 . B5 . D6 . | A5 . . F#5 D5 . . . | "
        "C5 . E5 . A5 . G5 E5 | G5 . . E5 B4 . . . | C5 . E5 G5 C6 . B5 G5 | A5 . . . F#5 . . . | ";
    const std::string tuneChords = "G D Em C G D C D ";
    // The tune is heard first on the flute and again on the harp from bar 16, with the marimba
    // between them. Eight steps of 0.3 seconds make a bar of 2.4, so the loop of twenty-four bars
    // lasts 57.6 seconds.
    return Score(100, 8, tuneChords + "Em C G D Am Em C D " + tuneChords)
        .Melody(Flute, 0.27f, tune)
        .Melody(Marimba, 0.42f, middle, 8)
        .Melody(Harp, 0.5f, tune, 16)
        .Accompany(Guitar, 0.2f, 3, "0 2 3 4 5 4 3 2")
        .Accompany(Strings, 0.06f, 4, "012 - - - - - - -")
        .Accompany(Bass, 0.42f, 2, "0 - - 0 - - 2 -")
        .Beat(Kick, 0.26f, "X..x....")
        .Beat(HandDrum, 0.14f, "..x...X...x..xX.")
        .Beat(Shaker, 0.06f, "xxXx")
        .Looped();
}

Sound Crickets(float seconds) {
    Sound field;
    for (float hertz : {4150.f, 4600.f}) {
        const Sound chirp = Tone([=](float) { return hertz; }, 0.16f).Times(Wobble(28, 1)).Fade(0.03f, 0.06f);
        // The gap is drawn anew after each chirp, and the two pitches run through their own loops,
        // so they drift apart and overlap like separate insects.
        for (float time = 0; time < seconds; time += Between(0.5f, 1.7f))
            field.Add(chirp, Between(0.3f, 1), time);
    }
    // A chirp or echo may pass the end, so Loop comes after the reverb. Normalising last lets the
    // caller choose the level by gain alone.
    return field.Reverb(0.8f, 0.4f).Loop(seconds).Normalise();
}

// A slow waltz for the scenes at sunset, with crickets in the yard.
Sound DuskTheme() {
    const std::string tune =
        "E5 - - - A5 - | A5 - G5 - F5 - | E5 - - D5 C5 - | D5 - - - - . | "
        "C5 - E5 - A5 - | C6 - - B5 A5 - | F5 - - E5 D5 - | E5 - - - - . | "
        "A4 - C5 - F5 - | G5 - - - E5 - | F5 - E5 - D5 - | C5 - - - E5 - | "
        "A5 - - G5 F5 - | D5 - G5 - B4 - | C5 - - B4 A4 - | B4 - - - - . | ";
    // The sixteen chords close on E, which leads back to the A minor of the first bar when the
    // loop comes round.
    Sound waltz = Score(76, 6, "Am F C G Am F Dm E F C Dm Am F G Am E")
                      .Melody(Flute, 0.26f, tune)
                      .Melody(Chime, 0.1f, tune)
                      .Accompany(Harp, 0.2f, 3, "0 2 3 4 5 4")
                      .Accompany(Strings, 0.08f, 4, "012 - - - - -")
                      .Accompany(Bass, 0.36f, 2, "0 - - - 2 -")
                      .Beat(HandDrum, 0.1f, "X...x.")
                      .Beat(Shaker, 0.05f, "..X.Xx")
                      .Looped();
    // The crickets are made to the length of the finished waltz, so both wrap at the same instant.
    // They are added after Looped and so miss the score's own reverb and saturation.
    return waltz.Add(Crickets(waltz.Seconds()), 0.035f);
}

// A chase over a ticking clock, which ticks on the second.
Sound AgainstTheClock() {
    const std::string tune =
        "E5 . E5 G5 . E5 B5 . | A5 G5 F#5 G5 E5 . B4 . | C5 . C5 E5 . C5 G5 . | F#5 . D#5 . B4 . . . | "
        "E5 . E5 G5 . E5 B5 . | D6 B5 A5 B5 G5 . D5 . | C6 . A5 . E5 . A5 . | B5 . F#5 . D#5 . B4 . | ";
    const std::string calls =
        "E4 - - - - - B4 - | G4 - - - - - . . | E4 - - - G4 - C5 - | B4 - - - - - . . | "
        "E4 - - - G4 - B4 - | D5 - - - B4 - - - | C5 - - - A4 - - - | B4 - - - F#4 - - . | ";
    const std::string chords = "Em Em C B Em G Am B ";
    // At 120 beats a minute a step is a quarter of a second. The wood block's X.x. thus strikes
    // fully on each second and at half strength between; another tempo would take the clock off
    // the second. The brass calls wait for bar 8, when the tune starts over.
    return Score(120, 8, chords + chords)
        .Melody(Marimba, 0.5f, tune + tune)
        .Melody(Brass, 0.28f, calls, 8)
        .Accompany(Guitar, 0.12f, 3, ". 234 . 234 . 234 . 234")
        .Accompany(Bass, 0.45f, 2, "0 0 3 0 0 3 0 2")
        .Beat(WoodBlock, 0.34f, "X.x.")
        .Beat(Kick, 0.38f, "X...X..x")
        .Beat(Snare, 0.13f, "..X...X...X...Xx")
        .Beat(Shaker, 0.08f, "xX")
        .Looped();
}

Sound TimeOut() {
    Sound alarm;
    // Fourteen strokes 0.045 apart put the last at 0.585 seconds. A step of the score below is 0.2
    // seconds, so the three rests hold the brass back until 0.6, just after the bell's final
    // stroke.
    for (int stroke = 0; stroke < 14; ++stroke) alarm.Add(Strike(kSteel, 1320, 0.5f), 0.2f, stroke * 0.045f);
    return alarm.Add(Score(150, 8, "Em")
                         .Melody(Brass, 0.6f, ". . . B4 A4 F#4 E4 - | - - -")
                         .Melody(Brass, 0.4f, ". . . G4 F#4 D#4 B3 - | - - -")
                         .Melody(Bass, 0.6f, ". . . B2 - - E2 - | - - -")
                         .Beat(Kick, 0.6f, "...x..X.")
                         .Once());
}

Sound LevelResult() {
    const std::string tune = "G4 C5 E5 G5 - E5 | A5 - F5 A5 - C6 | B5 - G5 D5 G5 B5 | C6 - - - - -";
    // The chime needs the explicit bar 0 only to reach the octave argument after it. The snare
    // pattern has twenty-four strokes, exactly four bars, so its last hit opens the final bar
    // together with the cymbal.
    return Score(190, 6, "C F G C")
        .Melody(Brass, 0.45f, tune)
        .Melody(Chime, 0.2f, tune, 0, 1)
        .Accompany(Brass, 0.15f, 4, "012 - - - - -")
        .Accompany(Harp, 0.18f, 4, "0 1 2 3 4 5")
        .Accompany(Bass, 0.5f, 2, "0 - - - - -")
        .Beat(Snare, 0.18f, "X..XxxX..XxxXxxXxXX.....")
        .Beat(Kick, 0.45f, "X.....")
        .Accent(Cymbal, 0.22f, 3)
        .Once();
}

// Heard after a match won or lost, so it closes without cheering.
Sound MatchResult() {
    // The last bar holds a single step, which is allowed because lengths are checked only at a bar
    // line. The guitar's 02345 is one chord of five strings, strummed and then held for the bar.
    return Score(168, 4, "G C D G")
        .Melody(Marimba, 0.55f, "G4 B4 D5 G5 | E5 . G5 E5 | F#5 . A5 F#5 | G5")
        .Accompany(Guitar, 0.17f, 3, "02345 - - -")
        .Accompany(Strings, 0.1f, 4, "012 - - -")
        .Accompany(Bass, 0.5f, 2, "0 - - -")
        .Beat(HandDrum, 0.25f, "X.xxX.xxXxxxX...")
        .Accent(Cymbal, 0.1f, 3)
        .Once();
}

}  // namespace

Clips MusicClips() {
    // True marks a loop, which skips the filtering, limiting, trimming and fading given to
    // effects; trimming or fading would open a gap at the seam.
    return {
        {"MainBgm", 0.12f, TitleTheme, true},
        {"new主界面音乐", 0.14f, HubTheme, true},
        {"Bgm1", 0.14f, DayTheme, true},
        {"环境夜晚", 0.12f, DuskTheme, true},
        {"timecount", 0.15f, AgainstTheClock, true},
        {"end", 0.19f, TimeOut},
        {"Medal", 0.19f, LevelResult},
        {"PiPeiJieShu", 0.17f, MatchResult},
    };
}

}  // namespace soundgen
