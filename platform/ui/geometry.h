// What a widget hands to the batcher: triangles in the widget root's space (virtual units), with straight-alpha
// colours and texture coordinates from the top left of their texture.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/math.h"

namespace engine {

class Texture;

struct UIVertex {
    vec2 position{0};
    vec2 uv{0};
    vec4 color{1};
};

struct UIGeometry {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners in the order bottom left, top left, top right, bottom right; uv likewise.
    void AddQuad(vec2 min, vec2 max, vec2 uvMin, vec2 uvMax, vec4 color) {
        AddQuad({vec2(min.x, min.y), vec2(min.x, max.y), vec2(max.x, max.y), vec2(max.x, min.y)},
                {vec2(uvMin.x, uvMax.y), vec2(uvMin.x, uvMin.y), vec2(uvMax.x, uvMin.y), vec2(uvMax.x, uvMax.y)},
                color);
    }
    void AddQuad(const vec2 (&p)[4], const vec2 (&uv)[4], vec4 color) {
        auto base = uint32_t(vertices.size());
        for (int i = 0; i < 4; i++) vertices.push_back({p[i], uv[i], color});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    void AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
        auto base = uint32_t(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
};

}  // namespace engine
