/*
 * Lights the vertices of the receiver meshes by averaging their openness over many directions.
 * BakeLight takes one direction at a time: Baker::Draw renders the casters into a depth map, then
 * Baker::Openness compares each receiver vertex with it, and the results collect in sums kept
 * apart from the meshes. Once all directions are done, the averages go into the vertices,
 * LightBuriedVertices repairs those that saw almost nothing, and SmoothLight blurs the result. The
 * receivers are casters too, and the drawing reads only positions, indices and opacity, so the
 * light a mesh already holds has no effect on its new light.
 */
#include "art/modelling/light_bake.h"

#include <algorithm>
#include <cmath>

#include "art/modelling/scalar.h"

namespace art {
namespace {

// One view of the scene along `toward` (pointing away from the scene, towards the sky or the light).
struct DepthMap {
    // Unit axes at right angles; a point p lands on texel dot(p - centre, u) * scale + resolution
    // / 2, and likewise with v.
    glm::vec3 toward, u, v;
    std::vector<float> height;  // the highest surface along `toward` at each texel
};

// Equal steps in z cut a sphere into bands of equal area, so each direction stands for the same
// share of the sky. With 64 directions z runs from 0.991 down to -0.141.
glm::vec3 SkyDirection(int index, int count) {
    // A spiral over the upper hemisphere and a little below the horizon, where the room still gives light.
    const float z = 1 - 1.15f * (float(index) + 0.5f) / float(count), r = std::sqrt(std::max(0.0f, 1 - z * z));
    const float angle = float(index) * 2.39996f;
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Spreads directions over a disc of radius `softness` around the tip of `key`. The square root
// gives each sample an equal area: with softness 0.2 and 32 samples, r goes from 0.025 to 0.198.
// `key` must have unit length and must not lie along the y axis, where the cross product vanishes.
glm::vec3 KeyDirection(glm::vec3 key, int index, int count, float softness) {
    const glm::vec3 u = glm::normalize(glm::cross(key, glm::vec3(0, 1, 0))), v = glm::cross(key, u);
    const float r = softness * std::sqrt((float(index) + 0.5f) / float(count)), angle = float(index) * 2.39996f;
    return glm::normalize(key + u * (r * std::cos(angle)) + v * (r * std::sin(angle)));
}

class Baker {
public:
    // The default setup gives 1024 / 22, about 46.5 texels a unit.
    Baker(const LightSetup& setup, std::vector<const Mesh*> casters)
        : setup_(setup), casters_(std::move(casters)), scale_(float(setup.resolution) / (2 * setup.radius)) {}

    DepthMap Draw(glm::vec3 toward) const {
        DepthMap map{toward, glm::normalize(glm::cross(toward, glm::vec3(0.31f, 0.77f, 0.05f))), {}, {}};
        // This order makes cross(u, v) equal `toward`, so a triangle that faces the direction has
        // a positive area in the map. DrawTriangle relies on that sign.
        map.v = glm::cross(toward, map.u);
        // Texels that nothing covers stay far below every vertex and so count as open.
        map.height.assign(size_t(setup_.resolution) * size_t(setup_.resolution), -1e9f);
        for (const Mesh* mesh : casters_) DrawMesh(*mesh, map);
        return map;
    }

    // How open `vertex` is along the map's direction, from 0 (covered) to 1.
    float Openness(const DepthMap& map, const Vertex& vertex, bool sky) const {
        const int w = setup_.resolution;
        // The point is lifted 1.6 texels along its normal, and its height by one texel more below,
        // so that a surface does not shade itself through the coarseness of the map.
        const glm::vec3 p = vertex.position + vertex.normal * (1.6f / scale_) - setup_.centre;
        float fx = glm::dot(p, map.u) * scale_ + float(w) / 2, fy = glm::dot(p, map.v) * scale_ + float(w) / 2;
        const float height = glm::dot(p, map.toward) + 1 / scale_;
        const int x = int(fx), y = int(fy);
        // Outside the map nothing is known to cover the vertex, so it is open. The sign is tested
        // on fx and fy because int() turns -0.4 into 0. The upper limit is w - 1 because the
        // filter also reads the texel at x + 1 and y + 1.
        if (fx < 0 || fy < 0 || x >= w - 1 || y >= w - 1) return 1;
        fx -= float(x);
        fy -= float(y);
        float open = 0;
        // Bit 0 of q steps in x and bit 1 in y. Each texel is compared first and the answers are
        // blended, not the heights, which gives soft shadow edges. For the sky with a reach of 7,
        // an occluder 3.5 higher still lets 0.3 through.
        for (int q = 0; q < 4; ++q) {
            const float above = map.height[size_t(y + (q >> 1)) * size_t(w) + size_t(x + (q & 1))] - height;
            // Far occluders hide only part of the sky: the room around still lights the vertex.
            const float texel = above < 0 ? 1 : sky ? 0.6f * Saturate(above / setup_.skyReach) : 0;
            open += ((q & 1) ? fx : 1 - fx) * ((q & 2) ? fy : 1 - fy) * texel;
        }
        return open;
    }

private:
    void DrawMesh(const Mesh& mesh, DepthMap& map) const {
        const int w = setup_.resolution;
        std::vector<glm::vec3> projected(mesh.vertices.size());
        for (size_t k = 0; k < projected.size(); ++k) {
            const glm::vec3 p = mesh.vertices[k].position - setup_.centre;
            projected[k] = {glm::dot(p, map.u) * scale_ + float(w) / 2, glm::dot(p, map.v) * scale_ + float(w) / 2,
                            glm::dot(p, map.toward)};
        }
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            // The first corner decides for the whole triangle.
            if (mesh.vertices[mesh.indices[t]].material.opacity < 1) continue;
            DrawTriangle(projected[mesh.indices[t]], projected[mesh.indices[t + 1]], projected[mesh.indices[t + 2]],
                         map);
        }
    }

    // Only triangles that face the direction are drawn: of a closed shape, those are the ones on top.
    void DrawTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, DepthMap& map) const {
        const int w = setup_.resolution;
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Drops triangles that face away or stand edge-on, and keeps the division below away from
        // zero.
        if (area < 1e-6f) return;
        area = 1 / area;
        const glm::vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        // Texels are sampled at whole coordinates: a span from 3.2 to 5.7 covers rows 4 and 5, and
        // a triangle that falls between samples draws nothing. The clamps keep the writes inside
        // the map.
        const int y0 = std::max(0, int(std::ceil(low.y))), y1 = std::min(w - 1, int(std::floor(high.y)));
        const int x0 = std::max(0, int(std::ceil(low.x))), x1 = std::min(w - 1, int(std::floor(high.x)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float fx = float(x), fy = float(y);
                // beta and gamma are the weights of b and c, and a has the rest. Points on an edge
                // count as inside, so neighbouring triangles may both write a texel.
                const float beta = ((fx - a.x) * (c.y - a.y) - (fy - a.y) * (c.x - a.x)) * area;
                const float gamma = ((b.x - a.x) * (fy - a.y) - (b.y - a.y) * (fx - a.x)) * area;
                if (beta < 0 || gamma < 0 || beta + gamma > 1) continue;
                const float height = a.z + beta * (b.z - a.z) + gamma * (c.z - a.z);
                float& texel = map.height[size_t(y) * size_t(w) + size_t(x)];
                // Keeping the highest surface makes the order of meshes and triangles irrelevant.
                texel = std::max(texel, height);
            }
    }

    // A reference: the setup must outlive the baker.
    const LightSetup& setup_;
    std::vector<const Mesh*> casters_;
    float scale_;  // texels a unit
};

// Vertices buried inside another shape see nothing; they take their visible neighbours' light instead, so that
// the triangles that reach out of the other shape are not dark at one corner.
void LightBuriedVertices(Mesh& mesh) {
    // Sources lie at or above the threshold and only vertices below it are written, after all sums
    // are complete, so light spreads by one edge at most. A vertex without a lit neighbour keeps
    // its value.
    const size_t count = mesh.vertices.size();
    std::vector<glm::vec3> sum(count, glm::vec3(0));  // sky, key, weight
    for (size_t t = 0; t < mesh.indices.size(); ++t)
        for (int step : {1, 2}) {
            // The other two corners of the same triangle: t = 4 gives 5 and then 3.
            const Vertex& neighbour = mesh.vertices[mesh.indices[t - t % 3 + (t + size_t(step)) % 3]];
            if (neighbour.sky >= 0.035f) sum[mesh.indices[t]] += glm::vec3(neighbour.sky, neighbour.key, 1);
        }
    for (size_t k = 0; k < count; ++k)
        if (mesh.vertices[k].sky < 0.035f && sum[k].z > 0) {
            // Neighbours with sky 0.4 and 0.6 give 0.5 * 0.75 = 0.375; key takes the plain
            // average.
            mesh.vertices[k].sky = sum[k].x / sum[k].z * 0.75f;
            mesh.vertices[k].key = sum[k].y / sum[k].z;
        }
}

// Blurs the baked light over short edges, which hides the noise of a finite number of directions.
void SmoothLight(Mesh& mesh, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass gathers from the old values and writes afterwards, so the order of triangles
        // does not favour any side. Light crosses only edges in the index list, not between
        // separate vertices at one position.
        std::vector<glm::vec3> sum(mesh.vertices.size(), glm::vec3(0));
        for (size_t t = 0; t < mesh.indices.size(); ++t) {
            const uint32_t a = mesh.indices[t], b = mesh.indices[t - t % 3 + (t + 1) % 3];
            const Vertex &va = mesh.vertices[a], &vb = mesh.vertices[b];
            // An edge shared by two triangles is visited twice, so its two halves add up to one
            // full weight.
            const float weight = Bump(glm::distance(va.position, vb.position), 0.17f) * 0.5f;
            sum[a] += glm::vec3(vb.sky, vb.key, 1) * weight;
            sum[b] += glm::vec3(va.sky, va.key, 1) * weight;
        }
        for (size_t k = 0; k < sum.size(); ++k) {
            Vertex& v = mesh.vertices[k];
            // The vertex itself weighs 1: sky 0.2 with a neighbour of 0.8 at a total weight of 0.5
            // becomes 0.6 / 1.5 = 0.4.
            v.sky = (v.sky + sum[k].x) / (1 + sum[k].z);
            v.key = (v.key + sum[k].y) / (1 + sum[k].z);
        }
    }
}

}  // namespace

