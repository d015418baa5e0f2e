// The main table's music, a loop of sixteen bars in F: a light marimba tune over a small band, with the ocarina
// taking the middle section. The last bar climbs back into the first.
#include "art/sound/piece.h"
#include "art/sound/register.h"

namespace art::sound {
namespace {

constexpr double bar = 4.0;

Sound MainTable() {
    const std::vector<Chord> chords =
        Chords("F - Dm - Bb - C - | F - Am - Bb - C7 - | Dm - Bb - Gm7 - C - | F - Dm - Gm7 C7 F C7", 2.0);
    const std::vector<Note> tune = Join({
        Line("C5 - F5 - A5 - G5 F5 | D5 - - - A4 - D5 E5 | F5 - D5 - Bb4 - C5 D5 | E5 - C5 - G4 - - . |"
             "C5 - F5 - A5 - C6 - | A5 - G5 - E5 - C5 - | D5 - F5 - Bb5 - A5 G5 | G5 - - - - - . .",
             0.5),
        Line("C5 - F5 - A5 - G5 F5 | D5 - - - F5 - A5 - | Bb5 - A5 - G5 - E5 - | F5 - - - . G4 A4 Bb4", 0.5, 12 * bar),
    });
    const std::vector<Note> song =
        Line("A5 - - - F5 - D5 - | F5 - - - D5 - Bb4 - | Bb4 - D5 - G5 - F5 - | E5 - - - G5 - - -", 0.5, 8 * bar);

    Piece piece(32000, 100.0, 16 * bar, true);
    piece.Play(tune, Marimba, 0.65, 0.25);
    piece.Play(song, Ocarina, 0.45, 0.3);
    piece.Play(
        Line("C6 - F6 - A6 - G6 F6 | D6 - - - F6 - A6 - | Bb6 - A6 - G6 - E6 - | F6 - - - - - - -", 0.5, 12 * bar),
        Bell, 0.12, 0.4);
    piece.Play(Degrees(chords, "1 - . 5 8 - 5 .", 0.5, Pitch("E2")), Bass, 0.38, 0.05);
    piece.Play(Comp(chords, ". x . x . x . x", 0.5, Pitch("F3")), Pluck, 0.22, 0.2);
    piece.Play(Comp(chords, "x - - - - - - -", 0.5, Pitch("A3")), Pad, 0.07, 0.4);
    piece.Play(Repeat(Hits("X . . . . x . . | x . . . . . . .", 0.5), 2 * bar, 8), Kick, 0.45, 0.0);
    piece.Play(Repeat(Hits(". . x . . . x .", 0.5), bar, 16), Brush, 0.2, 0.2);
    piece.Play(Repeat(Hits("o o x o o o x o o o x o o o x o", 0.25), bar, 16), Shaker, 0.12, 0.1);
    return piece.Mixdown({.size = 0.55, .damping = 0.5});
}

const RegisterSounds registered{{{"M_MainTable", "sounds/main_table.cpp", MainTable, -17.0, true}}};

}  // namespace
}  // namespace art::sound
