/*
 * Turns control points into a dense path and measures the distance to the tube around it. The
 * radius in w runs through the same spline as the position.
 */
#include "art/modelling/spline.h"

#include <algorithm>

#include "art/modelling/sdf.h"

namespace art {

Path Smoothed(const Path& controls, int steps) {
    Path out;
    const int count = int(controls.size());
    for (int k = 0; k + 1 < count; ++k) {
        // The ends are extended by mirroring, so the curve leaves them in a straight line.
        const glm::vec4 b = controls[k], c = controls[k + 1];
        const glm::vec4 a = k > 0 ? controls[k - 1] : 2.0f * b - c;
        const glm::vec4 d = k + 2 < count ? controls[k + 2] : 2.0f * c - b;
        for (int j = 0; j < steps; ++j) {
            const float t = float(j) / float(steps);
            out.push_back(0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t * t +
                                  (3.0f * b - a - 3.0f * c + d) * t * t * t));
        }
    }
    // Each span leaves out its end, so the last point is added here: 3 controls at 4 steps give 9
    // points.
    if (!controls.empty()) out.push_back(controls.back());
    return out;
}

float TubeDistance(glm::vec3 p, const Path& path) {
    // A path of fewer than two points keeps this value, too far to affect a union.
    float distance = 1e9f;
    for (size_t k = 0; k + 1 < path.size(); ++k)
        distance = std::min(distance, Capsule(p, glm::vec3(path[k]), glm::vec3(path[k + 1]), path[k].w, path[k + 1].w));
    return distance;
}

}  // namespace art
