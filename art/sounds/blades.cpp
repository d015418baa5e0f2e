// The cutting instruments: scalpel, laser and the saws.
#include "art/sound/filter.h"
#include "art/sound/gestures.h"
#include "art/sound/oscillator.h"
#include "art/sound/register.h"

namespace art::sound {
namespace {

constexpr int rate = 22050;
constexpr int bright = 32000;

// The scalpel taken up: a short scrape along the blade and its clean, high ring.
Sound Knife() {
    Sound knife(bright, 0.0);
    Mix(knife, Whoosh(bright, 0.1, Curve::Glide(3000.0, 9000.0, 0.1), Curve::Swell(0.07, 0.0, 0.03), 41, 2.0), 0.0,
        0.5);
    const std::vector<Partial> blade{{1.0, 1.0, 0.8}, {1.51, 0.6, 0.6}, {2.37, 0.4, 0.4}, {3.21, 0.25, 0.25}};
    Mix(knife, Struck(bright, 2350.0, blade, 0.004), 0.07, 0.6);
    return knife;
}

// The cut, a loop: the blade parting skin like a soft zip, over a faint wet hush.
Sound Open() {
    constexpr double loop = 1.2, fade = 0.1;
    Sound open = Crackle(rate, loop + fade, 42.0, 2300.0, 51, 0.8);
    Mix(open, Crackle(rate, loop + fade, 30.0, 1200.0, 52, 0.3), 0.0, 0.5);
    Mix(open, Whoosh(rate, loop + fade, Wobble(900.0, 250.0, 2.5, loop + fade), 1.0, 53, 0.8), 0.0, 0.35);
    return Looped(open, loop, fade);
}

// The laser, a loop: a steady buzzing beam with a bright whine and the sizzle where it touches.
Sound Lazer() {
    constexpr double loop = 1.0, fade = 0.1, length = loop + fade;
    Sound beam = Tone(rate, length, Wave::Saw, Wobble(110.0, 1.5, 6.0, length));
    Mix(beam, Tone(rate, length, Wave::Saw, 110.7), 0.0, 0.7);
    Filter(beam, Pass::Band, Wobble(1300.0, 300.0, 3.0, length), 2.0);
    Mix(beam, Tone(rate, length, Wave::Sine, Wobble(2650.0, 40.0, 7.0, length)), 0.0, 0.25);
    Mix(beam, Filter(Crackle(rate, length, 300.0, 5000.0, 61), Pass::High, 3000.0), 0.0, 0.3);
    return Looped(beam, loop, fade);
}

// One stroke of a hand saw: each tooth rasps in turn, faster in the middle of the stroke, over the blade's ring.
Sound SawStroke(double seconds, double hz, std::uint64_t seed) {
    const Curve teeth({{0.0, 60.0}, {seconds * 0.4, 190.0}, {seconds, 90.0}});
    Sound stroke = Modulate(Whoosh(rate, seconds, hz, 1.0, seed, 1.2), Pulses(rate, seconds, teeth, 6.0));
    Mix(stroke, Whoosh(rate, seconds, hz * 2.1, 1.0, seed + 1, 6.0), 0.0, 0.15);
    return Shape(stroke, {{0.0, 0.0}, {0.1, 1.0}, {seconds - 0.15, 0.9}, {seconds, 0.0}});
}

// The saw, a loop: a push and a pull, each fading in and out, so the loop joins in the quiet between them.
Sound Saw() {
    Sound saw(rate, 1.2);
    Mix(saw, SawStroke(0.58, 1900.0, 71), 0.0);
    Mix(saw, SawStroke(0.58, 1500.0, 73), 0.6, 0.85);
    return saw;
}

// The power saw, a loop: a buzzing motor and the blade grinding as it swings to and fro.
Sound ElecSaw() {
    constexpr double loop = 1.0, fade = 0.08, length = loop + fade;
    Sound motor = Tone(rate, length, Wave::Saw, Wobble(150.0, 2.0, 4.0, length));
    Drive(Filter(motor, Pass::Low, 1400.0, 1.2), 2.5);
    Sound grind = Whoosh(rate, length, Wobble(3200.0, 900.0, 22.0, length), Wobble(0.6, 0.4, 22.0, length), 81, 1.2);
    Mix(motor, grind, 0.0, 0.9);
    Mix(motor, Tone(rate, length, Wave::Sine, 2250.0), 0.0, 0.08);
    return Looped(motor, loop, fade);
}

const RegisterSounds registered{{
    {"S_Knife", "sounds/blades.cpp", Knife},
    {"S_Open", "sounds/blades.cpp", Open, -18.0, true},
    {"S_Lazer", "sounds/blades.cpp", Lazer, -18.0, true},
    {"S_Saw", "sounds/blades.cpp", Saw, -17.0, true},
    {"S_ElecSaw", "sounds/blades.cpp", ElecSaw, -18.0, true},
}};

}  // namespace
}  // namespace art::sound
