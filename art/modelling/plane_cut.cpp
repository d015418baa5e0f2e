/*
 * Splits a mesh along a plane and makes surfaces to close the opening. CutByPlane hands whole
 * triangles to one piece or the other through Cutter::Keep and sends those that straddle the plane
 * to Cutter::Clip; both pieces index one growing vertex list until Finish gives each its own. The
 * crossing points are collected as a rim on the way, and Cap can turn such a rim into a disc.
 */
#include "art/modelling/plane_cut.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace art {
namespace {

// t = 0 gives a and t = 1 gives b. Only position, normal and colour are blended; the other
// material fields, the baked light and uv come from a.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex v = a;
    v.position = glm::mix(a.position, b.position, t);
    v.normal = glm::normalize(glm::mix(a.normal, b.normal, t));
    v.material.colour = glm::mix(a.material.colour, b.material.colour, t);
    return v;
}

// Builds both pieces over one shared vertex list; each piece is compacted at the end.
class Cutter {
public:
    // The vertices are copied because crossings are appended to them; the mesh itself is held by
    // reference and must outlive the cutter.
    Cutter(const Mesh& mesh, const Plane& plane) : mesh_(mesh), plane_(plane), vertices_(mesh.vertices) {}

    // The vertex where the edge from a to b meets the plane; one for each edge, whichever triangle asks.
    uint32_t Crossing(uint32_t a, uint32_t b) {
        // Sorting the pair lets both triangles of an edge find the same entry, whichever way they
        // run along it. The cut stays without cracks and the rim gets the point once.
        const auto key = std::minmax(a, b);
        const auto known = crossings_.find(key);
        if (known != crossings_.end()) return known->second;
        const float sa = plane_.Side(vertices_[key.first].position), sb = plane_.Side(vertices_[key.second].position);
        const auto index = uint32_t(vertices_.size());
        // The sides have different signs here, or one is 0, so the divisor is not zero: sa = -1
        // and sb = 3 give t = 0.25.
        vertices_.push_back(Between(vertices_[key.first], vertices_[key.second], sa / (sa - sb)));
        rim_.push_back(vertices_.back().position);
        crossings_[key] = index;
        return index;
    }

    // Clips the triangle into the polygon on each side of the plane and fans both.
    void Clip(const uint32_t corners[3]) {
        // Each corner goes to its own side and each crossing to both, in the order of the walk, so
        // the winding survives. With one corner behind, the back gets a triangle and the front a
        // quad.
        std::vector<uint32_t> front, back;
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = corners[k], b = corners[(k + 1) % 3];
            // A point exactly on the plane counts as front, the same rule as in CutByPlane. Its
            // crossing may coincide with the corner, and Finish removes the empty triangles that
            // result.
            const bool aBack = plane_.Side(vertices_[a].position) > 0, bBack = plane_.Side(vertices_[b].position) > 0;
            (aBack ? back : front).push_back(a);
            if (aBack != bBack) {
                const uint32_t c = Crossing(a, b);
                front.push_back(c);
                back.push_back(c);
            }
        }
        Fan(front, kept_);
        Fan(back, cutOff_);
    }

    void Keep(const uint32_t corners[3], bool cutOff) {
        auto& into = cutOff ? cutOff_ : kept_;
        into.insert(into.end(), corners, corners + 3);
    }

    CutPieces Finish() {
        CutPieces pieces{Compacted(kept_), Compacted(cutOff_), rim_};
        pieces.kept.DropDegenerateTriangles();
        pieces.cutOff.DropDegenerateTriangles();
        pieces.kept.name = mesh_.name;
        pieces.cutOff.name = mesh_.name;
        return pieces;
    }

