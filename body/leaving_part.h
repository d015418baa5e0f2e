// A part that leaves the body (an amputated limb, a bone piece) goes under the registry's container of removed
// parts on a layer of its own, moves as a rigid body, and removes itself once it has fallen far or no camera sees
// it any longer.
#pragma once

#include "platform/scene/handle.h"

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

namespace leaving_part {

// Returns the part's rigid body, added when it has none.
engine::Handle<engine::Rigidbody> Leave(engine::Object& part, int layer);

}  // namespace leaving_part
