/*
 * Reads music written as words and mixes it into one sound. Parse turns text into notes counted in
 * steps, the constructor turns chord names into one chord for each bar, and the playing methods
 * add notes or strokes to a shared mix at times given by TimeOf. They return the score for
 * chaining, and Once or Looped renders a copy of the mix at the end. Run uses the same notation
 * for short phrases without a tempo or chords.
 */
#include "Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Synth.h"

namespace soundgen {
namespace {

constexpr float kStrumDelay = 0.011f;
constexpr float kDrumAttack = 0.001f;

struct Note {
    std::string word;
    int step;
    int length;
};

struct Line {
    std::vector<Note> notes;
    int steps = 0;
};

// "E5 - . G5" gives E5 at step 0 with length 2, G5 at step 3 with length 1, and four steps in all.
// With the default of one step to a bar, a bar line is accepted anywhere.
Line Parse(const std::string& text, int stepsPerBar = 1) {
    Line line;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            if (line.steps % stepsPerBar != 0)
                throw std::runtime_error("A bar has the wrong length: " + text);
            continue;
        }
        if (word == "-") {
            // With no note to hold, the index wraps to a huge value and at() throws, so a text
            // cannot begin with a dash.
            ++line.notes.at(line.notes.size() - 1).length;
        } else if (word != ".") {
            line.notes.push_back({word, line.steps, 1});
        }
        ++line.steps;
    }
    return line;
}

// Semitones above C of the note or chord that a word begins with.
int Semitone(const std::string& word) {
    // Places in this string are the semitones: C is 0, E is 4, F is 5 and B is 11.
    const std::size_t natural = std::string_view("C D EF G A B").find(word[0]);
    if (natural == std::string_view::npos) throw std::runtime_error("Not a note: " + word);
    return static_cast<int>(natural) + (word[1] == '#') - (word[1] == 'b');
}

// Keys count semitones from C0.
int Key(const std::string& note) {
    // A4 is 9 + 48 = 57. The octave is read from the last character, so it has one digit.
    return Semitone(note) + 12 * (note.back() - '0');
}

float Hertz(int key) {
    return 440 * std::exp2((key - Key("A4")) / 12.f);
}

}  // namespace

Score::Score(float beatsPerMinute, int stepsPerBar, const std::string& chordNames, float swing)
    : stepSeconds(30.0 / beatsPerMinute), stepsPerBar(stepsPerBar), swing(swing) {
    for (const Note& chord : Parse(chordNames).notes) {
        // Roots from G up are taken from the octave below, which keeps the accompaniment in one register.
        const int root = Semitone(chord.word);
        // G, at 7, becomes -5, while F sharp stays at 6.
        chords.push_back({root >= Semitone("G") ? root - 12 : root, chord.word.back() == 'm'});
    }
}

Score& Score::Melody(Instrument instrument, float gain, const std::string& line, int fromBar, int octaves) {
    for (const Note& note : Parse(line, stepsPerBar).notes)
        Play(instrument, gain, Key(note.word) + 12 * octaves, fromBar * stepsPerBar + note.step, note.length);
    return *this;
}

Score& Score::Accompany(Instrument instrument, float gain, int octave, const std::string& text) {
    const Line line = Parse(text, stepsPerBar);
    for (int start = 0; start < Steps(); start += line.steps) {
        for (const Note& note : line.notes) {
            const Chord& chord = chords.at((start + note.step) / stepsPerBar);
            const int tones[] = {0, chord.isMinor ? 3 : 4, 7};
            for (std::size_t string = 0; string < note.word.size(); ++string) {
                // Digits climb through the chord and on into higher octaves. For Am in octave 3
                // the root is -3, and digit 4 means tone 1 one octave up: -3 + 3 + 48 = 48, which
                // is C4.
                const int tone = note.word[string] - '0';
                const int key = chord.root + tones[tone % 3] + 12 * (octave + tone / 3);
                Play(instrument, gain, key, start + note.step, note.length, string * kStrumDelay);
            }
        }
    }
    return *this;
}

Score& Score::Beat(Sound (*drum)(), float gain, const std::string& pattern) {
    for (int step = 0; step < Steps(); ++step) {
        const char stroke = pattern[step % pattern.size()];
        // A dot is silent, a capital X plays at full gain and any other character at half.
        if (stroke != '.')
            mix.Add(drum().Fade(kDrumAttack, 0), stroke == 'X' ? gain : gain / 2, TimeOf(step));
    }
    return *this;
}

Score& Score::Accent(Sound (*drum)(), float gain, int bar) {
    mix.Add(drum(), gain, TimeOf(bar * stepsPerBar));
    return *this;
}

Sound Score::Once() const {
    // The effects work on a copy, since this method is const and the mix has to stay dry.
    return Sound(mix).Reverb(1.4f, 0.3f).HighPass(35);
}

Sound Score::Looped() const {
    return Once().Loop(TimeOf(Steps())).Saturate(1);
}

double Score::TimeOf(int step) const {
    // Only odd steps are delayed, so beats stay even: with a swing of 0.24, step 1 falls at 1.24
    // steps and step 2 at 2.
    return (step + (step % 2) * swing) * stepSeconds;
}

void Score::Play(Instrument instrument, float gain, int key, int step, int length, float delay) {
    // No player strikes two notes alike, and each leans on the beat.
    const float touch = Between(0.88f, 1) * (step % 2 == 0 ? 1 : 0.85f);
    mix.Add(instrument(Hertz(key), TimeOf(step + length) - TimeOf(step)), gain * touch, TimeOf(step) + delay);
}

Sound Run(Instrument instrument, const std::string& notes, float gap, float hold) {
    Sound sound;
    const Line line = Parse(notes);
    for (const Note& note : line.notes) {
        // The addresses can be compared because the loop refers to the notes in place; a copy
        // would never match.
        const bool isLast = &note == &line.notes.back();
        sound.Add(instrument(Hertz(Key(note.word)), isLast ? hold : gap * note.length), 1, gap * note.step);
    }
    return sound.Normalise();
}

}  // namespace soundgen
