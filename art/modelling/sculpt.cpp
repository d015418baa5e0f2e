/*
 * Turns a field into a painted mesh in two stages: surface nets and simplification give bare
 * positions, then Finish puts them back onto the surface, paints them and splits edges round by
 * round. First vertices and split middles come from the same function, so they follow the same
 * surface and paint. For a sculpt in parts, the triangles are shared out before simplification,
 * and each piece is then finished by itself.
 */
#include "art/modelling/sculpt.h"

#include <algorithm>

#include "art/modelling/simplify.h"
#include "art/modelling/split_edges.h"

namespace art {
namespace {

// A vertex on the surface near `near`: one Newton step along the gradient, then normal and paint there.
Vertex SurfaceVertex(const Field& field, const Paint& paint, glm::vec3 near, float cell) {
    Vertex vertex;
    const glm::vec3 direction = Gradient(field, near, cell * 0.4f);
    // The step is capped at one cell, so that a poor near-distance cannot throw the vertex far
    // from its neighbours.
    vertex.position = near - direction * std::clamp(field(near), -cell, cell);
    vertex.normal = Gradient(field, vertex.position, cell * 0.5f);
    vertex.material = paint(vertex.position, vertex.normal);
    return vertex;
}

// Square roots make a step between dark colours count for more: 0 to 0.04 gives 0.2 in a channel,
// 0.81 to 0.85 only about 0.02.
float ColourChange(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::sqrt(a), glm::sqrt(b)); }

// Puts the simplified vertices back onto the surface, paints them and splits where triangles are too coarse.
Mesh Finish(std::string name, const RawMesh& raw, const Field& field, const Paint& paint,
            const SculptOptions& options) {
    Mesh mesh;
    mesh.name = std::move(name);
    mesh.indices = raw.indices;
    mesh.vertices.reserve(raw.positions.size());
    for (const glm::vec3& position : raw.positions)
        mesh.vertices.push_back(SurfaceVertex(field, paint, position, options.cell));

    const SplitRule worthSplitting = [&](const Vertex& a, const Vertex& b, Vertex& middle) {
        const float length = glm::distance(a.position, b.position);
        // Stops the splitting at short edges whatever their colour, and comes first to save the
        // field and paint calls.
        if (length < options.cell * 1.8f) return false;
        middle = SurfaceVertex(field, paint, (a.position + b.position) * 0.5f, options.cell);
        const glm::vec3 meanColour = (a.material.colour + b.material.colour) * 0.5f;
        return length > options.longestEdge || ColourChange(middle.material.colour, meanColour) > options.colourStep ||
               glm::distance(middle.normal, glm::normalize(a.normal + b.normal)) > options.normalStep;
    };
    // The halves of an edge are judged only in the next round, so four rounds cut an edge into
    // sixteenths at most.
    for (int round = 0; round < options.splitRounds; ++round)
        if (SplitEdges(mesh, worthSplitting) == 0) break;
    return mesh;
}

}  // namespace

Mesh Sculpt(std::string name, const Field& field, const Paint& paint, const SculptOptions& options) {
    const RawMesh raw = Simplified(SurfaceNets(field, options.bounds, options.cell), options.triangles, options.error);
    return Finish(std::move(name), raw, field, paint, options);
}

std::vector<Mesh> SculptParts(const Field& field, const Paint& paint, const std::vector<SculptPart>& parts,
                              const std::function<size_t(glm::vec3)>& partOf) {
    const SculptOptions& shared = parts.at(0).options;
    const RawMesh whole = SurfaceNets(field, shared.bounds, shared.cell);
    std::vector<RawMesh> pieces(parts.size());
    // Every piece starts with all positions, so the indices stay valid unchanged; Simplified drops
    // the unused ones.
    for (RawMesh& piece : pieces) piece.positions = whole.positions;
    for (size_t k = 0; k + 2 < whole.indices.size(); k += 3) {
        const glm::vec3 centre = (whole.positions[whole.indices[k]] + whole.positions[whole.indices[k + 1]] +
                                  whole.positions[whole.indices[k + 2]]) /
                                 3.0f;
        auto& into = pieces.at(partOf(centre)).indices;
        into.insert(into.end(), &whole.indices[k], &whole.indices[k] + 3);
    }
    std::vector<Mesh> meshes;
    for (size_t p = 0; p < parts.size(); ++p) {
        const SculptOptions& options = parts[p].options;
        // Locked borders leave neighbouring pieces the same border vertices. Finish moves these
        // alike only if the parts' cells agree, because its steps depend on the cell.
        const RawMesh raw = Simplified(pieces[p], options.triangles, options.error, true);
        meshes.push_back(Finish(parts[p].name, raw, field, paint, options));
    }
    return meshes;
}

}  // namespace art
