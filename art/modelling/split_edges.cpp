#include "art/modelling/split_edges.h"

#include <algorithm>
#include <unordered_map>

namespace art {
namespace {

struct Edges {
    std::vector<std::pair<uint32_t, uint32_t>> ends;
    std::vector<uint32_t> ofCorner;  // for each index: the edge from that corner to the next one
    std::vector<uint8_t> uses;       // triangles on each edge, counted up to 2
};

Edges ListEdges(const Mesh& mesh) {
    Edges edges;
    std::unordered_map<uint64_t, uint32_t> known;
    known.reserve(mesh.indices.size());
    edges.ofCorner.resize(mesh.indices.size());
    for (size_t k = 0; k < mesh.indices.size(); ++k) {
        uint32_t a = mesh.indices[k], b = mesh.indices[k - k % 3 + (k + 1) % 3];
        if (a > b) std::swap(a, b);
        const auto [it, added] = known.emplace(uint64_t(a) << 32 | b, uint32_t(edges.ends.size()));
        if (added) {
            edges.ends.push_back({a, b});
            edges.uses.push_back(0);
        }
        edges.ofCorner[k] = it->second;
        edges.uses[it->second] = uint8_t(std::min(2, edges.uses[it->second] + 1));
    }
    return edges;
}

// Cuts a triangle at the midpoints that its edges have (0: none) and emits the pieces. The longest split edge
// goes first, so that the pieces stay well shaped.
void EmitSplit(const Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t ab, uint32_t bc, uint32_t ca,
               std::vector<uint32_t>& out) {
    if (!ab && !bc && !ca) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    auto length = [&](uint32_t split, uint32_t p, uint32_t q) {
        return split ? glm::distance(mesh.vertices[p].position, mesh.vertices[q].position) : -1.0f;
    };
    const float lab = length(ab, a, b), lbc = length(bc, b, c), lca = length(ca, c, a);
    if (lab >= lbc && lab >= lca) {
        EmitSplit(mesh, a, ab, c, 0, 0, ca, out);
        EmitSplit(mesh, ab, b, c, 0, bc, 0, out);
    } else if (lbc >= lca) {
        EmitSplit(mesh, b, bc, a, 0, 0, ab, out);
        EmitSplit(mesh, bc, c, a, 0, ca, 0, out);
    } else {
        EmitSplit(mesh, c, ca, b, 0, 0, bc, out);
        EmitSplit(mesh, ca, a, b, 0, ab, 0, out);
    }
}

}  // namespace

int SplitEdges(Mesh& mesh, const SplitRule& rule) {
    const Edges edges = ListEdges(mesh);
    std::vector<uint32_t> middleOf(edges.ends.size(), 0);  // 0: not split; no middle can be vertex 0
    int splits = 0;
    for (size_t e = 0; e < edges.ends.size(); ++e) {
        Vertex middle;
        if (edges.uses[e] < 2) continue;
        if (!rule(mesh.vertices[edges.ends[e].first], mesh.vertices[edges.ends[e].second], middle)) continue;
        middleOf[e] = uint32_t(mesh.vertices.size());
        mesh.vertices.push_back(middle);
        ++splits;
    }
    if (splits == 0) return 0;

    std::vector<uint32_t> out;
    out.reserve(mesh.indices.size() + splits * 6);
    for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3)
        EmitSplit(mesh, mesh.indices[k], mesh.indices[k + 1], mesh.indices[k + 2], middleOf[edges.ofCorner[k]],
                  middleOf[edges.ofCorner[k + 1]], middleOf[edges.ofCorner[k + 2]], out);
    mesh.indices = std::move(out);
    return splits;
}

}  // namespace art
