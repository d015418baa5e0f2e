/*
 * Builds short effects by making a tone, noise or clicks, then filtering or shaping them with
 * curves. The random ones take a seed from the caller.
 */
#include "art/sound/gestures.h"

#include <cmath>
#include <vector>

#include "art/sound/filter.h"
#include "art/sound/oscillator.h"
#include "art/sound/random.h"

namespace art::sound {

Sound Whoosh(int rate, double seconds, const Curve& hz, const Curve& gain, std::uint64_t seed, double resonance) {
    Sound noise = Noise(rate, seconds, seed);
    Filter(noise, Pass::Band, hz, resonance);
    return Shape(noise, gain);
}

Sound Thump(int rate, double from, double to, double decay) {
    // The pitch arrives after 40% of the decay and holds, so the tail has a steady note.
    Sound thump = Tone(rate, decay, Wave::Sine, Curve::Glide(from, to, decay * 0.4));
    return Shape(thump, Curve::Strike(0.002, decay));
}

Sound Beep(int rate, double hz, double seconds) {
    Sound beep = Tone(rate, seconds, Wave::Sine, hz);
    // The three parts add up to `seconds`, which must be at least 0.024 or the hold turns negative
    // and the points run backwards.
    return Shape(beep, Curve::Swell(0.004, seconds - 0.024, 0.02));
}

Sound Crackle(int rate, double seconds, double perSecond, double hz, std::uint64_t seed, double regularity) {
    Sound clicks(rate, seconds);
    Random random(seed);
    const double mean = 1.0 / perSecond;
    for (double t = random.Uniform() * mean; t < seconds;) {
        const double sign = random.Uniform() < 0.5 ? -1.0 : 1.0;
        clicks.samples[clicks.Index(t) % clicks.samples.size()] += static_cast<float>(sign * random.Uniform(0.4, 1.0));
        // Exponential waits make the clicks independent of each other; the floor keeps the
        // logarithm finite and a wait under 14 means.
        const double wait = -std::log(std::max(random.Uniform(), 1e-6)) * mean;
        // With 20 clicks a second, `regularity` 1 still spaces them 0.045 to 0.055 s apart.
        t += regularity * mean * random.Uniform(0.9, 1.1) + (1.0 - regularity) * wait;
    }
    return Amplify(Filter(clicks, Pass::Band, hz, 2.0), 4.0);
}

Sound Pulses(int rate, double seconds, const Curve& hz, double sharpness) {
    Sound pulses = Tone(rate, seconds, Wave::Sine, hz);
    // With `sharpness` 8 the sine's zero crossing falls to 0.5^8, about 0.004, leaving only the
    // crest.
    for (float& sample : pulses.samples) sample = static_cast<float>(std::pow(0.5 + 0.5 * sample, sharpness));
    return pulses;
}

Curve Wobble(double centre, double depth, double hz, double seconds) {
    std::vector<Curve::Point> points;
    // Sixteen points a cycle let straight joins pass for a sine.
    const double step = 1.0 / (hz * 16.0);
    for (double t = 0.0; t <= seconds + step; t += step)
        points.push_back({t, centre + depth * std::sin(2.0 * M_PI * hz * t)});
    return Curve(std::move(points));
}

}  // namespace art::sound
