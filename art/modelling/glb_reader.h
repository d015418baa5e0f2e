// Reads a file of GlbFile back into meshes in the game's space, for tests and for recipes that measure another
// recipe's models. It unpacks and reads as the game's loader does (tinygltf), so a file that reads here loads there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/modelling/mesh.h"

namespace art {

// Throws if the bytes are not a valid binary glTF file.
std::vector<Mesh> ReadGlb(std::string_view bytes);

}  // namespace art
