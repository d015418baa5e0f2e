// What the game learns of the world outside: time, chance and the device. All of it is handed to the engine by the
// program that runs it (the window, the windowless player, a test), never fetched, so the same seed, clock and
// touches give the same run.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/math.h"

namespace engine {

struct Time {
    float deltaTime = 0;          // scaled, capped at maxDeltaTime before scaling
    float unscaledDeltaTime = 0;  // capped too
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double time = 0;  // scaled seconds since the start
    double unscaledTime = 0;
    double timeSinceLevelLoad = 0;  // scaled seconds since the active scene was loaded
    int64_t frameCount = 0;
    bool inFixedStep = false;
    static constexpr float maxDeltaTime = 0.1f;
};

// The local date and time in 100-nanosecond ticks since the year 1, as phones report it.
using LocalClock = std::function<int64_t()>;

// A small, fast generator with a fixed sequence for a seed. The game takes every random number from here.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t Next();
    // A whole number in [min, max): Range(0, 3) gives 0, 1 or 2; min when max is not above it.
    int Range(int min, int max);
    // A number in [min, max].
    float Range(float min, float max);
    float value() { return Range(0.0f, 1.0f); }
    vec2 insideUnitCircle();
    vec3 onUnitSphere();

private:
    uint64_t state_[2];
};

struct Device {
    int screenWidth = 480;  // pixels of the drawn area
    int screenHeight = 800;
    float dpi = 160;
    int systemMemoryMB = 4096;
    int graphicsMemoryMB = 1024;
};

}  // namespace engine
