// The written scores that the music is made from.
#include "art/sound/score.h"

#include <gtest/gtest.h>

namespace art::sound {
namespace {

TEST(Score, NamesPitches) {
    // The octave number belongs to the letter, so Cb4 is 59, one below C4 at 60, and the minus in
    // E-1 is part of the octave.
    const std::pair<const char*, int> cases[] = {{"C4", 60},  {"A4", 69}, {"Bb3", 58}, {"F#5", 78},
                                                 {"C#6", 85}, {"B2", 47}, {"Cb4", 59}, {"E-1", 4}};
    for (const auto& [name, pitch] : cases) EXPECT_EQ(Pitch(name), pitch) << name;
    EXPECT_NEAR(Hz(69), 440.0, 1e-9);
    EXPECT_THROW(Pitch("H2"), std::invalid_argument);
}

TEST(Score, ReadsHoldsRestsBarsAndAccents) {
    // Half-beat steps from beat 4: C5 is held over two steps, the rest takes beat 5, E5 falls at
    // 5.5, and G5 lasts three steps from 6. The bar lines take no time, so A4 falls at 7.5.
    const std::vector<Note> notes = Line("C5 - . E5! | G5? - -|A4", 0.5, 4.0);
    ASSERT_EQ(notes.size(), 4u);
    const double beats[][2] = {{4.0, 1.0}, {5.5, 0.5}, {6.0, 1.5}, {7.5, 0.5}};
    const int pitches[] = {72, 76, 79, 69};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, beats[i][0]) << i;
        EXPECT_DOUBLE_EQ(notes[i].beats, beats[i][1]) << i;
        EXPECT_EQ(notes[i].pitch, pitches[i]) << i;
    }
    EXPECT_GT(notes[1].velocity, notes[0].velocity);
    EXPECT_LT(notes[2].velocity, notes[0].velocity);
}

TEST(Score, PlaysChordsByDegreeAndInClosePosition) {
    const std::vector<Chord> chords = Chords("Am - G7", 2.0);
    ASSERT_EQ(chords.size(), 2u);
    EXPECT_DOUBLE_EQ(chords[0].beats, 4.0);
    EXPECT_DOUBLE_EQ(chords[1].beat, 4.0);

    // The bass pattern starts again with each chord and stops at its end.
    const std::vector<Note> bass = Degrees(chords, "1 5 8 3 7 -", 1.0, Pitch("E2"));
    std::vector<int> pitches;
    for (const Note& note : bass) pitches.push_back(note.pitch);
    // Am fills four beats with 1 5 8 3 from A2 (45). G7 has only two, so it starts over with 1 5
    // from G2 (43).
    EXPECT_EQ(pitches, (std::vector<int>{45, 52, 57, 48, 43, 50}));
    EXPECT_DOUBLE_EQ(bass.back().beats, 1.0);

    // Every tone of a comped chord lies in the octave from `low`.
    const std::vector<Note> comp = Comp(chords, "x -", 1.0, Pitch("G3"));
    // "x -" strikes every two beats: twice in Am with three tones, once in G7 with four, ten notes
    // in all.
    EXPECT_EQ(comp.size(), 2u * 3u + 1u * 4u);
    for (const Note& note : comp) {
        EXPECT_GE(note.pitch, Pitch("G3"));
        EXPECT_LT(note.pitch, Pitch("G4"));
    }
    EXPECT_THROW(Chords("Cmaj13", 1.0), std::invalid_argument);
}

}  // namespace
}  // namespace art::sound
