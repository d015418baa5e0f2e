/*
 * Builds rotations, reads them back as Euler angles, and supplies the interpolation and wrapping
 * helpers that go with them. Angles are degrees at every entry point and become radians only
 * inside. The rotation builders lean on Normalized, whose zero result for a tiny vector is how
 * LookRotation notices that it has no usable direction.
 */
#include "platform/scene/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::FromHex(uint32_t rgb, float a) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

quat AngleAxis(float degrees, vec3 axis) {
    float half = degrees * kDeg2Rad * 0.5f;
    vec3 a = Normalized(axis) * std::sin(half);
    return quat(std::cos(half), a.x, a.y, a.z);
}

quat Euler(vec3 d) {
    // z first, then x, then y, each about the fixed axes.
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

static float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below. A tiny negative such
    // as -1e-6 rounds to exactly 360 when 360 is added, which the second test turns into 0.
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 360.0f) w -= 360.0f;
    // Values a rounding error below 360 read as 0, so that written whole angles read back whole.
    if (360.0f - w < 1e-4f) w = 0;
    return w;
}

vec3 EulerOf(quat q) {
    q = glm::normalize(q);
    // The rotation matrix of y * x * z; its third row and column give x directly.
    glm::mat3 m = glm::mat3_cast(q);
    float sinX = -m[2][1];  // row 1, column 2
    // Rounding can push the value just past 1, where asin would give NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x, y, z;
    // Near the poles cos x is almost zero, and the general branch would take y and z from pairs
    // that both vanish. The limit is about a quarter of a degree wide, so an x of 89.8 reads back
    // as 90.
    if (std::abs(sinX) > 0.99999f) {
        x = sinX > 0 ? 90.0f : -90.0f;
        z = 0;
        // With z 0 the matrix's first column is (cos y, 0, -sin y).
        y = std::atan2(-m[0][2], m[0][0]) * kRad2Deg;
    } else {
        x = std::asin(sinX) * kRad2Deg;
        y = std::atan2(m[2][0], m[2][2]) * kRad2Deg;
        z = std::atan2(m[0][1], m[1][1]) * kRad2Deg;
    }
    return {Wrap360(x), Wrap360(y), Wrap360(z)};
}

quat LookRotation(vec3 forward, vec3 up) {
    vec3 f = Normalized(forward);
    if (glm::length(f) == 0) return quat(1, 0, 0, 0);
    vec3 r = Normalized(glm::cross(up, f));
    // With forward along up there is no sideways axis to build from, so the shortest turn from z
    // is used and up has no say.
    if (glm::length(r) == 0) return FromToRotation({0, 0, 1}, f);
    vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

quat FromToRotation(vec3 from, vec3 to) {
    vec3 a = Normalized(from), b = Normalized(to);
    float d = glm::dot(a, b);
    if (d > 0.999999f) return quat(1, 0, 0, 0);
    // Opposite vectors have no cross product to turn about, so any perpendicular axis serves. The
    // x axis supplies one unless `a` lies along x itself; then y does.
    if (d < -0.999999f) {
        vec3 axis = glm::cross(vec3(1, 0, 0), a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(vec3(0, 1, 0), a);
        return AngleAxis(180.0f, axis);
    }
    vec3 c = glm::cross(a, b);
    // Both parts are the half-angle quaternion scaled by one factor, which normalising removes.
    // For a right angle, d is 0 and c has length 1, giving 0.707 and 0.707.
    return glm::normalize(quat(1 + d, c.x, c.y, c.z));
}

vec3 Normalized(vec3 v) {
    float l = glm::length(v);
    return l > 1e-12f ? v / l : vec3(0);
}
vec2 Normalized(vec2 v) {
    float l = glm::length(v);
    return l > 1e-12f ? v / l : vec2(0);
}
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
vec3 Lerp(vec3 a, vec3 b, float t) { return a + (b - a) * Clamp01(t); }
vec2 Lerp(vec2 a, vec2 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v) { return a == b ? 0 : Clamp01((v - a) / (b - a)); }
// Lands exactly on the target once it is within d, so it can't overshoot: from 0 to 10 by 3 goes
// 3, 6, 9, 10.
float MoveTowards(float c, float t, float d) { return std::abs(t - c) <= d ? t : c + (t > c ? d : -d); }
vec3 MoveTowards(vec3 c, vec3 t, float d) {
    vec3 diff = t - c;
    float l = glm::length(diff);
    return (l <= d || l == 0) ? t : c + diff / l * d;
}
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1 - t);
}
// floor makes negative input wrap upwards: Repeat(-1, 3) is -1 + 3 = 2. The clamp catches rounding
// at the ends.
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }
float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    return length - std::abs(t - length);
}
float DeltaAngle(float a, float b) {
    // The shorter way round, signed: from 350 to 10 gives 20, from 10 to 350 wraps to 340 and
    // gives -20.
    float d = Repeat(b - a, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
float Angle(vec3 from, vec3 to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0;
    return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}
float SignedAngle(vec3 from, vec3 to, vec3 axis) {
    float a = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}
quat Slerp(quat a, quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }
int RoundToEven(float v) { return int(std::nearbyint(v)); }

}  // namespace engine
