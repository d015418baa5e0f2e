// The colours of a patient's skin: warm patches on cheeks, nose, ears, lips, hands, knees and toes, a darker
// navel, and shading towards the sides that keeps the figure round even in flat light.
#pragma once

#include "art/modelling/mesh.h"
#include "art/patients/body_shape.h"

namespace art {

Paint SkinPaint(const BodyShape& shape);

// The skin's material for parts that are painted flat: eyelids, a cut limb's rim.
Material SkinMaterial(const PatientLook& look);

}  // namespace art
