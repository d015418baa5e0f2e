// Unpacks binary glTF files whose buffer views are packed with EXT_meshopt_compression (meshoptimizer's vertex and
// index codecs and its filters) into a plain binary glTF file that any reader takes. Other files come back as they
// were. This is the one place that knows the packing; the game's loader and the art's tests both read through it.
#pragma once

#include <string>

namespace engine {

// Throws std::runtime_error for bytes that are not binary glTF, or whose packed views are broken or lie outside the
// file's binary chunk.
std::string UnpackGlb(std::string glb);

}  // namespace engine
