// The instruments that work bone and tissue by hand: drill, hammer, forceps, spray and the stitch.
#include "art/sound/filter.h"
#include "art/sound/gestures.h"
#include "art/sound/oscillator.h"
#include "art/sound/register.h"

namespace art::sound {
namespace {

constexpr int rate = 22050;
constexpr int bright = 32000;

// The power drill, a loop: a high smooth motor whine with its gears purring underneath.
Sound Drill() {
    constexpr double loop = 1.0, fade = 0.08, length = loop + fade;
    Sound drill = Fm(rate, length, Wobble(720.0, 5.0, 9.0, length), 2.0, 1.2);
    Mix(drill, Tone(rate, length, Wave::Saw, Wobble(360.0, 2.5, 9.0, length)), 0.0, 0.3);
    Filter(drill, Pass::Low, 4500.0);
    Mix(drill, Whoosh(rate, length, 5200.0, Wobble(0.5, 0.2, 37.0, length), 91, 2.0), 0.0, 0.5);
    return Looped(drill, loop, fade);
}

// The bone hammer striking: a firm knock of bone with the short ring of the steel head.
Sound Hammer() {
    Sound hammer = Thump(rate, 260.0, 140.0, 0.16);
    Mix(hammer, Whoosh(rate, 0.03, 1800.0, Curve::Strike(0.0005, 0.03), 101, 1.0), 0.0, 0.9);
    Mix(hammer, Struck(rate, 1850.0, {{1.0, 1.0, 0.16}, {2.6, 0.5, 0.08}}), 0.0, 0.18);
    return hammer;
}

// A small piece of steel set down in a steel tray: a clink and two little bounces.
Sound Drop() {
    const std::vector<Partial> tray{{1.0, 1.0, 0.35}, {2.76, 0.5, 0.22}, {5.4, 0.3, 0.12}, {8.9, 0.15, 0.06}};
    Sound drop(bright, 0.0);
    Mix(drop, Struck(bright, 2150.0, tray), 0.0, 1.0);
    Mix(drop, Struck(bright, 2210.0, tray), 0.09, 0.4);
    Mix(drop, Struck(bright, 2180.0, tray), 0.145, 0.15);
    return drop;
}

// The spray: a short puff as the valve opens, then an even hiss.
Sound Spray() {
    Sound spray = Whoosh(bright, 0.9, 6500.0, {{0.0, 0.0}, {0.02, 1.0}, {0.06, 0.7}, {0.6, 0.6}, {0.9, 0.0}}, 111, 0.5);
    Mix(spray, Filter(Whoosh(bright, 0.9, 3000.0, Curve::Swell(0.02, 0.6, 0.25), 112, 0.7), Pass::High, 2500.0), 0.0,
        0.5);
    return spray;
}

// A stitch pulled tight: a small soft squelch and a plop.
Sound DropMeat() {
    Sound squelch = Whoosh(rate, 0.16, Curve::Glide(1300.0, 350.0, 0.14), Curve::Strike(0.01, 0.16), 121, 3.0);
    Mix(squelch, Thump(rate, 380.0, 150.0, 0.12), 0.03, 0.6);
    return Filter(squelch, Pass::Low, 2500.0);
}

const RegisterSounds registered{{
    {"S_Drill", "sounds/bones.cpp", Drill, -19.0, true},
    {"S_Hammer", "sounds/bones.cpp", Hammer},
    {"S_Drop", "sounds/bones.cpp", Drop},
    {"S_Spray", "sounds/bones.cpp", Spray, -18.0},
    {"S_DropMeat", "sounds/bones.cpp", DropMeat},
}};

}  // namespace
}  // namespace art::sound
