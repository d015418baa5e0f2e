// What a ray met: the point, the surface normal there, how far along the ray, and whose collider it was.
#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {

class Collider;
class Object;
class Transform;
class Rigidbody;

struct RaycastHit {
    vec3 point{0};
    vec3 normal{0};  // unit length, facing the ray's origin
    float distance = 0;
    int triangleIndex = -1;  // for mesh colliders
    Handle<Collider> collider;
    Handle<Object> object;

    Transform& transform() const;
    Handle<Rigidbody> rigidbody() const;
};

}  // namespace engine
