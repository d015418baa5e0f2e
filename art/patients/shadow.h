// "Shadow": a soft dark blob on the table under the body, translucent, that the game moves and hides with the
// patient. Its opacity follows the body's outline near the table, blurred. A patient whose limbs come off has one
// more blob under each limb ("ArmLeftShadow"), to hide with the limb; the body's own blob then fades out past each
// cut, and the two together darken the table as the one blob would.
#pragma once

#include <vector>

#include "art/modelling/mesh.h"
#include "art/patients/body_shape.h"
#include "art/patients/limbs.h"

namespace art {

inline constexpr float kTableTop = -0.97f;

// The body's blob first, then one for each of `cuts`.
std::vector<Mesh> ShadowBlobs(const BodyShape& shape, const std::vector<LimbCut>& cuts);

}  // namespace art
