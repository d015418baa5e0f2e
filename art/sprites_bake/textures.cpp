// art/textures/NAME.svg becomes textures/NAME.png at its own width and height in pixels.
#include "art/sprites_bake/textures.h"

#include <algorithm>
#include <cmath>

#include "art/bake/recipe.h"
#include "art/sprites_bake/image.h"
#include "art/sprites_bake/svg.h"

namespace art {

// A missing folder gives an empty result instead of an error, and subfolders are not searched. An
// exception from reading, drawing or encoding is not caught, so one bad file ends the whole run.
Files BakeTextures(const std::filesystem::path& artFolder) {
    Files files;
    const std::filesystem::path folder = artFolder / "textures";
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        const SvgFile svg = ReadSvg(entry.path());
        // A size such as 0.4 is positive and passes ReadSvg but rounds to 0, so one pixel is the
        // least.
        Image image = RenderSvg(svg, std::max(1, static_cast<int>(std::lround(svg.width))),
                                std::max(1, static_cast<int>(std::lround(svg.height))));
        BleedColour(image, 2);
        files["textures/" + entry.path().stem().string() + ".png"] = EncodePng(image);
    }
    return files;
}

namespace {
// Constructed during static initialisation, so nothing here calls BakeTextures directly.
const RegisterRecipes registered{{"textures", {"textures"}, BakeTextures}};
}

}  // namespace art
