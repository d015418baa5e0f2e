// The lower abdomen, in the body's local space: "Intestine" (the large intestine, at its fixed place),
// "Appendix", and the scenery around them: "SmallIntestine", "Mesentery", "Fat" and "Bladder".
#pragma once

#include <vector>

#include "art/inside/body_part.h"

namespace art {

// The large intestine's surface, without its pouches, and the appendix's.
float ColonField(glm::vec3 p);
float AppendixField(glm::vec3 p);

std::vector<BodyPart> BowelParts();

}  // namespace art
