// Clothes, each a mesh of its own because the game puts them on a layer apart from the bare skin: shorts and a
// white waistband, low enough that the skin reaches local y -1.5, and for women a top over the chest.
#pragma once

#include <vector>

#include "art/modelling/mesh.h"
#include "art/patients/body_shape.h"

namespace art {

// The top of the waistband at the midline, and the lowest edge of the women's top.
inline constexpr float kWaistbandTop = -1.64f;
inline constexpr float kTopLowestEdge = 1.95f;

std::vector<Mesh> Clothes(const BodyShape& shape);

}  // namespace art
