/*
 * Collects recipes in a function-local static, so registering from static initialisers works in
 * any order.
 */
#include "art/bake/recipe.h"

namespace art {

std::vector<Recipe>& AllRecipes() {
    static std::vector<Recipe> recipes;
    return recipes;
}

RegisterRecipes::RegisterRecipes(const std::vector<Recipe>& recipes) {
    AllRecipes().insert(AllRecipes().end(), recipes.begin(), recipes.end());
}

}  // namespace art