private:
    // A fan from the first corner is enough because a clipped triangle is convex; fewer than three
    // corners add nothing.
    static void Fan(const std::vector<uint32_t>& polygon, std::vector<uint32_t>& into) {
        for (size_t k = 1; k + 1 < polygon.size(); ++k)
            into.insert(into.end(), {polygon[0], polygon[k], polygon[k + 1]});
    }

    Mesh Compacted(const std::vector<uint32_t>& indices) const {
        Mesh out;
        // UINT32_MAX marks a vertex not yet copied. Crossings are used by both pieces and so are
        // copied into each.
        std::vector<uint32_t> remap(vertices_.size(), UINT32_MAX);
        for (uint32_t index : indices) {
            if (remap[index] == UINT32_MAX) {
                remap[index] = uint32_t(out.vertices.size());
                out.vertices.push_back(vertices_[index]);
            }
            out.indices.push_back(remap[index]);
        }
        return out;
    }

    const Mesh& mesh_;
    Plane plane_;
    std::vector<Vertex> vertices_;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings_;
    std::vector<uint32_t> kept_, cutOff_;
    // In the order the triangles were met, not around the opening.
    std::vector<glm::vec3> rim_;
};

}  // namespace

CutPieces CutByPlane(const Mesh& mesh, const Plane& plane, const std::function<bool(glm::vec3)>& inRegion) {
    Cutter cutter(mesh, plane);
    for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
        const uint32_t* corners = &mesh.indices[k];
        const glm::vec3 a = mesh.vertices[corners[0]].position, b = mesh.vertices[corners[1]].position,
                        c = mesh.vertices[corners[2]].position;
        // The centroid decides for the whole triangle, so the border of the region follows
        // existing edges and triangles outside it stay in the kept piece even behind the plane.
        if (!inRegion((a + b + c) / 3.0f)) {
            cutter.Keep(corners, false);
            continue;
        }
        const int behind = int(plane.Side(a) > 0) + int(plane.Side(b) > 0) + int(plane.Side(c) > 0);
        if (behind == 0 || behind == 3)
            cutter.Keep(corners, behind == 3);
        else
            cutter.Clip(corners);
    }
    return cutter.Finish();
}

Mesh Cap(const std::vector<glm::vec3>& rim, glm::vec3 facing, const std::function<Material(float)>& paint) {
    Mesh cap;
    // Fewer than three points enclose no area, so the cap is empty.
    if (rim.size() < 3) return cap;
    glm::vec3 centre(0);
    for (const glm::vec3& p : rim) centre += p;
    centre /= float(rim.size());
    // Order the rim by angle around the centre, in the plane's own frame.
    const glm::vec3 u =
        glm::normalize(glm::cross(facing, std::abs(facing.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
    // Sorting by angle in this frame suits a single loop whose every point is in plain view from
    // the centre; `facing` must not be zero.
    const glm::vec3 v = glm::cross(facing, u);
    std::vector<glm::vec3> ordered = rim;
    std::sort(ordered.begin(), ordered.end(), [&](glm::vec3 a, glm::vec3 b) {
        return std::atan2(glm::dot(a - centre, v), glm::dot(a - centre, u)) <
               std::atan2(glm::dot(b - centre, v), glm::dot(b - centre, u));
    });
    // Rings from the rim (1) to the centre (0). The share also goes to `paint`, so colour can
    // change from the edge inwards.
    const float shares[] = {1.0f, 0.9f, 0.8f, 0.3f, 0.0f};
    const int sides = int(ordered.size()), rings = int(std::size(shares));
    for (float share : shares)
        for (int k = 0; k <= sides; ++k)
            cap.vertices.push_back({centre + (ordered[size_t(k % sides)] - centre) * share, facing, paint(share)});
    for (int j = 0; j + 1 < rings; ++j)
        for (int k = 0; k < sides; ++k) {
            // Each ring has sides + 1 vertices, the last repeating the first position. With 8
            // sides, j = 1 and k = 2 give a = 11 and b = 20.
            const auto a = uint32_t(j * (sides + 1) + k), b = a + uint32_t(sides + 1);
            cap.indices.insert(cap.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    // The innermost ring lies wholly on the centre, so half of its triangles have no area and go.
    // The rest are then turned towards `facing`, whichever way the sorting ran.
    return cap.DropDegenerateTriangles().FaceAlongNormals();
}

}  // namespace art
