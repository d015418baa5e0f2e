// A half-line in world space: where it starts and the way it goes. Cameras make them from screen points and
// physics casts them. The direction is normalised on construction (a zero direction stays zero).
#pragma once

#include "platform/scene/math.h"

namespace engine {

struct Ray {
    vec3 origin{0};
    vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(vec3 origin, vec3 direction) : origin(origin), direction(Normalized(direction)) {}
    vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
