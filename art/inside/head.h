// The head's contents, in the body's local space, over the brain's dive at (-0.5, 89.3): the brain as two
// hemispheres ("BrainLeft", "BrainRight", the first two children of "Brain") under four skull pieces
// ("Skull1" to "Skull4", children of "Skull").
#pragma once

#include <vector>

#include "art/inside/body_part.h"

namespace art {

inline constexpr glm::vec3 kBrainCentre{-0.5f, 89.3f, -1.75f};

float BrainField(glm::vec3 p, float side);
std::vector<BodyPart> HeadParts();

}  // namespace art
