/*
 * Copies chosen organ meshes, recolours the copies vertex by vertex and appends them to the mesh
 * list under a suffixed name. AddLooks picks the organs by looking up mesh names in the two lists,
 * which BodyTable also writes into body.yaml, so that model and table agree. Positions and normals
 * stay as they were.
 */
#include "art/inside/inside_looks.h"

#include <algorithm>

#include "art/modelling/scalar.h"

namespace art {

// Names must match the mesh names exactly: one that matches no mesh gets no look, yet still goes
// into the table.
const std::vector<std::string>& DiseasedOrgans() {
    static const std::vector<std::string> names = {
        "Heart",       "KidneyLeft",       "KidneyRight",      "LungLeft",  "LungLeftMax", "LungLeftMin",
        "LungRight",   "LungRightMax",     "LungRightMin",     "LiverLeft", "LiverMid",    "LiverRight",
        "BrainLeft",   "BrainRight",       "Spleen",           "Pancreas",  "Stomach",     "Appendix",
        "Gallbladder", "AdrenalGlandLeft", "AdrenalGlandRight"};
    return names;
}

const std::vector<std::string>& GhostOrgans() {
    static const std::vector<std::string> names = {"Stomach", "Gallbladder", "LiverLeft", "LiverMid", "LiverRight"};
    return names;
}

Mesh DiseasedLook(const Mesh& organ) {
    Mesh bad = organ;
    bad.name = organ.name + "Bad";
    for (Vertex& v : bad.vertices) {
        // Dusky plum with darker blotches, still wet, so it reads as ill rather than gory.
        const float blotch =
            SmoothStep(0.1f, 0.5f, ValueNoise(v.position * 1.6f) + 0.3f * ValueNoise(v.position * 4.0f));
        glm::vec3& c = v.material.colour;
        // The weights sum to 1, so a neutral colour keeps its brightness.
        const float grey = glm::dot(c, glm::vec3(0.3f, 0.55f, 0.15f));
        c = glm::mix(glm::mix(c, glm::vec3(grey), 0.35f) * glm::vec3(0.78f, 0.62f, 0.8f), Hex(0x5a2448),
                     0.45f * blotch);
    }
    return bad;
}

Mesh GhostLook(const Mesh& organ) {
    Mesh ghost = organ;
    ghost.name = organ.name + "Ghost";
    for (Vertex& v : ghost.vertices) {
        // Brighter at the silhouette, where the surface turns away from the camera: an outline more than a body.
        const float edge = 1 - std::abs(v.normal.z);
        v.material = Material{glm::mix(Hex(0xcfeeff), Hex(0xffffff), edge), 0.5f, 0.3f};
        v.material.glow = 0.35f;
        // From 0.18 where the surface faces the camera to 0.58 at the silhouette; the square keeps
        // the middle faint, so an edge of 0.5 gives 0.28.
        v.material.opacity = 0.18f + 0.4f * edge * edge;
    }
    return ghost;
}

void AddLooks(std::vector<Mesh>& meshes) {
    // Taken before the loop, because the list grows inside it and the new looks must not be
    // visited.
    const size_t count = meshes.size();
    const auto listed = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (size_t k = 0; k < count; ++k) {
        if (listed(DiseasedOrgans(), meshes[k].name)) meshes.push_back(DiseasedLook(meshes[k]));
        // Not an else: the stomach, gallbladder and liver parts are in both lists and get both
        // looks.
        if (listed(GhostOrgans(), meshes[k].name)) meshes.push_back(GhostLook(meshes[k]));
    }
}

}  // namespace art
