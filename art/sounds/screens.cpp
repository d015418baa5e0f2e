// The screens: pages, windows, buttons and the start of a game.
#include "art/sound/filter.h"
#include "art/sound/gestures.h"
#include "art/sound/oscillator.h"
#include "art/sound/piece.h"
#include "art/sound/register.h"

namespace art::sound {
namespace {

constexpr int rate = 22050;

// A page of a thick book: a swish that brightens as it turns, fluttering at its edge, the crackle of paper and a
// soft landing.
Sound Page() {
    Sound page = Whoosh(rate, 0.3, Curve::Glide(900.0, 3800.0, 0.22), {{0.0, 0.0}, {0.07, 1.0}, {0.3, 0.0}}, 11, 0.9);
    Shape(page, Wobble(0.7, 0.3, 38.0, 0.3));
    Mix(page, Shape(Crackle(rate, 0.2, 120.0, 3500.0, 12), {{0.0, 0.2}, {0.1, 1.0}, {0.2, 0.0}}), 0.03, 0.2);
    Mix(page, Whoosh(rate, 0.07, 1400.0, Curve::Strike(0.003, 0.07), 13, 0.7), 0.21, 0.7);
    return page;
}

// A window sliding in: a rush of air rising and settling, and a soft bubble as it arrives.
Sound Window() {
    const Curve hz({{0.0, 350.0}, {0.2, 2400.0}, {0.45, 800.0}}, Curve::Join::Exponential);
    Sound window = Whoosh(rate, 0.45, hz, {{0.0, 0.0}, {0.18, 1.0}, {0.45, 0.0}}, 21, 1.4);
    Sound bubble = Tone(rate, 0.12, Wave::Sine, Curve::Glide(500.0, 900.0, 0.05));
    Mix(window, Shape(bubble, Curve::Strike(0.002, 0.12)), 0.16, 0.3);
    return window;
}

// A soft rubber button: a short round pop under the finger.
Sound Button() {
    Sound button = Tone(rate, 0.08, Wave::Sine, Curve::Glide(600.0, 1000.0, 0.025));
    Shape(button, Curve::Strike(0.001, 0.08));
    Mix(button, Whoosh(rate, 0.012, 2500.0, Curve::Strike(0.0005, 0.012), 31, 0.8), 0.0, 0.25);
    return button;
}

// Curtain up: a quick rising run on bells and wood that lands on a bright chord.
Sound GameStart() {
    Piece piece(rate, 150.0, 4.0, false);
    piece.Play(Line("C5 E5 G5 C6 - - - -", 0.25), Marimba, 0.5);
    piece.Play(Line(". . . C6! - - - -", 0.25), Bell, 0.35);
    piece.Play(Comp(Chords("C", 1.0, 0.75), "x - - -", 0.25, Pitch("G4")), Keys, 0.25);
    return piece.Mixdown({.size = 0.4, .damping = 0.5});
}

const RegisterSounds registered{{
    {"S_Page", "sounds/screens.cpp", Page},
    {"S_Window", "sounds/screens.cpp", Window},
    {"S_Button", "sounds/screens.cpp", Button, -18.0},
    {"S_GameStart", "sounds/screens.cpp", GameStart},
}};

}  // namespace
}  // namespace art::sound
