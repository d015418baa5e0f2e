/*
 * Renders each sound sample by sample from running phases counted in turns, 0 to 1, which become
 * radians only inside a sine. Tone shapes its phase through WaveAt, which calls PolyBlep for saw
 * and square, while Fm runs two phases side by side. Struck sums decaying sines and Noise draws
 * from a generator seeded by its caller. Phases and generators live for one call.
 */
#include "art/sound/oscillator.h"

#include <algorithm>
#include <cmath>

#include "art/sound/random.h"

namespace art::sound {
namespace {

constexpr double tau = 2.0 * M_PI;

// Smooths the jump of a saw or square where the phase wraps, which keeps its high harmonics from folding back.
double PolyBlep(double phase, double step) {
    // Within one step after the wrap the correction climbs from -1 to 0, and within one step
    // before it from 0 to 1. At phase 0 a saw gives -1 - (-1) = 0, the middle of its jump.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double WaveAt(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine: return std::sin(tau * phase);
        // Starts at its lowest point: phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1.
        case Wave::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, step);
        case Wave::Square: {
            // A square also jumps down at half a turn, so the same correction is applied there
            // with the opposite sign, on a phase shifted by a half.
            const double half = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(half, step);
        }
    }
    return 0.0;
}

}  // namespace

Sound Tone(int rate, double seconds, Wave wave, const Curve& hz) {
    Sound sound(rate, seconds);
    double phase = 0.0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // Half a turn a sample is the highest pitch the rate can carry; up to there the two ranges
        // in PolyBlep don't overlap.
        const double step = std::clamp(hz(sound.Time(i)) / rate, 0.0, 0.5);
        sound.samples[i] = static_cast<float>(WaveAt(wave, phase, std::max(step, 1e-9)));
        // Adding up steps, rather than multiplying time by pitch, keeps the wave unbroken while
        // the pitch glides.
        phase = std::fmod(phase + step, 1.0);
    }
    return sound;
}

Sound Noise(int rate, double seconds, std::uint64_t seed) {
    Sound sound(rate, seconds);
    Random random(seed);
    for (float& sample : sound.samples) sample = static_cast<float>(random.Bipolar());
    return sound;
}

Sound Fm(int rate, double seconds, const Curve& hz, double ratio, const Curve& index) {
    Sound sound(rate, seconds);
    double carrier = 0.0, modulator = 0.0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double t = sound.Time(i), step = hz(t) / rate;
        sound.samples[i] = static_cast<float>(std::sin(tau * carrier + index(t) * std::sin(tau * modulator)));
        carrier = std::fmod(carrier + step, 1.0);
        // Wrapped separately from the carrier: with a ratio such as 2.01, a phase derived from the
        // wrapped carrier would jump at each of its turns.
        modulator = std::fmod(modulator + step * ratio, 1.0);
    }
    return sound;
}

Sound Struck(int rate, double hz, const std::vector<Partial>& partials, double attack) {
    double longest = 0.0;
    for (const Partial& partial : partials) longest = std::max(longest, partial.decay);
    Sound sound(rate, attack + longest);
    for (const Partial& partial : partials) {
        const double frequency = hz * partial.ratio;
        // At 22050 Hz, a partial at 11025 Hz or more would fold back as a wrong, lower pitch.
        if (frequency >= rate / 2.0) continue;
        // A fixed pitch that loses the same share of its loudness every sample; the sine is a point turning round
        // a circle by the same angle every sample, which is cheaper than asking for each sine afresh.
        const double fall = std::pow(10.0, -3.0 / (partial.decay * rate));
        const double turnCos = std::cos(tau * frequency / rate), turnSin = std::sin(tau * frequency / rate);
        // Starting at angle zero makes the first sample silent, so the strike has no click of its
        // own.
        double x = 1.0, y = 0.0, gain = partial.gain;
        for (std::size_t i = 0; i < sound.samples.size() && gain > 1e-5; ++i) {
            const double rise = std::min(1.0, sound.Time(i) / attack);
            sound.samples[i] += static_cast<float>(gain * rise * y);
            const double turned = x * turnCos - y * turnSin;
            y = x * turnSin + y * turnCos;
            x = turned;
            // A decay of 0.06 s at 22050 Hz is 1323 samples, after which the gain is a thousandth
            // of its start, 60 dB down.
            gain *= fall;
        }
    }
    return sound;
}

}  // namespace art::sound
