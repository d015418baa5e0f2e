// The looks that the game swaps onto an organ: diseased ("NameBad": dusky, blotched, for the material to pulse)
// and ghost ("NameGhost": a pale, see-through outline for organs that only stand in the way). Both share the
// organ's shape, so the file holds only their colours.
#pragma once

#include <string>
#include <vector>

#include "art/modelling/mesh.h"

namespace art {

const std::vector<std::string>& DiseasedOrgans();
const std::vector<std::string>& GhostOrgans();

Mesh DiseasedLook(const Mesh& organ);
Mesh GhostLook(const Mesh& organ);

// Appends the looks of the organs among `meshes` that have them.
void AddLooks(std::vector<Mesh>& meshes);

}  // namespace art
