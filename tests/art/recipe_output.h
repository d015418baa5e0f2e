// Bakes one registered recipe in memory and reads back what it made, for the tests of the models.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "art/bake/recipe.h"
#include "art/modelling/mesh.h"

namespace art {

Files BakeRecipe(const std::string& name);

// Meshes by name.
std::map<std::string, Mesh> MeshesOf(const std::string& glb);

// "  Name: {... position: [x, y, z] ...}" lines of a table, by name.
std::map<std::string, glm::vec3> PositionsIn(const std::string& table);

}  // namespace art
