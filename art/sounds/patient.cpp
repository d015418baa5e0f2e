// The patient's heart and its care: the monitor, the defibrillator and a job well done.
#include "art/sound/filter.h"
#include "art/sound/gestures.h"
#include "art/sound/oscillator.h"
#include "art/sound/piece.h"
#include "art/sound/register.h"

namespace art::sound {
namespace {

constexpr int rate = 22050;

// One heart sound: a soft, deep knock with the muffled thud of it through the chest.
Sound HeartSound(double hz, double decay, std::uint64_t seed) {
    Sound knock = Drive(Thump(rate, hz * 1.6, hz, decay), 2.0);
    Mix(knock, Whoosh(rate, decay, hz * 4.0, Curve::Strike(0.004, decay * 0.7), seed, 1.2), 0.0, 0.6);
    return knock;
}

// The heart on the monitor, a loop of two beats at 75 a minute: lub-dub, and the monitor's beep with each.
Sound Heart() {
    constexpr double beat = 0.8;
    Sound heart(rate, 2.0 * beat);
    for (double at : {0.0, beat}) {
        MixAround(heart, HeartSound(70.0, 0.18, 125), at, 1.0);
        MixAround(heart, HeartSound(90.0, 0.14, 126), at + 0.17, 0.7);
        MixAround(heart, Beep(rate, 988.0, 0.1), at, 0.3);
    }
    return heart;
}

// The shock: a deep thump with a short crackling zap.
Sound Electric() {
    Sound zap = Tone(rate, 0.45, Wave::Saw, Wobble(95.0, 20.0, 31.0, 0.45));
    Mix(zap, Crackle(rate, 0.45, 900.0, 3800.0, 131), 0.0, 0.8);
    Drive(Filter(zap, Pass::Band, Curve::Glide(3000.0, 900.0, 0.4), 0.9), 3.0);
    Shape(zap, {{0.0, 0.0}, {0.005, 1.0}, {0.12, 0.6}, {0.45, 0.0}});
    Mix(zap, Thump(rate, 120.0, 40.0, 0.4), 0.0, 0.9);
    return zap;
}

// The defibrillator charging, a loop: the steady high whine of its capacitor over a mains hum.
Sound Electric2() {
    constexpr double loop = 1.0, fade = 0.1, length = loop + fade;
    Sound charge = Tone(rate, length, Wave::Sine, Wobble(2600.0, 25.0, 5.0, length));
    Mix(charge, Tone(rate, length, Wave::Sine, Wobble(1300.0, 12.0, 5.0, length)), 0.0, 0.4);
    Mix(charge, Filter(Tone(rate, length, Wave::Square, 100.0), Pass::Low, 500.0), 0.0, 0.35);
    Mix(charge, Filter(Crackle(rate, length, 40.0, 4500.0, 141), Pass::High, 2000.0), 0.0, 0.3);
    return Looped(charge, loop, fade);
}

// Well done: two bright notes climbing a fifth.
Sound Right() {
    Piece piece(rate, 200.0, 3.0, false);
    piece.Play(Line("G5 C6 - - - -", 0.5), Marimba, 0.6);
    piece.Play(Line("G6? C7 - - - -", 0.5), Bell, 0.3);
    return piece.Mixdown({.size = 0.3});
}

const RegisterSounds registered{{
    {"S_Heart", "sounds/patient.cpp", Heart, -17.0, true},
    {"S_Electric", "sounds/patient.cpp", Electric},
    {"S_Electric2", "sounds/patient.cpp", Electric2, -20.0, true},
    {"S_Right", "sounds/patient.cpp", Right},
}};

}  // namespace
}  // namespace art::sound
