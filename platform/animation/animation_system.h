// The clip service: advances every playing Animation in the frame's clip step (service.h, step 6).
#pragma once

#include <vector>

#include "platform/scene/service.h"

namespace engine {

class Animation;

class AnimationSystem : public Service {
public:
    void Animate(World& world) override;

    // For Animation components, as they are enabled and disabled.
    void Add(Animation& animation);
    void Remove(Animation& animation);

private:
    std::vector<Animation*> playing_;  // in order of enabling
};

}  // namespace engine
