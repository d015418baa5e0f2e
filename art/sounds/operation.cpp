// The operation's music, a loop of sixteen bars in D minor at a busy walk: a marimba figure keeps the hands moving
// under an ocarina tune, brightening in the middle. The last chord leans back into the first.
#include "art/sound/piece.h"
#include "art/sound/register.h"

namespace art::sound {
namespace {

constexpr double bar = 4.0;

Sound Operation() {
    const std::vector<Chord> chords = Chords("Dm7 Bb F C | Dm7 Bb Gm7 A7 | Bb C Am Dm | Bb C Gm7 A7", bar);
    const std::vector<Note> tune = Join({
        Line("A5 - - - G5 - F5 - | D5 - - - F5 - - - | C5 - F5 - A5 - C6 - | G5 - - - - - . . |"
             "A5 - - - C6 - A5 - | Bb5 - - - A5 - F5 - | G5 - - - Bb5 - D6 - | C#6 - - - E5 - - -",
             0.5),
        Line("F5 - Bb5 - D6 - C6 - | E5 - G5 - C6 - Bb5 - | Bb5 - - - A5 - G5 - | A5 - - - E5 - G5 -", 0.5, 12 * bar),
    });
    const std::vector<Note> bright =
        Line("D6 - - - C6 - Bb5 - | C6 - - - G5 - E5 - | E5 - A5 - C6 - E6 - | D6 - - - - - . .", 0.5, 8 * bar);

    Piece piece(32000, 112.0, 16 * bar, true);
    piece.Play(tune, Ocarina, 0.42, 0.3);
    piece.Play(bright, Bell, 0.3, 0.35);
    piece.Play(bright, Ocarina, 0.3, 0.3);
    piece.Play(Degrees(chords, "1 5 8 5 3 5 8 5", 0.25, Pitch("D4")), Marimba, 0.22, 0.2);
    piece.Play(Degrees(chords, "1 . 1 8 . 1 5 .", 0.5, Pitch("D2")), Bass, 0.5, 0.05);
    piece.Play(Comp(chords, "x - . x - . x .", 0.5, Pitch("F3")), Keys, 0.14, 0.3);
    piece.Play(Comp(chords, "x - - - - - - -", 0.5, Pitch("A3")), Pad, 0.06, 0.4);
    piece.Play(Repeat(Hits("X . . . x . . . | X . . x . . x .", 0.5), 2 * bar, 8), Kick, 0.45, 0.0);
    piece.Play(Repeat(Hits(". . x . . . x .", 0.5), bar, 16), Brush, 0.22, 0.2);
    piece.Play(Repeat(Hits("x o o o x o o o x o o o x o o x", 0.25), bar, 16), Shaker, 0.12, 0.1);
    piece.Play(Repeat(Hits(". . . . . . . x", 0.5), 2 * bar, 8), Block, 0.12, 0.2);
    return piece.Mixdown({.size = 0.5, .damping = 0.5});
}

const RegisterSounds registered{{{"M_Play", "sounds/operation.cpp", Operation, -18.0, true}}};

}  // namespace
}  // namespace art::sound
