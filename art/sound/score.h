// Music written as text, one token a step, so that a piece reads like a score.
//
//   Line("E5 - G5 . | C6! - - -", 0.5)   a pitch starts a note, "-" holds it a step longer, "." rests, "|" is a bar
//                                        line and takes no time; "!" after a pitch accents it, "?" softens it
//   Hits("X . x . | o . x .", 0.25)      drum strokes: "X" accented, "x" plain, "o" soft
//   Chords("C Am7 - G7", 4)              one chord symbol a span of four beats; "-" holds the chord a span longer
//   Degrees(chords, "1 . 5 . 8 -", 0.5)  the chords' tones by degree, each chord's span on the same pattern:
//                                        "1" root, "3" third, "5" fifth, "7" seventh or sixth (on a triad the
//                                        octave), "8" octave
//   Comp(chords, "x - . x", 0.5)         the whole chord struck on the pattern
#pragma once

#include <string_view>
#include <vector>

namespace art::sound {

struct Note {
    double beat;
    double beats;
    int pitch;  // MIDI number, 60 is middle C
    double velocity;
};

struct Chord {
    double beat;
    double beats;
    int root;                // pitch class, 0 is C
    std::vector<int> tones;  // semitones above the root, root first
};

int Pitch(std::string_view name);  // "C4" is 60; "F#3", "Bb5"
double Hz(double pitch);

std::vector<Note> Line(std::string_view score, double stepBeats, double fromBeat = 0.0);
std::vector<Note> Hits(std::string_view pattern, double stepBeats, double fromBeat = 0.0);
std::vector<Chord> Chords(std::string_view symbols, double beatsEach, double fromBeat = 0.0);
// `low` is the lowest pitch a root may take; tones are stacked above it.
std::vector<Note> Degrees(const std::vector<Chord>& chords, std::string_view pattern, double stepBeats, int low);
// Close chords whose tones all lie in the octave from `low`, so that one leads smoothly into the next.
std::vector<Note> Comp(const std::vector<Chord>& chords, std::string_view pattern, double stepBeats, int low);

// Joins parts written separately, such as the sections of a tune.
std::vector<Note> Join(std::initializer_list<std::vector<Note>> parts);
std::vector<Chord> Join(std::initializer_list<std::vector<Chord>> parts);
// A part played `times` times, once every `everyBeats`: a drum bar through a whole piece.
std::vector<Note> Repeat(const std::vector<Note>& notes, double everyBeats, int times);

}  // namespace art::sound
