// Writes meshes as one binary glTF file in the form of docs/art.md: a node and a mesh of the same name for each,
// with POSITION, NORMAL, COLOR_0, _SURFACE and _BAKED. Recipes work in the game's left-handed space, so x is
// negated and the winding reversed on writing. Positions are whole numbers of one small step (the nodes' scale),
// normals bytes, and every view is packed with meshoptimizer's codecs; the loader unpacks them. The same meshes always
// give the same bytes.
#pragma once

#include <string>
#include <vector>

#include "art/modelling/mesh.h"

namespace art {

std::string GlbFile(const std::vector<Mesh>& meshes);

}  // namespace art
