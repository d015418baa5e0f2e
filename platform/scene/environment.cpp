/*
 * Turns a seed into a repeatable stream and shapes it into ranges and points. All draws share one
 * state, so an added or reordered draw changes those after it.
 */
#include "platform/scene/environment.h"

#include <cmath>

namespace engine {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed itself, so the two words differ.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

// xoroshiro128+, upper bits.
uint32_t Random::Next() {
    uint64_t s0 = state_[0], s1 = state_[1];
    uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
    state_[1] = (s1 << 37) | (s1 >> 27);
    return uint32_t(result >> 32);
}

int Random::Range(int min, int max) {
    // Returns without a draw, and avoids a modulo by zero.
    if (max <= min) return min;
    return min + int(Next() % uint32_t(max - min));
}

float Random::Range(float min, float max) { return min + (max - min) * (float(Next() >> 8) / float(1 << 24)); }

vec2 Random::insideUnitCircle() {
    float a = Range(0.0f, 2 * 3.14159265f);
    // The root spreads points evenly by area: 0.25 gives radius 0.5, which holds a quarter of the
    // disc.
    float r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

vec3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float a = Range(0.0f, 2 * 3.14159265f);
    float r = std::sqrt(1 - z * z);
    return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace engine
