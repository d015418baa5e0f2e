// From a signed-distance field to a painted mesh: surface nets, simplification to a triangle budget, vertices
// put back onto the surface, then edges split again where colour or normal changes within a triangle.
#pragma once

#include <string>

#include "art/modelling/mesh.h"
#include "art/modelling/surface_nets.h"

namespace art {

struct SculptOptions {
    Bounds bounds;
    float cell = 0.05f;         // 0.03 for faces, up to 0.08 for big, plain things
    size_t triangles = 2000;    // the budget before splitting
    float error = 0.02f;        // the simplifier's limit, as a share of the mesh's size
    float longestEdge = 0.35f;  // edges longer than this are split anyway, so that light bakes evenly
    float colourStep = 0.022f;  // the largest change of colour (in sqrt space) left to interpolation
    float normalStep = 0.13f;   // the largest change of normal left to interpolation
    int splitRounds = 4;
};

Mesh Sculpt(std::string name, const Field& field, const Paint& paint, const SculptOptions& options);

// One surface in parts that meet without cracks, each with a budget of its own: the face of a patient gets more
// triangles than the back. The surface is meshed once; `partOf` sorts its triangles by their centres into the
// parts, which are simplified with their borders kept. `options.bounds` and `options.cell` apply to all parts.
struct SculptPart {
    std::string name;
    SculptOptions options;
};
std::vector<Mesh> SculptParts(const Field& field, const Paint& paint, const std::vector<SculptPart>& parts,
                              const std::function<size_t(glm::vec3)>& partOf);

}  // namespace art
