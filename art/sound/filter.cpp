/*
 * Runs recursive filters and a tanh shaper over the samples in place. The filters' memory starts
 * at zero on every call, so a sound filtered in pieces differs from one filtered whole. The
 * two-pole filter reads its cut-off curve at each sample's time.
 */
#include "art/sound/filter.h"

#include <algorithm>
#include <cmath>

namespace art::sound {

Sound& Filter(Sound& sound, Pass pass, const Curve& hz, double resonance) {
    // The trapezoidal state-variable form stays stable and clean however fast the cut-off moves.
    double low = 0.0, band = 0.0, cutoff = -1.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    const double k = 1.0 / std::max(resonance, 0.05);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // Staying under half the rate keeps the tangent finite and positive: at 48000 Hz the
        // cut-off stops at 21600.
        const double now = std::clamp(hz(sound.Time(i)), 10.0, sound.rate * 0.45);
        if (now != cutoff) {
            cutoff = now;
            const double g = std::tan(M_PI * cutoff / sound.rate);
            a1 = 1.0 / (1.0 + g * (g + k));
            a2 = g * a1;
            a3 = g * a2;
        }
        const double input = sound.samples[i];
        const double v3 = input - low;
        const double v1 = a1 * band + a2 * v3;
        const double v2 = low + a2 * band + a3 * v3;
        band = 2.0 * v1 - band;
        low = 2.0 * v2 - low;
        // The band output has a gain of `resonance` at the cut-off, so 2.0 doubles a tone there.
        const double out = pass == Pass::Low ? v2 : pass == Pass::Band ? v1 : input - k * v1 - v2;
        sound.samples[i] = static_cast<float>(out);
    }
    return sound;
}

Sound& RemoveRumble(Sound& sound, double hz) {
    const double a = std::exp(-2.0 * M_PI * hz / sound.rate);
    double previousIn = 0.0, previousOut = 0.0;
    for (float& sample : sound.samples) {
        const double out = sample - previousIn + a * previousOut;
        previousIn = sample;
        previousOut = out;
        sample = static_cast<float>(out);
    }
    return sound;
}

Sound& Drive(Sound& sound, double drive) {
    // Dividing by tanh(drive) maps an input of 1 back to 1; `drive` must not be 0.
    const double norm = 1.0 / std::tanh(drive);
    for (float& sample : sound.samples) sample = static_cast<float>(std::tanh(drive * sample) * norm);
    return sound;
}

}  // namespace art::sound
