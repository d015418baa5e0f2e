// Splits the edges that a rule picks, shared edges once, so the mesh stays free of cracks. Used to add detail
// where colour, normal or baked light changes faster than the triangles can show.
#pragma once

#include <functional>

#include "art/modelling/mesh.h"

namespace art {

// Returns true if the edge from `a` to `b` should be split, after filling `middle` with the new vertex.
using SplitRule = std::function<bool(const Vertex& a, const Vertex& b, Vertex& middle)>;

// Open edges, used by one triangle, are never split: that is where another mesh meets this one, and a vertex
// in the middle of one side would leave a crack. Returns the number of edges split.
int SplitEdges(Mesh& mesh, const SplitRule& rule);

}  // namespace art
