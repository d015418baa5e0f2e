// Hair, beard and the theatre cap with its white dots and gathered band. The cap sits high on the forehead, so
// that a cut across the forehead (local y 7.05) stays on bare skin. Returned in local space.
#pragma once

#include <vector>

#include "art/modelling/mesh.h"
#include "art/patients/body_shape.h"

namespace art {

std::vector<Mesh> HairParts(const BodyShape& shape);

}  // namespace art
