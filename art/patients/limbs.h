// Limbs that come off, for the patients of the amputation cases: each forearm just below the elbow and each leg
// just below the knee. The body keeps a capped stump; each limb is capped too and comes in three looks of the same
// shape: "ArmLeft" (healthy), "ArmLeftDiseased" and "ArmLeftCut" (severed: paler, with blood at the cut).
#pragma once

#include <string>
#include <vector>

#include "art/modelling/mesh.h"
#include "art/modelling/plane_cut.h"
#include "art/patients/body_shape.h"

namespace art {

struct LimbCut {
    std::string name;  // ArmLeft, ArmRight, LegLeft, LegRight
    Plane plane;       // its normal points from the body into the limb
    glm::vec3 centre;  // of the cut face, filled in by CutOffLimbs
};

std::vector<LimbCut> LimbCuts(const BodyShape& shape);

// Takes the limbs off `body`, caps the stumps and returns the three looks of each limb (with their caps). Fills in
// each cut's centre.
std::vector<Mesh> CutOffLimbs(const BodyShape& shape, Mesh& body, std::vector<LimbCut>& cuts);

}  // namespace art
