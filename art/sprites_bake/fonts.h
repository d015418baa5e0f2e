#pragma once

#include <filesystem>

#include "art/bake/recipe.h"

namespace art {

// The four faces that the game draws text with, copied from the system's font packages.
Files BakeFonts(const std::filesystem::path& artFolder);

}  // namespace art
