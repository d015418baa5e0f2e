// The only source of chance in the sounds: a small generator of our own, so that a recipe gives the same bytes on
// every run, whatever thread bakes it.
#pragma once

#include <cstdint>

namespace art::sound {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
    double Bipolar() { return Uniform(-1.0, 1.0); }

private:
    std::uint64_t state_;
};

}  // namespace art::sound
