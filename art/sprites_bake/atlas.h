// Sprite atlases: every SVG in art/sprites/ATLAS/ drawn at each density and packed into PNG pages, with the listing
// that tells the game where each sprite is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/bake/recipe.h"

namespace art {

inline constexpr int kAtlasDensities[] = {1, 2};  // pixels a unit
inline constexpr int kAtlasPageLimit = 2048;      // the largest page side, in pixels
inline constexpr int kAtlasExtrusion = 2;         // pixels of repeated edge around each sprite
inline constexpr int kAtlasPadding = 1;           // empty pixels between two extruded sprites

// The atlases, one recipe each; every folder under art/sprites is one of them.
const std::vector<std::string>& AtlasNames();

// Bakes `sprites/NAME.txt` and its pages `sprites/NAME-2x-0.png`, ...
Files BakeAtlas(const std::filesystem::path& artFolder, const std::string& name);

}  // namespace art
