#pragma once

#include <string>
#include <vector>

#include "Instruments.h"

namespace soundgen {

// A piece of music, written part by part in steps of an eighth note.
//
// A line is words between blanks: a note, "-" to hold the note before it, "." to rest, and "|" for a bar
// line, which is only for the reader.
class Score {
public:
    // One chord to a bar, such as "C Am F#m Bb". `swing` delays every second step by that part of a step.
    Score(float beatsPerMinute, int stepsPerBar, const std::string& chords, float swing = 0);

    // A line of notes such as "F#5", from a bar on (the first is 0).
    Score& Melody(Instrument instrument, float gain, const std::string& line, int fromBar = 0,
                  int octaves = 0);
    // A line that repeats under all the chords. Its notes are digits that count up the chord's tones from the
    // root in that octave: 0 the root, 1 the third, 2 the fifth, 3 the root above. Several digits are
    // strummed.
    Score& Accompany(Instrument instrument, float gain, int octave, const std::string& line);
    // A pattern that repeats through all the bars, a character to a step: "X" hard, "x" soft, "." none.
    Score& Beat(Sound (*drum)(), float gain, const std::string& pattern);
    Score& Accent(Sound (*drum)(), float gain, int bar);

    // The piece in a room, ringing out or wrapped round to its start.
    Sound Once() const;
    Sound Looped() const;

private:
    struct Chord {
        int root;
        bool isMinor;
    };

    int Steps() const { return static_cast<int>(chords.size()) * stepsPerBar; }
    double TimeOf(int step) const;
    void Play(Instrument instrument, float gain, int key, int step, int length, float delay = 0);

    double stepSeconds;
    int stepsPerBar;
    float swing;
    std::vector<Chord> chords;
    Sound mix;
};

// Notes such as "C5 E5 G5", one every `gap` seconds; the last is held for `hold`.
Sound Run(Instrument instrument, const std::string& notes, float gap, float hold);

}  // namespace soundgen