void BakeLight(const std::vector<Mesh*>& receivers, const std::vector<const Mesh*>& occluders,
               const LightSetup& setup) {
    std::vector<const Mesh*> casters(receivers.begin(), receivers.end());
    casters.insert(casters.end(), occluders.begin(), occluders.end());
    const Baker baker(setup, casters);
    const glm::vec3 key = glm::normalize(setup.towardKey);

    struct Sums {
        // The small starting weight lets a vertex that faces none of the sky directions end at 0
        // instead of dividing zero by zero.
        float sky = 0, skyWeight = 1e-4f, key = 0;
    };
    std::vector<std::vector<Sums>> sums;
    for (Mesh* mesh : receivers) sums.emplace_back(mesh->vertices.size());

    // Sky directions come first, then key directions: with 64 and 32, d = 70 is key sample 6. Only
    // one map is alive at a time; at 1024 texels a side each takes 4 MiB.
    for (int d = 0; d < setup.skyDirections + setup.keyDirections; ++d) {
        const bool sky = d < setup.skyDirections;
        const glm::vec3 toward =
            sky ? SkyDirection(d, setup.skyDirections)
                : KeyDirection(key, d - setup.skyDirections, setup.keyDirections, setup.keySoftness);
        const DepthMap map = baker.Draw(toward);
        for (size_t m = 0; m < receivers.size(); ++m)
            for (size_t k = 0; k < receivers[m]->vertices.size(); ++k) {
                const Vertex& vertex = receivers[m]->vertices[k];
                Sums& s = sums[m][k];
                // The key sum holds shadow alone; the angle between the normal and the light is
                // not weighed in.
                if (!sky) {
                    s.key += baker.Openness(map, vertex, false);
                    continue;
                }
                const float facing = glm::dot(vertex.normal, toward);
                // Directions behind the surface add to neither sum, so a tilted vertex with
                // nothing above it still comes out close to 1.
                if (facing <= 0) continue;
                s.sky += baker.Openness(map, vertex, true) * facing;
                s.skyWeight += facing;
            }
    }

    for (size_t m = 0; m < receivers.size(); ++m) {
        Mesh& mesh = *receivers[m];
        for (size_t k = 0; k < mesh.vertices.size(); ++k) {
            mesh.vertices[k].sky = sums[m][k].sky / sums[m][k].skyWeight;
            mesh.vertices[k].key = sums[m][k].key / float(std::max(1, setup.keyDirections));
        }
        // Filling comes before smoothing; otherwise the blur would spread the darkness of buried
        // vertices to their lit neighbours and could lift them over the threshold unrepaired.
        LightBuriedVertices(mesh);
        SmoothLight(mesh, 4);
    }
}

}  // namespace art
