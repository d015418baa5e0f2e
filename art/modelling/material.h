// What a vertex looks like, before lighting. It is written as COLOR_0 (colour, opacity), _SURFACE (gloss,
// highlight, metal, flesh) and the glow of _BAKED; see docs/art.md.
#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace art {

struct Material {
    glm::vec3 colour{1};      // linear
    float gloss = 0.3f;       // sharpness of the highlight
    float highlight = 0.15f;  // strength of the highlight
    float metal = 0;          // reflects the room instead of diffusing
    float flesh = 0;          // warm tint in the shadows, for skin and organs
    float glow = 0;           // shows its own colour regardless of light
    float opacity = 1;
};

// An sRGB colour such as 0xedad88, as linear light.
inline glm::vec3 Hex(int rgb) {
    const glm::vec3 srgb(float((rgb >> 16) & 255), float((rgb >> 8) & 255), float(rgb & 255));
    return glm::pow(srgb / 255.0f, glm::vec3(2.2f));
}

// The brightness of a linear colour, for greying it.
inline float Luminance(glm::vec3 colour) { return glm::dot(colour, glm::vec3(0.3f, 0.55f, 0.15f)); }

inline Material Cloth(int rgb) { return {Hex(rgb), 0.1f, 0.02f}; }
inline Material Plastic(int rgb) { return {Hex(rgb), 0.6f, 0.4f}; }
inline Material Steel(int rgb = 0xd5dee6) { return {Hex(rgb), 0.75f, 0.8f, 1}; }
inline Material Glowing(int rgb) { return {Hex(rgb), 0, 0, 0, 0, 1}; }
inline Material Wet(glm::vec3 colour) { return {colour, 0.85f, 0.85f, 0, 0.6f}; }

}  // namespace art
