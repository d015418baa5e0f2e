// The upper abdomen's organs, in the body's local space: the liver in three parts, the gallbladder, the stomach,
// the spleen, the pancreas, the kidneys and their adrenal glands.
#pragma once

#include <vector>

#include "art/inside/body_part.h"
#include "art/modelling/sdf.h"

namespace art {

// The stomach's and the large intestine's objects have fixed places, which the game's cut lines depend on.
inline constexpr glm::vec3 kStomachOrigin{-0.457f, 67.42f, -2.09f};
inline constexpr float kStomachScale = 1.425f;
inline constexpr glm::vec3 kIntestineOrigin{0.1f, 57.6f, -2.06f};

float LiverField(glm::vec3 p);
float StomachField(glm::vec3 p);
float GallbladderField(glm::vec3 p);
float KidneyField(glm::vec3 p, float side);

// "Liver" (the box the finger feels: the middle part, "LiverMid", is its first child), "LiverLeft", "LiverRight".
std::vector<BodyPart> LiverParts();
// "Gallbladder", "Stomach", "Spleen", "Pancreas", "KidneyLeft", "KidneyRight", "AdrenalGlandLeft",
// "AdrenalGlandRight", and "Duodenum" with the kidneys' vessels as scenery.
std::vector<BodyPart> UpperAbdomenParts();

}  // namespace art
