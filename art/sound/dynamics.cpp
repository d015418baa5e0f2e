#include "art/sound/dynamics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/sound/filter.h"

namespace art::sound {
namespace {

constexpr double peakCeiling = -1.0;

// The gain that keeps every sample under `ceiling`: it falls over the look-ahead before a peak (so no click) and
// climbs back over the release.
std::vector<float> LimiterGain(const std::vector<float>& samples, int rate, double ceiling) {
    const float limit = static_cast<float>(Amplitude(ceiling));
    const std::size_t ahead = static_cast<std::size_t>(rate * 0.004);
    const float release = static_cast<float>(1.0 - std::exp(-1.0 / (rate * 0.08)));
    std::vector<float> gain(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        gain[i] = std::min(1.0f, limit / std::max(std::abs(samples[i]), 1e-9f));
    float held = 1.0f;
    for (float& g : gain) held = g = std::min(g, held + (1.0f - held) * release);
    const float step = 1.0f / static_cast<float>(ahead);
    for (std::size_t i = gain.size(); i-- > 1;) gain[i - 1] = std::min(gain[i - 1], gain[i] + step);
    return gain;
}

// The mean power of the loudest 300 ms.
double LoudestPower(const Sound& sound) {
    const std::size_t window = sound.Index(0.3);
    double sum = 0.0, loudest = 0.0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
        if (i >= window) sum -= static_cast<double>(sound.samples[i - window]) * sound.samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return std::max(loudest, 0.0) / static_cast<double>(window);
}

// Cuts a one-shot's tail once it has fallen below hearing, with a short fade so the cut is not heard either.
void TrimTail(Sound& sound) {
    const float quiet = static_cast<float>(Amplitude(-66.0));
    std::size_t end = sound.samples.size();
    while (end > 0 && std::abs(sound.samples[end - 1]) < quiet) --end;
    end = std::min(sound.samples.size(), end + sound.Index(0.01));
    sound.samples.resize(end);
    const std::size_t fade = std::min(end, sound.Index(0.01));
    for (std::size_t i = 0; i < fade; ++i)
        sound.samples[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

double Decibels(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }
double Amplitude(double decibels) { return std::pow(10.0, decibels / 20.0); }

double Loudness(const Sound& sound) {
    Sound heard = sound;
    Filter(heard, Pass::High, 150.0, 0.5);
    return Decibels(std::sqrt(LoudestPower(heard)));
}

Sound& Limit(Sound& sound, double ceiling) {
    const std::vector<float> gain = LimiterGain(sound.samples, sound.rate, ceiling);
    for (std::size_t i = 0; i < gain.size(); ++i) sound.samples[i] *= gain[i];
    return sound;
}

Sound& LimitLoop(Sound& loop, double ceiling) {
    // Three rounds side by side; the middle one has the gain of a loop that has been playing for a while.
    const std::size_t length = loop.samples.size();
    std::vector<float> rounds;
    for (int round = 0; round < 3; ++round) rounds.insert(rounds.end(), loop.samples.begin(), loop.samples.end());
    const std::vector<float> gain = LimiterGain(rounds, loop.rate, ceiling);
    for (std::size_t i = 0; i < length; ++i) loop.samples[i] *= gain[length + i];
    return loop;
}

Sound& Master(Sound& sound, double loudness, bool loops) {
    if (loops) {
        // A step at the seam of a loop would stay there, so rumble is taken out round the seam too.
        Sound twice = sound;
        twice.samples.insert(twice.samples.end(), sound.samples.begin(), sound.samples.end());
        RemoveRumble(twice);
        std::copy(twice.samples.begin() + static_cast<long>(sound.samples.size()), twice.samples.end(),
                  sound.samples.begin());
    } else {
        RemoveRumble(sound);
    }
    Amplify(sound, Amplitude(loudness - Loudness(sound)));
    if (loops) return LimitLoop(sound, peakCeiling);
    Limit(sound, peakCeiling);
    TrimTail(sound);
    return sound;
}

}  // namespace art::sound
