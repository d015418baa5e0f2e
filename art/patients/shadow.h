// "Shadow": a soft dark blob on the table under the body, translucent, that the game moves and hides with the
// patient. Its opacity follows the body's outline near the table, blurred.
#pragma once

#include "art/modelling/mesh.h"
#include "art/patients/body_shape.h"

namespace art {

inline constexpr float kTableTop = -0.97f;

Mesh ShadowBlob(const BodyShape& shape);

}  // namespace art
