/*
 * Parses the text notation into notes and chords timed in beats. Tokens splits the text and Walk
 * turns token positions into strikes with held lengths, which Line, Hits and Degrees each turn
 * into notes. Chords feeds Degrees and Comp, and Comp itself runs Degrees once for each tone.
 * Unknown note letters and chord qualities throw std::invalid_argument.
 */
#include "art/sound/score.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace art::sound {
namespace {

std::vector<std::string_view> Tokens(std::string_view text) {
    // The tokens are views into `text`, which must outlive them.
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        // Bar lines only help the reader, so they separate tokens like spaces.
        const std::size_t start = text.find_first_not_of(" \t\n|", at);
        if (start == std::string_view::npos) break;
        // When no separator follows, find_first_of returns npos, and the minimum turns that into
        // the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \t\n|", start), text.size());
        tokens.push_back(text.substr(start, end - start));
        at = end;
    }
    return tokens;
}

// The letter and its sharp or flat, as semitones above C (B sharp is 12, C flat -1); `length` is what they took.
int Semitones(std::string_view name, std::size_t& length) {
    static constexpr int naturals[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("not a note: " + std::string(name));
    // The caller continues from `length`: "F#m7" takes 2 and leaves "m7", while "Am7" takes 1.
    length = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    return naturals[name[0] - 'A'] + (length == 1 ? 0 : name[1] == '#' ? 1 : -1);
}

std::vector<int> Quality(std::string_view quality) {
    // Order matters, since Degrees picks tones by position: "3" takes the second entry, so it
    // plays the fourth of a sus4, and "7" takes the fourth entry, which is the ninth of an add9.
    if (quality == "") return {0, 4, 7};
    if (quality == "m") return {0, 3, 7};
    if (quality == "7") return {0, 4, 7, 10};
    if (quality == "maj7") return {0, 4, 7, 11};
    if (quality == "m7") return {0, 3, 7, 10};
    if (quality == "6") return {0, 4, 7, 9};
    if (quality == "sus4") return {0, 5, 7};
    if (quality == "sus2") return {0, 2, 7};
    if (quality == "add9") return {0, 4, 7, 14};
    if (quality == "dim") return {0, 3, 6};
    throw std::invalid_argument("unknown chord: " + std::string(quality));
}

// Any other character is a plain stroke at 0.8, including the octave digit that ends an unmarked
// pitch.
double Velocity(char mark) { return mark == '!' || mark == 'X' ? 1.0 : mark == '?' || mark == 'o' ? 0.55 : 0.8; }

// Calls `strike(step, steps, token)` for each struck token with the number of steps it lasts, "-" included.
template <typename Strike>
void Walk(std::string_view pattern, Strike strike) {
    const std::vector<std::string_view> tokens = Tokens(pattern);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // Rests still count as steps: "C6 - . E6" strikes C6 at step 0 for two steps and E6 at
        // step 3 for one. A "-" with no note before it is a rest too.
        if (tokens[i] == "-" || tokens[i] == ".") continue;
        std::size_t steps = 1;
        while (i + steps < tokens.size() && tokens[i + steps] == "-") ++steps;
        strike(static_cast<double>(i), static_cast<double>(steps), tokens[i]);
    }
}

double StepsIn(std::string_view pattern) { return static_cast<double>(Tokens(pattern).size()); }

// The remainder of a negative number is negative in C++, hence the second round. Pitch 0 with low
// 40 gives -4, then 8, so 48; the result lies from `low` to `low` + 11.
int Fold(int pitch, int low) { return low + ((pitch - low) % 12 + 12) % 12; }

}  // namespace

int Pitch(std::string_view name) {
    std::size_t length = 0;
    const int semitones = Semitones(name, length);
    // "C4" is 12 * (4 + 1) + 0 = 60, and "B#3" is 12 * 4 + 12, also 60. A name without an octave
    // number makes std::stoi throw.
    return 12 * (std::stoi(std::string(name.substr(length))) + 1) + semitones;
}

double Hz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

std::vector<Note> Line(std::string_view score, double stepBeats, double fromBeat) {
    std::vector<Note> notes;
    Walk(score, [&](double step, double steps, std::string_view token) {
        const char mark = token.back();
        if (mark == '!' || mark == '?') token.remove_suffix(1);
        notes.push_back({fromBeat + step * stepBeats, steps * stepBeats, Pitch(token), Velocity(mark)});
    });
    return notes;
}

