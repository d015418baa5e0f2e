// The drip's cannula on the left forearm: a white tape wrapped over the top of the arm, the cannula's hub and wings
// on it, and the last stretch of the line, which runs round the arm's outer side and tucks under it at
// kDripLineEnd. Every patient's forearm lies elsewhere, so each patient carries its own; the operating room's drip
// line ends at the same point under the arm, where no camera sees the two meet.
#pragma once

#include "art/modelling/mesh.h"
#include "art/patients/body_shape.h"

namespace art {

// In the patient's local space: on the table top, under the left forearm of the slimmest and the broadest patient.
inline constexpr glm::vec3 kDripLineEnd{2.5f, 0.85f, -0.92f};

// "DripTape", hugging this patient's own forearm.
Mesh DripTape(const BodyShape& shape);

}  // namespace art
