// The body's shell, which no organ covers and which has no collider: the dark wine cavity from the pelvis to the
// neck ("Cavity"), the diaphragm ("Diaphragm") and the head's hollow around the brain ("HeadCavity").
#pragma once

#include <vector>

#include "art/inside/body_part.h"

namespace art {

// Half the cavity's width at height y, where its floor curves up into the walls.
float CavityWallX(float y);

std::vector<BodyPart> CavityParts();

}  // namespace art
