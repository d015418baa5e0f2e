// Building blocks that most sound effects share.
#pragma once

#include <cstdint>

#include "art/sound/curve.h"
#include "art/sound/sound.h"

namespace art::sound {

// Noise through a band-pass that follows `hz`, shaped by `gain`: air, paper, sand, hiss.
Sound Whoosh(int rate, double seconds, const Curve& hz, const Curve& gain, std::uint64_t seed, double resonance = 1.0);
// A sine falling in pitch from `from` to `to` as it dies over `decay`: a knock, a drum, a heartbeat.
Sound Thump(int rate, double from, double to, double decay);
// A plain electronic beep with soft edges.
Sound Beep(int rate, double hz, double seconds);
// Little clicks ringing at `hz`, `perSecond` of them: at random when `regularity` is 0, as a clock when it is 1.
// Zips, crackle, grains of sand, teeth of a saw.
Sound Crackle(int rate, double seconds, double perSecond, double hz, std::uint64_t seed, double regularity = 0.0);
// Narrow positive pulses at `hz`, 0 to 1; the higher `sharpness`, the narrower. Saw teeth, engine strokes.
Sound Pulses(int rate, double seconds, const Curve& hz, double sharpness);
// A value swinging round `centre` by `depth` at `hz`, for vibrato, wobble and tremolo.
Curve Wobble(double centre, double depth, double hz, double seconds);

}  // namespace art::sound
