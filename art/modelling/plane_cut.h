// Cuts a mesh in two along a plane, as limbs come off: triangles across the plane are clipped, and both pieces
// share the new vertices, so that put together again they show no crack. Caps close the cut faces.
#pragma once

#include <functional>
#include <vector>

#include "art/modelling/mesh.h"

namespace art {

struct Plane {
    glm::vec3 normal;  // unit, pointing to the side that is cut off
    float offset;      // the plane holds the points p with dot(normal, p) == offset
    float Side(glm::vec3 p) const { return glm::dot(normal, p) - offset; }
};

struct CutPieces {
    Mesh kept, cutOff;
    std::vector<glm::vec3> rim;  // the new vertices on the plane, where a cap goes
};

// Only triangles that `inRegion` accepts (by their centroid) may go to the cut-off piece, so that a plane
// through a forearm leaves the torso beside it whole.
CutPieces CutByPlane(const Mesh& mesh, const Plane& plane, const std::function<bool(glm::vec3)>& inRegion);

// A flat cap over a rim that is star-shaped from its centre, in rings from the rim inwards. `paint` gets the
// share of the way from the centre (0) to the rim (1). The cap faces along `facing`.
Mesh Cap(const std::vector<glm::vec3>& rim, glm::vec3 facing, const std::function<Material(float share)>& paint);

}  // namespace art
