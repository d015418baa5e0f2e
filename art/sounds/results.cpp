// The result screen's two short pieces: a fanfare for a won operation and a gentle sigh for a lost one.
#include "art/sound/piece.h"
#include "art/sound/register.h"

namespace art::sound {
namespace {

constexpr int rate = 32000;

// Won: a horn call climbing to a long bright C, with a marimba run and bells on top.
Sound Win() {
    Piece piece(rate, 150.0, 8.0, false);
    piece.Play(Line("G4 C5 E5 G5 | C6! - - - - - - -", 0.5), Horn, 0.35, 0.3);
    piece.Play(Line("G4 C5 E5 G5 | E5 - - - - - - -", 0.5), Horn, 0.25, 0.3);
    piece.Play(Line("C5 E5 G5 C6 E6 G6 C7 -", 0.125, 1.5), Marimba, 0.3, 0.3);
    piece.Play(Line("C7! - - - - - - - E7? - G7? -", 0.25, 2.0), Bell, 0.2, 0.5);
    piece.Play(Comp(Chords("F G C - -", 1.0), "x - - -", 1.0, Pitch("G3")), Pad, 0.12, 0.4);
    piece.Play(Degrees(Chords("C", 4.0, 2.0), "1 - - -", 1.0, Pitch("C2")), Bass, 0.5, 0.1);
    piece.Play(Hits(". . . . X", 0.5), Kick, 0.5, 0.2);
    piece.Play(Hits(". . . . X o o x", 0.5), Shaker, 0.2, 0.3);
    return piece.Mixdown({.size = 0.6, .damping = 0.4});
}

// Lost: a soft horn sinking by half steps over a kind chord that comes home to C.
Sound Lose() {
    Piece piece(rate, 96.0, 8.0, false);
    piece.Play(Line("G4 - F#4 - F4 - E4 - - - - -", 0.5), Horn, 0.35, 0.3);
    piece.Play(Line("G5 - F#5 - F5 - E5 - - - - -", 0.5), Ocarina, 0.25, 0.3);
    const std::vector<Chord> chords = Chords("C D7 Fm C - -", 1.0);
    piece.Play(Comp(chords, "x - - - - -", 0.5, Pitch("G3")), Keys, 0.22, 0.3);
    piece.Play(Degrees(chords, "1 - - - - -", 0.5, Pitch("C2")), Bass, 0.4, 0.1);
    return piece.Mixdown({.size = 0.6, .damping = 0.5});
}

const RegisterSounds registered{{
    {"M_Win", "sounds/results.cpp", Win, -17.0},
    {"M_Lose", "sounds/results.cpp", Lose, -18.0},
}};

}  // namespace
}  // namespace art::sound
