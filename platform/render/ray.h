// A half-line from a point, as cameras make them from screen points and physics casts them.
#pragma once

#include "platform/scene/math.h"

namespace engine {

struct Ray {
    vec3 origin{0};
    vec3 direction{0, 0, 1};  // unit length
    vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
