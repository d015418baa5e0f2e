// What shows the player where to work: a cut point's bright dashed ring, laid onto its organ, and the dashed line
// over a foreign body. Both glow a little, so that they read on any organ.
#pragma once

#include <string>

#include "art/modelling/mesh.h"
#include "art/modelling/sdf.h"

namespace art {

// A ring about a unit across (well over 40 pixels from the dive's height) with a dot in its middle.
Mesh CutPointMarker(const std::string& name, const Field& organ, glm::vec2 centre, float radius = 0.5f);

// Dashes from `from` to `to`, laid onto `surface`.
Mesh DashedLine(const std::string& name, const Field& surface, glm::vec2 from, glm::vec2 to);

// The gold ring that the scalpel finds in a wound, centred on its origin and lying flat.
Mesh ForeignRing();

}  // namespace art
