// The looks of a limb that comes off. Each limb of the amputation patients is baked three times in the same
// shape, as siblings: "ArmLeft" (healthy), "ArmLeftDiseased" and "ArmLeftCut" (severed, with the blood at its
// face). A look is put on by lending the limb its twin's mesh, so the limb keeps its own collider and place; a
// part without such a twin (the stump side, a half of the body) keeps its own.
#pragma once

#include "platform/scene/handle.h"

namespace engine {
class Object;
}

namespace limb_looks {

constexpr const char* Diseased = "Diseased";
constexpr const char* Cut = "Cut";

void Show(engine::Object& body, const engine::Handle<engine::Object>& part, const char* look);

}  // namespace limb_looks
