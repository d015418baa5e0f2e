// A recipe turns readable sources into files that the game loads.
//
// Recipes run in parallel and must be pure: the same sources give the same bytes. A recipe is baked again only when
// a file under one of its `sources` has changed, so it has to list everything that it is made from.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace art {

// What a recipe made: the bytes of each file by its path among the resources, such as "models/tools/hand_saw.glb".
using Files = std::map<std::string, std::string>;

struct Recipe {
    std::string name;                  // "patients/patient3"
    std::vector<std::string> sources;  // files or folders under art/: {"modelling", "patients"}
    std::function<Files(const std::filesystem::path& artFolder)> bake;
};

std::vector<Recipe>& AllRecipes();

// Registers recipes from a file's static scope: const RegisterRecipes registered{{"tools/hammer", {...}, Bake}};
struct RegisterRecipes {
    RegisterRecipes(std::initializer_list<Recipe> recipes) : RegisterRecipes(std::vector<Recipe>(recipes)) {}
    explicit RegisterRecipes(const std::vector<Recipe>& recipes);
};

}  // namespace art
