// The field hospital's tent, the ground, the cot and the things piled around, in the room frame: the patient's
// root at the origin, the ground at z -4.85.
#pragma once

#include <vector>

#include "art/modelling/mesh.h"

namespace art::sets {

inline constexpr float kBattlefieldGround = -4.85f;

// "Ground", "TentFloor", "Tent" (canvas inside and out), "TentPoles".
std::vector<Mesh> FieldTent();
// "Cot", with "Drape" and "DrapeFold" over the legs.
std::vector<Mesh> FieldCot();
// "Crates", "Sandbags", "Supplies" and "Lantern": what the scene's things add.
std::vector<Mesh> FieldProps();

}  // namespace art::sets
