/*
 * Builds part records, moves their meshes from the body's space into each object's own, and prints
 * where the objects sit. PlacedMeshes has to run before PlacementTable, because it fills in the
 * origins that the table prints for parts made without one.
 */
#include "art/inside/body_part.h"

#include <fmt/format.h>

namespace art {

BodyPart Part(Mesh mesh, std::string parent) { return {std::move(mesh), std::move(parent)}; }

BodyPart PartAt(Mesh mesh, glm::vec3 origin, std::string parent, float scale) {
    return {std::move(mesh), std::move(parent), origin, scale, true};
}

// A middle of 1.503 comes back as 1.5. A mesh without vertices gives zero, since the two starting
// extremes cancel.
glm::vec3 BoundsMiddle(const Mesh& mesh) {
    glm::vec3 low(1e30f), high(-1e30f);
    for (const Vertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    // Rounded, so that the table reads well and a small change of shape rarely moves an object.
    return glm::round((low + high) * 50.0f) / 100.0f + glm::vec3(0.0f);  // no -0
}

std::vector<Mesh> PlacedMeshes(std::vector<BodyPart>& parts) {
    std::vector<Mesh> meshes;
    for (BodyPart& part : parts) {
        if (!part.hasOrigin) part.origin = BoundsMiddle(part.mesh);
        part.hasOrigin = true;
        // Works on a copy, so the part keeps its mesh in the body's space. The shift acts before
        // the division: at scale 2, a vertex 3 from the origin lands at 1.5.
        Mesh placed = part.mesh;
        meshes.push_back(placed.Transform(Scaling(glm::vec3(1 / part.scale)) * Translation(-part.origin)));
    }
    return meshes;
}

std::string PlacementTable(const std::vector<BodyPart>& parts) {
    std::string table;
    for (const BodyPart& part : parts) {
        table += fmt::format("  {}: {{parent: {}, position: [{:.3f}, {:.3f}, {:.3f}]", part.mesh.name,
                             part.parent.empty() ? "body" : part.parent, part.origin.x, part.origin.y, part.origin.z);
        if (part.scale != 1) table += fmt::format(", scale: {:.3f}", part.scale);
        table += "}\n";
    }
    return table;
}

}  // namespace art
