// The crisp parts of a face, each a mesh of its own: eyes, irises with their catchlight, open and closed eyelids
// (the game shows the closed ones to blink), brows and the mouth. Made in head space and returned in local space.
// "Left" is the side at local +x, the screen's left.
#pragma once

#include <vector>

#include "art/modelling/mesh.h"
#include "art/patients/body_shape.h"

namespace art {

std::vector<Mesh> FaceParts(const BodyShape& shape);

// The centre of an eyeball in local space (side +1 left, -1 right), about which its iris and lids can turn.
glm::vec3 EyeCentre(const BodyShape& shape, float side);

}  // namespace art
