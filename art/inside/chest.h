// The chest's organs: a large heart, and each lung in three lobes. Meshes are in the body's local space.
#pragma once

#include <vector>

#include "art/inside/body_part.h"

namespace art {

// The heart at its place; the lungs are sculpted around it.
float HeartField(glm::vec3 p);
// Lobe 0 is the upper, 1 the middle, 2 the lower; side is +1 for the left lung, -1 for the right.
float LungLobeField(glm::vec3 p, float side, int lobe);

// "Heart" with its coronary vessels, and the great vessels above it ("GreatVessels", which stay when it goes).
std::vector<BodyPart> HeartParts();

// "LungLeft" (the upper lobe, which carries the others), "LungLeftMax" (middle), "LungLeftMin" (lower), and the
// same on the right. Left is +x, on the screen's left.
std::vector<BodyPart> LungParts();

}  // namespace art
