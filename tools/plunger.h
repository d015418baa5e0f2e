// The plunger of the injecting instruments (the syringe and the adrenaline pen).
//
// An injection advances by the frame time over `InjectSeconds` on every call of the instrument's tool function,
// which its self function makes once more every frame: three seconds for a whole injection left to run, one and
// a half while the finger stays on the operating area. The plunger slides from `start` to `end` in the local
// space of its barrel, and the liquid column ahead of it shrinks towards the needle.
#pragma once

#include "platform/scene/math.h"

namespace engine {
class Transform;
}

struct Plunger {
    static constexpr float InjectSeconds = 3;
    static float Step(float deltaTime) { return deltaTime / InjectSeconds; }

    engine::vec3 start{0, 0, -1}, end{0, 0, -0.2f};

    // Poses the plunger and, when there is one, the liquid for a progress from 0 to 1.
    void Pose(engine::Transform& plunger, engine::Transform* liquid, float progress) const;
};
