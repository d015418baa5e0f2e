// Five slim pairs of ribs, each in three pieces that the hammer breaks, the sternum in two and the collarbones:
// all children of "TutorialBone", over the heart, the lungs and the liver. Names: "RibLeft1A" (by the sternum,
// cartilage) to "RibLeft5C" (by the spine), "SternumUpper", "SternumLower", "CollarboneLeft", "CollarboneRight".
#pragma once

#include <string>
#include <vector>

#include "art/inside/body_part.h"

namespace art {

struct BoneLink {
    std::string piece;
    std::vector<std::string> neighbours;
    bool endBone;  // held by the spine or the neck: never falls in a cascade
};

std::vector<BodyPart> RibParts();
std::vector<BoneLink> RibLinks();

}  // namespace art
