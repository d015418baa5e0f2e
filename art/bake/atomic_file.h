#pragma once

#include <filesystem>
#include <string_view>

namespace art {

// Writes beside the target and renames, so that a reader (or an interrupted bake) never sees half a file.
// Creates the missing folders.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace art
