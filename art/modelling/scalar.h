// Small numeric functions that every recipe uses: clamps, easing, bumps and a repeatable noise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

namespace art {

inline constexpr float kPi = 3.14159265f;

inline float Saturate(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Hermite step from 0 at `edge0` to 1 at `edge1`; the edges may be given in either order.
inline float SmoothStep(float edge0, float edge1, float x) {
    const float t = Saturate((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// A bell of height 1 at 0 that has fallen to 1/e at ±width.
inline float Bump(float x, float width) { return std::exp(-x * x / (width * width)); }

// A repeatable hash of a lattice point to [0, 1).
inline float LatticeHash(int x, int y, int z) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffff) / 16777216.0f;
}

// Smooth value noise in [-1, 1] with features about one unit apart.
float ValueNoise(glm::vec3 p);

// Cellular noise: the distances from `p` to the nearest and the second nearest of a set of points scattered one
// to each unit cell. Small where lobules, fat globules or scales bulge, so a field minus its square pebbles.
glm::vec2 CellDistances(glm::vec3 p);

}  // namespace art