std::vector<Note> Hits(std::string_view pattern, double stepBeats, double fromBeat) {
    std::vector<Note> notes;
    Walk(pattern, [&](double step, double steps, std::string_view token) {
        notes.push_back({fromBeat + step * stepBeats, steps * stepBeats, 0, Velocity(token[0])});
    });
    return notes;
}

std::vector<Chord> Chords(std::string_view symbols, double beatsEach, double fromBeat) {
    std::vector<Chord> chords;
    for (std::string_view symbol : Tokens(symbols)) {
        // "C - G7" at 4 beats each gives C at beat 0 for 8 beats and G7 at beat 8 for 4. A leading
        // "-" has no chord to hold and is rejected as a note name.
        if (symbol == "-" && !chords.empty()) {
            chords.back().beats += beatsEach;
        } else {
            std::size_t length = 0;
            // Brings C flat, -1, to 11 and B sharp, 12, to 0.
            const int root = (Semitones(symbol, length) + 12) % 12;
            chords.push_back({fromBeat, beatsEach, root, Quality(symbol.substr(length))});
        }
        fromBeat += beatsEach;
    }
    return chords;
}

std::vector<Note> Degrees(const std::vector<Chord>& chords, std::string_view pattern, double stepBeats, int low) {
    std::vector<Note> notes;
    const double span = StepsIn(pattern) * stepBeats;
    for (const Chord& chord : chords) {
        const int root = Fold(chord.root, low);
        // The pattern restarts with each chord and repeats until the chord is filled: a 3-beat
        // pattern under an 8-beat chord starts at 0, 3 and 6, and its last round is cut off. The
        // small margin stops rounding errors from adding a strike at the chord's very end.
        for (double start = 0.0; start < chord.beats - 1e-9; start += span) {
            Walk(pattern, [&](double step, double steps, std::string_view token) {
                const double beat = start + step * stepBeats;
                if (beat >= chord.beats - 1e-9) return;
                const char degree = token[0];
                // Any other mark means the root, which is how the "x" of a Comp pattern reaches
                // the single tone it is given.
                const std::size_t index = degree == '3' ? 1 : degree == '5' ? 2 : degree == '7' ? 3 : 0;
                // With low 48, "7" on C7 is 48 + 10 = 58, but a plain C has no fourth tone and
                // gives 60.
                const int tone = index < chord.tones.size() ? chord.tones[index] : 12;
                const int pitch = root + (degree == '8' ? 12 : tone);
                // A held note is cut where its chord ends, so it doesn't sound into the next
                // harmony.
                const double beats = std::min(steps * stepBeats, chord.beats - beat);
                notes.push_back({chord.beat + beat, beats, pitch, Velocity(token.back())});
            });
        }
    }
    return notes;
}

std::vector<Note> Comp(const std::vector<Chord>& chords, std::string_view pattern, double stepBeats, int low) {
    std::vector<Note> notes;
    for (const Chord& chord : chords) {
        std::vector<Chord> single{chord};
        for (int tone : chord.tones) {
            single.front().tones = {tone};
            single.front().root = chord.root;
            for (Note note : Degrees(single, pattern, stepBeats, low)) {
                // Folding each tone by itself inverts the chord: A minor from low 60 comes as 69,
                // 72, 76 and leaves as 69, 60, 64. The notes are grouped by tone, not sorted by
                // beat.
                note.pitch = Fold(note.pitch, low);
                notes.push_back(note);
            }
        }
    }
    return notes;
}

namespace {

template <typename T>
std::vector<T> Joined(std::initializer_list<std::vector<T>> parts) {
    std::vector<T> joined;
    for (const std::vector<T>& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

}  // namespace

// Beats aren't shifted, so each section must already have its place, for example through
// `fromBeat`.
std::vector<Note> Join(std::initializer_list<std::vector<Note>> parts) { return Joined(parts); }
std::vector<Chord> Join(std::initializer_list<std::vector<Chord>> parts) { return Joined(parts); }

std::vector<Note> Repeat(const std::vector<Note>& notes, double everyBeats, int times) {
    std::vector<Note> repeated;
    for (int time = 0; time < times; ++time)
        for (Note note : notes) {
            // The spacing is independent of the part's length, so a part longer than `everyBeats`
            // overlaps its next round.
            note.beat += everyBeats * time;
            repeated.push_back(note);
        }
    return repeated;
}

}  // namespace art::sound
