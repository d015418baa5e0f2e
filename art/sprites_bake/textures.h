#pragma once

#include <filesystem>

#include "art/bake/recipe.h"

namespace art {

// Every art/textures/NAME.svg as textures/NAME.png.
Files BakeTextures(const std::filesystem::path& artFolder);

}  // namespace art
