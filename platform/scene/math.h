// The engine's space: left-handed, y up, z forward, single precision.
//
// Euler angles are in degrees and apply z, then x, then y. Reading angles back gives each in [0, 360); at the
// poles (x of 90 or 270) the turn is put wholly into y, so (90, 180, 0) reads back as written.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using glm::ivec2;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    vec4 v() const { return {r, g, b, a}; }
    static Color FromHex(uint32_t rgb, float a = 1);
};

quat Euler(vec3 degrees);
vec3 EulerOf(quat q);
quat AngleAxis(float degrees, vec3 axis);
quat LookRotation(vec3 forward, vec3 up = {0, 1, 0});
// The shortest turn that takes `from` onto `to`.
quat FromToRotation(vec3 from, vec3 to);

// A zero vector normalises to zero.
vec3 Normalized(vec3 v);
vec2 Normalized(vec2 v);
float Clamp01(float t);
float Lerp(float a, float b, float t);  // t is clamped
vec3 Lerp(vec3 a, vec3 b, float t);
vec2 Lerp(vec2 a, vec2 b, float t);
Color Lerp(Color a, Color b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
vec3 MoveTowards(vec3 current, vec3 target, float maxDelta);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float a, float b);
float SignedAngle(vec3 from, vec3 to, vec3 axis);
float Angle(vec3 from, vec3 to);
quat Slerp(quat a, quat b, float t);
int RoundToEven(float v);  // halves go to the even neighbour: 2.5 gives 2

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

}  // namespace engine
