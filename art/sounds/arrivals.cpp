// The scenes where a patient arrives: the ambulance, the battlefield, the elevator and the CT room.
#include "art/sound/filter.h"
#include "art/sound/gestures.h"
#include "art/sound/oscillator.h"
#include "art/sound/register.h"
#include "art/sound/reverb.h"

namespace art::sound {
namespace {

constexpr int rate = 22050;

// The ambulance's back doors: the latch clacks open, the doors swing wide on their hinges and knock on their stops.
Sound Door() {
    Sound door = Struck(rate, 1350.0, {{1.0, 1.0, 0.06}, {2.3, 0.6, 0.04}});
    Mix(door, Whoosh(rate, 0.04, 2500.0, Curve::Strike(0.001, 0.04), 161, 1.0), 0.0, 0.8);
    Mix(door, Whoosh(rate, 0.5, Curve::Glide(300.0, 700.0, 0.4), Curve::Swell(0.2, 0.05, 0.25), 162, 1.2), 0.1, 0.6);
    Mix(door, Thump(rate, 120.0, 70.0, 0.25), 0.6, 0.9);
    Mix(door, Whoosh(rate, 0.05, 900.0, Curve::Strike(0.001, 0.05), 163, 1.0), 0.6, 0.5);
    return Reverberate(door, {.size = 0.2, .wet = 0.12});
}

// An explosion far enough away: a deep thud, a rush of air that darkens as it rolls off, and falling debris.
Sound Boom() {
    Sound boom = Thump(rate, 75.0, 28.0, 1.4);
    const Curve darkening({{0.0, 3500.0}, {0.15, 900.0}, {1.6, 150.0}}, Curve::Join::Exponential);
    Mix(boom, Filter(Shape(Noise(rate, 1.8, 171), Curve::Strike(0.004, 1.8)), Pass::Low, darkening, 0.8), 0.0, 1.4);
    Mix(boom, Filter(Shape(Noise(rate, 0.3, 173), Curve::Strike(0.001, 0.3)), Pass::Band, 700.0, 0.7), 0.0, 1.2);
    Mix(boom, Shape(Crackle(rate, 1.2, 60.0, 2500.0, 172), Curve::Strike(0.2, 1.0)), 0.05, 0.25);
    Drive(boom, 1.5);
    return Reverberate(boom, {.size = 0.85, .damping = 0.6, .wet = 0.25});
}

// The engine, a loop: a low idle thrum with its firing pulse.
Sound Car() {
    constexpr double loop = 2.0, fade = 0.15, length = loop + fade;
    Sound engine = Tone(rate, length, Wave::Saw, Wobble(52.0, 0.8, 0.5, length));
    Mix(engine, Tone(rate, length, Wave::Square, 26.0), 0.0, 0.2);
    Filter(engine, Pass::Low, 450.0, 1.1);
    Amplify(engine, 0.5);
    Mix(engine, Whoosh(rate, length, 220.0, 1.0, 181, 0.7), 0.0, 0.4);
    Mix(engine, Modulate(Whoosh(rate, length, 700.0, 1.0, 182, 1.0), Pulses(rate, length, 26.0, 3.0)), 0.0, 0.6);
    Shape(engine, Wobble(0.8, 0.2, 26.0, length));
    // Below 80 Hz it would only shake a phone's speaker.
    return Looped(Filter(Drive(engine, 1.6), Pass::High, 80.0), loop, fade);
}

// Braking hard: the tyres' squeal sinking as the ambulance slows, then the hiss of its air brakes. The game starts
// the clip 0.2 s in, where the squeal begins.
Sound Brake() {
    Sound brake = Whoosh(rate, 1.3, 250.0, Curve::Swell(0.2, 0.7, 0.4), 191, 0.6);
    const Curve pitch({{0.2, 1250.0}, {0.6, 1180.0}, {1.2, 1000.0}}, Curve::Join::Exponential);
    Sound squeal = Fm(rate, 1.25, pitch, 2.01, Wobble(0.6, 0.35, 13.0, 1.25));
    Shape(squeal, {{0.0, 0.0}, {0.2, 0.0}, {0.26, 1.0}, {1.05, 0.7}, {1.25, 0.0}});
    Mix(brake, squeal, 0.0, 0.45);
    Mix(brake, Whoosh(rate, 0.5, 4200.0, {{0.0, 0.0}, {0.02, 1.0}, {0.5, 0.0}}, 192, 0.8), 1.2, 0.9);
    return brake;
}

// The CT scanner starting: two soft beeps, then its ring spinning up.
Sound CTStart() {
    Sound start(rate, 0.0);
    Mix(start, Beep(rate, 880.0, 0.12), 0.0, 0.3);
    Mix(start, Beep(rate, 1320.0, 0.14), 0.18, 0.3);
    Sound spin = Tone(rate, 1.3, Wave::Saw, Curve::Glide(40.0, 170.0, 1.2));
    Filter(spin, Pass::Low, Curve::Glide(200.0, 900.0, 1.2));
    Mix(spin, Whoosh(rate, 1.3, Curve::Glide(300.0, 1500.0, 1.2), 1.0, 201, 1.5), 0.0, 0.5);
    Mix(start, Shape(spin, {{0.0, 0.0}, {1.0, 1.0}, {1.3, 0.0}}), 0.35, 0.8);
    return start;
}

// The CT scanner running, a loop: the hum of its spinning ring with a soft whoosh each turn.
Sound CTMachine() {
    constexpr double loop = 2.0, fade = 0.15, length = loop + fade;
    Sound machine = Tone(rate, length, Wave::Saw, 170.0);
    Filter(machine, Pass::Low, 900.0);
    Mix(machine, Tone(rate, length, Wave::Sine, 85.0), 0.0, 0.5);
    Mix(machine, Whoosh(rate, length, Wobble(1100.0, 400.0, 2.0, length), Wobble(0.6, 0.4, 2.0, length), 211, 1.3));
    return Looped(machine, loop, fade);
}

// The elevator: its bell, then the doors rumbling open. The game stops it after 1.8 s.
Sound Elevator() {
    Sound elevator = Struck(rate, 1318.5, {{1.0, 1.0, 1.5}, {2.0, 0.25, 0.8}, {3.0, 0.1, 0.4}});
    Amplify(elevator, 0.5);
    Sound doors = Whoosh(rate, 1.4, 180.0, Curve::Swell(0.25, 0.85, 0.3), 221, 0.7);
    Mix(doors, Crackle(rate, 1.4, 25.0, 600.0, 222, 0.6), 0.0, 0.2);
    Mix(elevator, Shape(doors, Curve::Swell(0.25, 0.85, 0.3)), 0.35, 0.8);
    elevator.samples.resize(elevator.Index(1.8));
    return Shape(elevator, {{0.0, 1.0}, {1.65, 1.0}, {1.8, 0.0}});
}

// Dust and sand settling: grains pattering over a soft rush.
Sound Dust() {
    Sound dust = Crackle(rate, 1.6, 500.0, 3000.0, 231);
    Mix(dust, Crackle(rate, 1.6, 150.0, 1200.0, 232), 0.0, 0.7);
    Mix(dust, Whoosh(rate, 1.6, Curve::Glide(1600.0, 500.0, 1.6), 1.0, 233, 0.6), 0.0, 0.6);
    return Shape(dust, {{0.0, 0.0}, {0.25, 1.0}, {0.7, 0.8}, {1.6, 0.0}});
}

const RegisterSounds registered{{
    {"S_Door", "sounds/arrivals.cpp", Door},
    {"S_Boom", "sounds/arrivals.cpp", Boom, -14.0},
    {"S_Car", "sounds/arrivals.cpp", Car, -16.0, true},
    {"S_Brake", "sounds/arrivals.cpp", Brake},
    {"S_CTStart", "sounds/arrivals.cpp", CTStart},
    {"S_CTMachine", "sounds/arrivals.cpp", CTMachine, -19.0, true},
    {"S_Elevator", "sounds/arrivals.cpp", Elevator},
    {"S_Dust", "sounds/arrivals.cpp", Dust, -17.0},
}};

}  // namespace
}  // namespace art::sound
