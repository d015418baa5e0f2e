/*
 * Passes a sound through a Tank one sample at a time: four parallel combs build the decaying
 * echoes and two stages in series thicken them. The Tank's delays carry over from sample to
 * sample, so samples must go in playing order, and each call starts with a silent Tank. Both
 * public functions work in place.
 */
#include "art/sound/reverb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art::sound {
namespace {

class Delay {
public:
    // At least one slot, since Read and the wrap in Write need a buffer that isn't empty.
    explicit Delay(std::size_t length) : buffer_(std::max<std::size_t>(length, 1)) {}
    // The slot about to be overwritten holds the oldest value, so Read must come before Write for
    // each sample.
    float Read() const { return buffer_[at_]; }
    void Write(float value) {
        buffer_[at_] = value;
        at_ = (at_ + 1) % buffer_.size();
    }

private:
    std::vector<float> buffer_;
    std::size_t at_ = 0;
};

class Tank {
public:
    // Size 0 to 1 gives a feedback of 0.7 to 0.98. It must stay below 1, or the echoes wouldn't
    // die and the tail would have no finite length.
    Tank(int rate, const Room& room) : feedback_(0.7 + 0.28 * room.size), damping_(0.2 + 0.6 * room.damping) {
        // Mutually prime lengths, scaled from a 44.1 kHz design, so that the echoes never line up.
        constexpr std::array<int, 4> combs{1116, 1277, 1422, 1557};
        constexpr std::array<int, 2> passes{556, 341};
        const double scale = rate / 44100.0;
        for (int length : combs) combs_.emplace_back(static_cast<std::size_t>(length * scale));
        for (int length : passes) passes_.emplace_back(static_cast<std::size_t>(length * scale));
        damped_.assign(combs_.size(), 0.0f);
    }

    float Process(float input) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < combs_.size(); ++i) {
            const float out = combs_[i].Read();
            // A one-pole low-pass inside the feedback loop: each trip round the comb loses more of
            // the highs, and a larger damping_ keeps more of the previous value.
            damped_[i] = out * (1.0f - damping_) + damped_[i] * damping_;
            combs_[i].Write(input + damped_[i] * feedback_);
            sum += out;
        }
        for (Delay& pass : passes_) {
            const float delayed = pass.Read();
            const float out = delayed - 0.5f * sum;
            pass.Write(sum + 0.5f * delayed);
            sum = out;
        }
        return sum * 0.25f;
    }

    // Time for the longest comb to fall by 60 dB.
    double TailSeconds() const { return 1557.0 / 44100.0 * std::log(1e-3) / std::log(static_cast<double>(feedback_)); }

private:
    std::vector<Delay> combs_, passes_;
    std::vector<float> damped_;
    float feedback_, damping_;
};

}  // namespace

Sound& Reverberate(Sound& sound, const Room& room) {
    Tank tank(sound.rate, room);
    // The added silence gives the echoes room to ring out. Size 0.5 means a feedback of 0.84, so
    // about 40 trips of 35 ms, or 1.4 s.
    sound.samples.resize(sound.samples.size() + sound.Index(tank.TailSeconds()));
    const float wet = static_cast<float>(room.wet), dry = 1.0f - wet;
    for (float& sample : sound.samples) sample = dry * sample + wet * tank.Process(sample);
    return sound;
}

Sound& ReverberateLoop(Sound& loop, const Room& room) {
    // Rounds without output fill the room; the next round is then what a listener hears on every round.
    Tank tank(loop.rate, room);
    // A 1.4 s tail needs one round of a 2 s loop but three of a 0.5 s loop. The lower bound avoids
    // dividing by zero for an empty loop.
    const int rounds = static_cast<int>(std::ceil(tank.TailSeconds() / std::max(loop.Seconds(), 1e-3)));
    for (int round = 0; round < rounds; ++round)
        for (float sample : loop.samples) tank.Process(sample);
    const float wet = static_cast<float>(room.wet), dry = 1.0f - wet;
    for (float& sample : loop.samples) sample = dry * sample + wet * tank.Process(sample);
    return loop;
}

}  // namespace art::sound
