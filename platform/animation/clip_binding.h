// Inside the clip player: a curve of a clip tied to the object it moves. Not for game code.
#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {

class Component;
class Object;

struct ClipBinding {
    const Curve* curve = nullptr;
    Handle<Object> target;
    Handle<Component> material;  // the MaterialTarget, for material curves
    vec3 rest{0};                // the target's Euler angles when bound, for the angles that no curve moves
};

}  // namespace engine
