/*
 * Holds the list of enabled animations and advances each by the frame's scaled time.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animation.h"
#include "platform/scene/world.h"

namespace engine {

void AnimationSystem::Add(Animation& animation) {
    // The check for duplicates keeps an animation from advancing twice a frame.
    if (std::find(playing_.begin(), playing_.end(), &animation) == playing_.end()) playing_.push_back(&animation);
}

void AnimationSystem::Remove(Animation& animation) { std::erase(playing_, &animation); }

void AnimationSystem::Animate(World& world) {
    float dt = world.time().deltaTime;
    auto list = playing_;  // events may enable, disable or destroy animations
    for (Animation* a : list) {
        // Compares the pointer only, before any use of it, because an earlier animation's events
        // may have destroyed this one.
        if (std::find(playing_.begin(), playing_.end(), a) == playing_.end()) continue;
        world.Call(&a->gameObject(), [&] { a->Advance(dt); });
    }
}

}  // namespace engine
