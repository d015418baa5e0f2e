/*
 * Samples a wound's surface with rays and builds the centre line, the normals and the two lip
 * lines of a strip. Resample fills the centres and normals that CastLips walks along, so it has to
 * come first, and any smoothing by RunningMeans belongs between the two.
 */
#include "tools/strip_builder.h"

#include "platform/physics/physics.h"

namespace strip_builder {

using engine::vec3;

vec3 Axis::direction() const { return engine::Normalized(last - first); }
float Axis::length() const { return glm::distance(first, last); }

namespace {

enum class Found { Miss, Other, Surface };

Found Cast(const engine::Ray& ray, const Probe& probe, engine::RaycastHit& hit) {
    if (!engine::Physics::Raycast(ray, hit, probe.length, probe.mask)) return Found::Miss;
    // Without an isSurface test, whatever the ray hits counts as surface.
    return !probe.isSurface || probe.isSurface(hit) ? Found::Surface : Found::Other;
}

}  // namespace

std::vector<vec3> CoarseRun(const std::vector<engine::Ray>& rays, const Probe& probe) {
    std::vector<vec3> run;
    engine::RaycastHit hit;
    for (const engine::Ray& ray : rays) {
        // Takes the first unbroken run: misses before it are skipped, and the first failure after
        // it ends the search.
        if (Cast(ray, probe, hit) == Found::Surface)
            run.push_back(hit.point);
        else if (!run.empty())
            break;
    }
    return run;
}

void Resample(const Axis& axis, float step, const Probe& probe, wound_strip::Sections& out) {
    vec3 d = axis.direction();
    // Rounds down and leaves out the far end: a length of 1 with a step of 0.3 gives samples at 0,
    // 0.3 and 0.6.
    int count = int(axis.length() / step);
    engine::RaycastHit hit;
    for (int i = 0; i < count; i++) {
        if (Cast(probe.rayTo(axis.first + d * (step * float(i))), probe, hit) != Found::Surface) continue;
        out.centres.push_back(hit.point);
        out.normals.push_back(hit.normal);
    }
}

void RunningMeans(std::vector<vec3>& normals) {
    vec3 mean(0);
    for (size_t k = 0; k < normals.size(); k++) {
        // Means are not brought back to unit length: (0,1,0) followed by (1,0,0) gives
        // (0.5,0.5,0), about 0.71 long.
        mean = (mean * float(k) + normals[k]) / float(k + 1);
        normals[k] = mean;
    }
}

void CastLips(const Axis& axis, float halfWidth, bool unitSide, const Probe& probe, wound_strip::Sections& s) {
    vec3 d = axis.direction();
    engine::RaycastHit hit;
    for (size_t k = 0; k < s.centres.size(); k++) {
        vec3 side = glm::cross(s.normals[k], d);
        // Without this, a shortened mean normal also narrows the offset to the lips.
        if (unitSide) side = engine::Normalized(side);
        Found a = Cast(probe.rayTo(s.centres[k] - side * halfWidth), probe, hit);
        // A miss ends both lips, while a hit on something else drops just that point, so the two
        // lists can differ in length.
        if (a == Found::Miss) return;
        if (a == Found::Surface) s.lipA.push_back(hit.point);
        Found b = Cast(probe.rayTo(s.centres[k] + side * halfWidth), probe, hit);
        if (b == Found::Miss) return;
        if (b == Found::Surface) s.lipB.push_back(hit.point);
    }
}

// Scales with the screen to keep 200 steps over its height: 4 at 800, 8 at 1600.
float CoarseStep(int screenHeight) { return 4.0f * float(screenHeight) / 800.0f; }

}  // namespace strip_builder
