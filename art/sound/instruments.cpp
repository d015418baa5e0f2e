/*
 * Renders single notes from a pitch, a held length and a velocity. The usual path is a tone,
 * struck partials or noise, with quieter layers added, then filters and envelopes, and velocity as
 * a gain at the end. Pitched notes that are held run past `seconds` to leave room for their
 * release. The percussion has fixed lengths, and there pitch and length at most choose the noise.
 */
#include "art/sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/sound/filter.h"
#include "art/sound/gestures.h"
#include "art/sound/oscillator.h"
#include "art/sound/random.h"

namespace art::sound {
namespace {

// The noise in a note follows from the note alone, so equal strokes sound alike, as from a sampled kit, and every
// bake gives the same bytes.
std::uint64_t Seed(double hz, double seconds, double velocity) {
    // Pitch in thousandths fills the low 20 bits up to about 1048 Hz, and above that it overlaps
    // the length, which is harmless in a seed. Fractions are cut off, so velocities 0.5001 and
    // 0.5004 give the same noise.
    return static_cast<std::uint64_t>(hz * 1000.0) ^ (static_cast<std::uint64_t>(seconds * 1e6) << 20) ^
           (static_cast<std::uint64_t>(velocity * 1e3) << 44);
}

// A held note: up in `attack`, steady for the held length, then down over `release`.
Curve Held(double attack, double seconds, double release) {
    // A note shorter than its attack still rises fully and then releases at once. With an attack
    // of 0 the curve starts at full gain, because the later of two points at time 0 counts.
    return Curve::Swell(attack, std::max(0.0, seconds - attack), release);
}

Sound& Add(Sound& into, Sound part, double gain) {
    Mix(into, part, 0.0, gain);
    return into;
}

}  // namespace

Sound Marimba(int rate, double hz, double seconds, double velocity) {
    // Low bars ring longer: 440 Hz gives about 0.62 s, and below about 114 Hz the cap of 1.4 s
    // holds. The held length does not matter here beyond the seed.
    const double ring = std::min(1.4, 0.35 + 120.0 / hz);
    Sound note = Struck(rate, hz, {{1.0, 1.0, ring}, {3.93, 0.18, ring * 0.25}, {9.2, 0.05, 0.04}}, 0.002);
    Sound mallet = Noise(rate, 0.012, Seed(hz, seconds, velocity));
    Filter(Shape(mallet, Curve::Strike(0.0005, 0.012)), Pass::Band, hz * 4.0, 1.5);
    return Amplify(Add(note, mallet, 0.4), velocity);
}

Sound Bell(int rate, double hz, double seconds, double velocity) {
    // A glockenspiel bar's own overtones, and a light metallic tick where the mallet lands.
    const double ring = std::clamp(seconds + 0.6, 0.8, 1.8);
    Sound note = Struck(rate, hz, {{1.0, 1.0, ring}, {2.76, 0.25, ring * 0.4}, {5.4, 0.12, ring * 0.2}});
    Sound tick = Fm(rate, 0.03, hz * 4.0, 1.41, 1.5);
    Add(note, Shape(tick, Curve::Strike(0.0005, 0.03)), 0.15);
    return Amplify(note, velocity * 0.8);
}

Sound Keys(int rate, double hz, double seconds, double velocity) {
    const double length = seconds + 0.3;
    // Velocity also sets the starting depth of the modulation, so hard strokes differ in tone as
    // well as in level.
    Sound note = Fm(rate, length, hz, 1.0, Curve({{0.0, 1.3 * velocity}, {0.6, 0.25}}, Curve::Join::Exponential));
    Sound tine = Fm(rate, 0.15, hz * 4.0, 3.0, 0.8);
    Shape(tine, Curve::Strike(0.0005, 0.12));
    Add(note, tine, 0.08);
    Shape(note, Curve::Strike(0.003, 2.8));
    // The two envelopes multiply: the first is the natural decay, about 21 dB a second, and this
    // one lets go at `seconds`. It is silent 0.25 s later, inside the 0.3 s of extra length.
    Shape(note, Held(0.0, seconds, 0.25));
    return Amplify(note, velocity);
}

Sound Pluck(int rate, double hz, double seconds, double velocity) {
    // A string: a burst of noise runs round a delay one period long, a little duller every time. The averaging that
    // dulls it delays it by half a sample, which the read position makes up.
    Sound note(rate, seconds + 0.25);
    // At 48000 Hz a 440 Hz note has a period of 109.09 samples, so the delay is 108.59 and the
    // line holds 112 values.
    const double delay = rate / hz - 0.5;
    std::vector<double> line(static_cast<std::size_t>(delay) + 4);
    Random random(Seed(hz, seconds, velocity));
    double smooth = 0.0;
    // A running average takes the edge off the noise before it enters the string.
    for (double& value : line) value = smooth += 0.5 * (random.Bipolar() - smooth);
    double previous = 0.0;
    for (std::size_t i = 0; i < note.samples.size(); ++i) {
        const std::size_t write = i % line.size();
        // Adding the line's size keeps the position positive before it is truncated. In the 440 Hz
        // example it lies 3.41 past `write`, on values not yet overwritten, and the two neighbours
        // are blended 0.59 to 0.41.
        const double read = static_cast<double>(write + line.size()) - delay;
        const std::size_t at = static_cast<std::size_t>(read);
        const double fraction = read - static_cast<double>(at);
        const double out = line[at % line.size()] * (1.0 - fraction) + line[(at + 1) % line.size()] * fraction;
        // The loss applies once per trip round the line, so high notes die sooner. The factor
        // 0.996 alone leaves about 17% after 440 trips, one second at 440 Hz.
        line[write] = 0.996 * 0.5 * (out + previous);
        previous = out;
        note.samples[i] = static_cast<float>(out);
    }
    Shape(note, Held(0.002, seconds, 0.2));
    return Amplify(Filter(note, Pass::Low, 3000.0), velocity * 0.9);
}

Sound Ocarina(int rate, double hz, double seconds, double velocity) {
    const double length = seconds + 0.12;
    // The vibrato reaches 0.4% either way, 1.76 Hz at 440. The octave layer below keeps a steady
    // pitch.
    Sound note = Tone(rate, length, Wave::Sine, Wobble(hz, hz * 0.004, 5.2, length));
    Add(note, Tone(rate, length, Wave::Triangle, hz * 2.0), 0.08);
    Sound breath = Noise(rate, length, Seed(hz, seconds, velocity));
    Add(note, Filter(breath, Pass::Band, hz * 2.0, 4.0), 0.05);
    Shape(note, Held(0.04, seconds, 0.1));
    return Amplify(note, velocity);
}

Sound Bass(int rate, double hz, double seconds, double velocity) {
    const double length = seconds + 0.08;
    Sound note = Tone(rate, length, Wave::Triangle, hz);
    Add(note, Tone(rate, length, Wave::Sine, hz), 0.8);
    Filter(note, Pass::Low, Curve::Glide(hz * 8.0, hz * 2.5, 0.25));
    Shape(note, Curve::Strike(0.004, 3.0));
    Shape(note, Held(0.0, seconds, 0.06));
    // Driving after the envelopes rounds the loud start more than the tail. Velocity comes last,
    // so it changes the level and not the amount of saturation.
    return Amplify(Drive(note, 1.3), velocity);
}

Sound Pad(int rate, double hz, double seconds, double velocity) {
    const double length = seconds + 0.6;
    Sound note(rate, length);
    // At 440 Hz the outer voices lie 2.64 Hz below and 2.42 Hz above, so they beat against the
    // middle one at unequal rates. Three gains of 0.33 keep the sum near 1.
    for (double detune : {-0.006, 0.0, 0.0055}) Add(note, Tone(rate, length, Wave::Saw, hz * (1.0 + detune)), 0.33);
    Filter(note, Pass::Low, std::min(2200.0, hz * 4.0), 0.6);
    Shape(note, Held(0.35, seconds, 0.6));
    return Amplify(note, velocity * 0.8);
}

Sound Horn(int rate, double hz, double seconds, double velocity) {
    // At least 0.15 s for any length from 0 up, which keeps the last point of the filter curve
    // after the one at 0.08.
    const double length = seconds + 0.15;
    Sound note = Tone(rate, length, Wave::Saw, Curve({{0.0, hz * 0.985}, {0.05, hz}}));
    // The brass opens up as the player blows.
    Filter(note, Pass::Low, Curve({{0.0, hz * 1.5}, {0.08, hz * 5.0}, {length, hz * 3.5}}), 0.8);
    Shape(note, Held(0.03, seconds, 0.15));
    return Amplify(note, velocity);
}

Sound Kick(int rate, double, double, double velocity) {
    Sound kick = Tone(rate, 0.35, Wave::Sine, Curve::Glide(130.0, 48.0, 0.08));
    Shape(kick, Curve::Strike(0.001, 0.35));
    return Amplify(kick, velocity);
}

Sound Brush(int rate, double hz, double seconds, double velocity) {
    Sound brush = Noise(rate, 0.22, Seed(hz, seconds, velocity));
    Filter(brush, Pass::Band, 2500.0, 0.6);
    Shape(brush, Curve::Strike(0.004, 0.22));
    Sound body = Tone(rate, 0.1, Wave::Sine, Curve::Glide(220.0, 170.0, 0.1));
    Add(brush, Shape(body, Curve::Strike(0.001, 0.1)), 0.35);
    return Amplify(brush, velocity * 0.8);
}

Sound Shaker(int rate, double hz, double seconds, double velocity) {
    // The offset gives the shaker another seed than a brush stroke of the same note.
    Sound shaker = Noise(rate, 0.08, Seed(hz, seconds, velocity) + 7);
    Filter(shaker, Pass::High, 6500.0);
    Shape(shaker, Curve({{0.0, 0.0}, {0.012, 1.0}, {0.08, 0.0}}));
    return Amplify(shaker, velocity * 0.6);
}

Sound Block(int rate, double, double, double velocity) {
    // Pitch and length are ignored: the block sounds at 820 Hz, with a shorter overtone near 2263
    // Hz.
    return Amplify(Struck(rate, 820.0, {{1.0, 1.0, 0.09}, {2.76, 0.3, 0.04}}, 0.0005), velocity);
}

}  // namespace art::sound
