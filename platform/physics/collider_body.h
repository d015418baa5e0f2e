// Inside the physics service: a collider's object in Bullet's collision world. Not for game code.
#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/scene/math.h"

namespace engine {

struct ColliderBody {
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    mat4 matrix{0};  // the object's world matrix when the shape was last placed
    vec3 scale{0};   // the scale that the shape was made for
    bool inWorld = false;
    int movedAt = 0;  // the first contact step after it was last placed: until then its contacts stand
};

inline btVector3 ToBullet(vec3 v) { return {v.x, v.y, v.z}; }
inline vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace engine
