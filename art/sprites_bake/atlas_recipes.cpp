// One recipe an atlas, so that changing a sprite rebakes its atlas alone.
#include "art/bake/recipe.h"
#include "art/sprites_bake/atlas.h"

namespace art {
namespace {

std::vector<Recipe> AtlasRecipes() {
    std::vector<Recipe> recipes;
    for (const std::string& name : AtlasNames()) {
        recipes.push_back({"sprites/" + name, {"sprites/" + name}, [name](const std::filesystem::path& artFolder) {
                               return BakeAtlas(artFolder, name);
                           }});
    }
    return recipes;
}

const RegisterRecipes registered(AtlasRecipes());

}  // namespace
}  // namespace art
