/*
 * Stores samples and combines sounds, turning times into sample positions by rounding. Mix
 * lengthens its target, while MixAround keeps the length and wraps. Nothing here converts sample
 * rates, so sounds being combined must share one. The functions that return a reference change
 * their argument in place, so calls can be chained.
 */
#include "art/sound/sound.h"

#include <algorithm>
#include <cmath>

namespace art::sound {

Sound::Sound(int sampleRate, double seconds)
    : rate(sampleRate), samples(static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate))) {}

// Rounds as the constructor does, so a sound made with some length ends exactly at that index.
// Negative times count as zero.
std::size_t Sound::Index(double seconds) const {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate));
}

Sound& Shape(Sound& sound, const Curve& gain) {
    for (std::size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= static_cast<float>(gain(sound.Time(i)));
    return sound;
}

Sound& Amplify(Sound& sound, double gain) {
    for (float& sample : sound.samples) sample *= static_cast<float>(gain);
    return sound;
}

void Mix(Sound& into, const Sound& part, double at, double gain) {
    const std::size_t start = into.Index(at);
    if (into.samples.size() < start + part.samples.size()) into.samples.resize(start + part.samples.size());
    for (std::size_t i = 0; i < part.samples.size(); ++i)
        into.samples[start + i] += static_cast<float>(gain) * part.samples[i];
}

void MixAround(Sound& loop, const Sound& part, double at, double gain) {
    const std::size_t length = loop.samples.size();
    if (length == 0) return;
    // A start beyond the end wraps as well: 2.5 s in a 2 s loop lands at 0.5 s. A part longer than
    // the loop goes round several times, adding onto itself.
    const std::size_t start = loop.Index(at) % length;
    for (std::size_t i = 0; i < part.samples.size(); ++i)
        loop.samples[(start + i) % length] += static_cast<float>(gain) * part.samples[i];
}

Sound& Modulate(Sound& sound, const Sound& by) {
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] *= i < by.samples.size() ? by.samples[i] : 0.0f;
    return sound;
}

Sound Looped(Sound sound, double seconds, double crossfade) {
    const std::size_t length = sound.Index(seconds);
    // The inner minimum keeps the unsigned subtraction from wrapping when the sound is shorter
    // than the loop; the fade is then zero. A 2.15 s sound cut to 2 s leaves 0.15 s to fade with.
    const std::size_t fade =
        std::min(sound.Index(crossfade), sound.samples.size() - std::min(length, sound.samples.size()));
    for (std::size_t i = 0; i < fade; ++i) {
        // Equal-power fades: the two sides are mostly unrelated noise and partials.
        const double f = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
        const double in = std::sin(f * M_PI / 2.0), out = std::cos(f * M_PI / 2.0);
        // The first sample is almost wholly the one at `length`, which naturally follows the
        // loop's last sample, so the jump back is smooth.
        sound.samples[i] = static_cast<float>(sound.samples[i] * in + sound.samples[length + i] * out);
    }
    sound.samples.resize(length);
    return sound;
}

}  // namespace art::sound
