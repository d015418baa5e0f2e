/*
 * Finds a registered recipe by its exact name and bakes it in memory, then turns the model bytes
 * into meshes by name and the table text into positions by name. An unknown recipe throws.
 */
#include "tests/art/recipe_output.h"

#include <sstream>
#include <stdexcept>

#include "art/modelling/glb_reader.h"

namespace art {

Files BakeRecipe(const std::string& name) {
    for (const Recipe& recipe : AllRecipes())
        if (recipe.name == name) return recipe.bake("art");  // the models read no files
    throw std::runtime_error("no recipe " + name);
}

std::map<std::string, Mesh> MeshesOf(const std::string& glb) {
    std::map<std::string, Mesh> meshes;
    // std::move is only a cast, so the key is copied before the assignment empties the mesh. A
    // repeated name keeps the last mesh.
    for (Mesh& mesh : ReadGlb(glb)) meshes[mesh.name] = std::move(mesh);
    return meshes;
}

std::map<std::string, glm::vec3> PositionsIn(const std::string& table) {
    std::map<std::string, glm::vec3> positions;
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t colon = line.find(": {"), at = line.find("position: [");
        if (colon == std::string::npos || at == std::string::npos) continue;
        glm::vec3 p;
        // "position: [" is 11 characters long, so reading starts at x.
        std::istringstream numbers(line.substr(at + 11));
        char comma;
        numbers >> p.x >> comma >> p.y >> comma >> p.z;
        const size_t start = line.find_first_not_of(' ');
        positions[line.substr(start, colon - start)] = p;
    }
    return positions;
}

}  // namespace art
