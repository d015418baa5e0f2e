// The strip builder that the scalpel, the gauze and the target lines share: it lays a wound strip (see
// body/wound_strip.h) on the body under a line by rays.
//
// 1. A coarse probe along the line keeps the first unbroken run of surface hits; its first and last hit give the
//    strip's axis on the body.
// 2. A fine probe resamples the body along that axis at a small step: the centres and their normals.
// 3. Each normal becomes the running mean of the normals so far, which keeps the strip from twisting over bumps;
//    the side vector is that mean crossed with the axis, and one ray on each side finds the two lips.
// Each builder says how its rays are aimed (from the eye, or straight down from above), which layers they see and
// which hits count as the body's surface.
#pragma once

#include <functional>
#include <vector>

#include "body/wound_strip.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/ray.h"

namespace strip_builder {

struct Probe {
    std::function<engine::Ray(engine::vec3 target)> rayTo;  // the ray that looks for the body at `target`
    int mask = 0;
    std::function<bool(const engine::RaycastHit&)> isSurface;  // empty: every hit is surface
    float length = 100;
};

struct Axis {
    engine::vec3 first{0}, last{0};
    engine::vec3 direction() const;
    float length() const;
};

// The coarse probe's step in screen pixels: 4 on the 800-high screen that the game is laid out for, and as many of its
// units on any other. The cameras keep their height of view, so a drag covers the same stretch of body in the same
// number of steps on every screen.
float CoarseStep(int screenHeight);

// The first unbroken run of surface hits of `rays`, in order; the first ray after it that misses (or hits something
// that is no surface) ends it.
std::vector<engine::vec3> CoarseRun(const std::vector<engine::Ray>& rays, const Probe& probe);

// The surface points and normals at first + direction × step × i along the axis; misses are skipped.
void Resample(const Axis& axis, float step, const Probe& probe, wound_strip::Sections& out);

// Replaces each normal by the running mean of the normals up to it.
void RunningMeans(std::vector<engine::vec3>& normals);

// One ray at each lip of every section in turn, lip A (centre − side × halfWidth) first; a miss of either ends the
// walk; a hit that is no surface adds no point to that lip. `unitSide` normalises the side vector.
void CastLips(const Axis& axis, float halfWidth, bool unitSide, const Probe& probe, wound_strip::Sections& s);

}  // namespace strip_builder
