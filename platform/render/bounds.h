// An axis-aligned box, as meshes measure themselves and cameras cull.
#pragma once

#include <algorithm>

#include "platform/scene/math.h"

namespace engine {

struct Bounds {
    vec3 center{0};
    vec3 extents{0};  // half the size

    static Bounds FromMinMax(vec3 min, vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    vec3 min() const { return center - extents; }
    vec3 max() const { return center + extents; }
    vec3 size() const { return extents * 2.0f; }
    void Encapsulate(vec3 p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    bool Contains(vec3 p) const { return glm::all(glm::lessThanEqual(glm::abs(p - center), extents)); }
    // The box around this one after a transform (a model's matrix, for instance).
    Bounds Transformed(const mat4& m) const {
        vec3 c = vec3(m * vec4(center, 1));
        vec3 e{0};
        for (int axis = 0; axis < 3; axis++) e += glm::abs(vec3(m[axis])) * extents[axis];
        return {c, e};
    }
};

}  // namespace engine
