// Sources: tones, noise, two-operator FM and sums of ringing partials.
#pragma once

#include <cstdint>
#include <vector>

#include "art/sound/curve.h"
#include "art/sound/sound.h"

namespace art::sound {

enum class Wave { Sine, Triangle, Saw, Square };

// A tone whose pitch follows `hz`; saw and square are band-limited.
Sound Tone(int rate, double seconds, Wave wave, const Curve& hz);
// White noise, -1 to 1.
Sound Noise(int rate, double seconds, std::uint64_t seed);
// A sine carrier whose phase a sine at `ratio` times its pitch moves by `index` radians: bells, keys, buzz.
Sound Fm(int rate, double seconds, const Curve& hz, double ratio, const Curve& index);

// One ringing mode of a struck object: its pitch as a multiple of the fundamental, loudness, and 60 dB fall time.
struct Partial {
    double ratio;
    double gain;
    double decay;
};
// A struck object: each partial rings from the strike at its own rate. Metal, glass, wood, coins.
Sound Struck(int rate, double hz, const std::vector<Partial>& partials, double attack = 0.001);

}  // namespace art::sound
