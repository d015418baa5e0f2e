// A mono sound in floating point, -1 to 1 at full scale, and the ways to put sounds together.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "art/sound/curve.h"

namespace art::sound {

struct Sound {
    int rate = 22050;
    std::vector<float> samples;

    Sound() = default;
    Sound(int sampleRate, double seconds);  // silence

    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
    std::size_t Index(double seconds) const;
    double Time(std::size_t index) const { return static_cast<double>(index) / rate; }
};

// Multiplies every sample by the curve's value at its time: envelopes, tremolo, fades.
Sound& Shape(Sound& sound, const Curve& gain);
Sound& Amplify(Sound& sound, double gain);
// The same for a sound just made, so that steps can be written inside one another.
inline Sound Shape(Sound&& sound, const Curve& gain) { return std::move(Shape(sound, gain)); }
inline Sound Amplify(Sound&& sound, double gain) { return std::move(Amplify(sound, gain)); }
// Adds `part` times `gain` into `into` from `at` seconds on, lengthening `into` where needed.
void Mix(Sound& into, const Sound& part, double at = 0.0, double gain = 1.0);
// The same for a loop: what runs past its end comes round again at its start.
void MixAround(Sound& loop, const Sound& part, double at, double gain = 1.0);
// Sample-by-sample product, for ring modulation and gating; the result has the length of `sound`.
Sound& Modulate(Sound& sound, const Sound& by);
inline Sound Modulate(Sound&& sound, const Sound& by) { return std::move(Modulate(sound, by)); }

// Makes a loop of `seconds` from a sound rendered longer: the part beyond the loop's end is crossfaded into its
// start, so the end runs on into the start without a seam.
Sound Looped(Sound sound, double seconds, double crossfade);

}  // namespace art::sound
