/*
 * Looks for the object's listener before adding one, so that repeated calls subscribe to the same
 * component.
 */
#include "platform/ui/event_listener.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace engine {

ENGINE_COMPONENT(EventListener);

EventListener& EventListener::Get(Object& object) {
    if (auto l = object.GetComponent<EventListener>()) return *l;
    return *object.AddComponent<EventListener>();
}

}  // namespace engine
