// The six planes of a camera's view, for culling boxes.
#pragma once

#include <array>

#include "platform/render/bounds.h"
#include "platform/scene/math.h"

namespace engine {

class Frustum {
public:
    // From a view-projection matrix whose depth runs from -1 to 1.
    explicit Frustum(const mat4& viewProjection) {
        for (int i = 0; i < 3; i++) {
            planes_[i * 2] = Row(viewProjection, 3) + Row(viewProjection, i);
            planes_[i * 2 + 1] = Row(viewProjection, 3) - Row(viewProjection, i);
        }
    }
    // False only when the box lies wholly outside one plane; a box near a corner may pass, which is harmless.
    bool Touches(const Bounds& b) const {
        for (const vec4& p : planes_) {
            vec3 n(p);
            if (glm::dot(n, b.center) + glm::dot(glm::abs(n), b.extents) < -p.w) return false;
        }
        return true;
    }

private:
    static vec4 Row(const mat4& m, int r) { return {m[0][r], m[1][r], m[2][r], m[3][r]}; }
    std::array<vec4, 6> planes_;
};

}  // namespace engine
