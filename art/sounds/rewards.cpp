// Rewards: cash and energy.
#include "art/sound/filter.h"
#include "art/sound/gestures.h"
#include "art/sound/oscillator.h"
#include "art/sound/piece.h"
#include "art/sound/random.h"
#include "art/sound/register.h"

namespace art::sound {
namespace {

constexpr int bright = 32000;

// One coin landing on others.
Sound Coin(double hz) { return Struck(bright, hz, {{1.0, 1.0, 0.3}, {2.41, 0.6, 0.2}, {3.9, 0.35, 0.12}}); }

// Cash: a bright till bell and a little cascade of coins.
Sound Cash() {
    Sound cash = Amplify(Struck(bright, 2093.0, {{1.0, 1.0, 0.7}, {2.0, 0.4, 0.4}, {3.0, 0.2, 0.2}}), 0.5);
    Random random(151);
    double at = 0.05;
    for (int coin = 0; coin < 8; ++coin) {
        Mix(cash, Coin(random.Uniform(3000.0, 4200.0)), at, 0.55 - 0.05 * coin);
        at += random.Uniform(0.035, 0.08);
    }
    return cash;
}

// Energy: a rising shimmer that lands on a sparkling arpeggio.
Sound Energy() {
    Piece piece(bright, 240.0, 4.0, false);
    piece.Play(Line("C6 E6 G6 C7 - - - -", 0.25, 0.5), Bell, 0.35);
    Sound energy = piece.Mixdown({.size = 0.4});
    Sound sweep = Fm(bright, 0.4, Curve::Glide(300.0, 1600.0, 0.4), 2.0, Curve::Glide(2.0, 0.5, 0.4));
    Mix(energy, Shape(sweep, {{0.0, 0.0}, {0.3, 1.0}, {0.4, 0.0}}), 0.0, 0.35);
    return energy;
}

const RegisterSounds registered{{
    {"S_Cash", "sounds/rewards.cpp", Cash},
    {"S_Energy", "sounds/rewards.cpp", Energy},
}};

}  // namespace
}  // namespace art::sound
