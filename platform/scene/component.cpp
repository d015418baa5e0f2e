/*
 * Ties a component to its object and world. Timers, routines and enabled changes go to the world
 * through object_, so timers and routines need an attached component.
 */
#include "platform/scene/component.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {

Component::Component() : life_(Life::Make(this)), serial_(0) {}

Component::~Component() {
    // Cleared before the release, since the life record may outlast the component and must not
    // point at freed memory.
    life_->thing = nullptr;
    Life::Release(life_);
}

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const std::string& Component::name() const { return object_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) world().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !life_->destroyed && object_ && object_->activeInHierarchy();
}

void Component::Invoke(std::function<void()> f, float delay) { InvokeRepeating(std::move(f), delay, 0); }

void Component::InvokeRepeating(std::function<void()> f, float delay, float repeat) {
    World& w = world();
    // The due time is absolute game time: a delay of 3 at time 12 falls due at 15. Invoke passes a
    // repeat of 0 for a single call.
    w.AddTimer({AnyHandle(life_), this, std::move(f), w.time().time + delay, repeat});
}

void Component::CancelInvoke() { world().CancelTimers(*this); }
bool Component::IsInvoking() const { return world().HasTimers(*this); }

void Component::StartRoutine(Routine routine) { world().AddRoutine(*this, routine.Release()); }
void Component::StopAllRoutines() { world().StopRoutines(*this); }

}  // namespace engine
