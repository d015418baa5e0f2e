/*
 * Rebuilds a camera-facing ribbon from the line's points in `Prepare`, which must run before
 * `DrawGeometry` shows a change of points or camera. The vertices are already in world space,
 * which is why the model matrix is the identity.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields("positions", positions);
    fields("widths", widths);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("useWorldSpace", useWorldSpace);
}

void LineRenderer::SetPosition(int index, vec3 position) {
    if (index < 0 || index >= positionCount()) {
        throw CheckedError("line point " + std::to_string(index) + " of " + std::to_string(positionCount()));
    }
    positions[size_t(index)] = position;
}

float LineRenderer::WidthAt(int index) const {
    // Per-point widths count only when there is exactly one for each point; otherwise the width is
    // interpolated. With three points from 0.1 to 0.3, point 1 gets t = 0.5 and width 0.2.
    if (widths.size() == positions.size()) return widths[size_t(index)];
    float t = positions.size() > 1 ? float(index) / float(positions.size() - 1) : 0.0f;
    return Lerp(startWidth, endWidth, t);
}

vec3 LineRenderer::WorldPoint(int index) const {
    vec3 p = positions[size_t(index)];
    return useWorldSpace ? p : transform().TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return {transform().position(), vec3(0)};
    Bounds b{WorldPoint(0), vec3(0)};
    float widest = 0;
    for (int i = 0; i < positionCount(); i++) b.Encapsulate(WorldPoint(i)), widest = std::max(widest, WidthAt(i));
    // The ribbon can turn any way about its line, so half the widest width is added on every axis.
    b.extents += vec3(widest * 0.5f);
    return b;
}

void LineRenderer::Prepare(const Camera& camera) {
    int n = positionCount();
    std::vector<vec3> vertices;
    std::vector<vec2> uv;
    std::vector<vec4> colors;
    std::vector<uint32_t> triangles;
    for (int i = 0; i < n; i++) {
        vec3 p = WorldPoint(i);
        // Takes the direction between the two neighbours, clamped at the ends: of four points,
        // point 0 uses p1 - p0, point 1 uses p2 - p0 and point 3 uses p3 - p2.
        vec3 tangent = Normalized(WorldPoint(std::min(i + 1, n - 1)) - WorldPoint(std::max(i - 1, 0)));
        vec3 toEye = camera.orthographic ? -camera.transform().forward() : camera.transform().position() - p;
        vec3 side = Normalized(glm::cross(tangent, toEye)) * (WidthAt(i) * 0.5f);
        // Needs at least two points, or this divides by zero; `empty()` is true below that count.
        float t = float(i) / float(n - 1);
        vec4 colour = Lerp(startColor, endColor, t).v();
        vertices.insert(vertices.end(), {p - side, p + side});
        uv.insert(uv.end(), {vec2(t, 0), vec2(t, 1)});
        colors.insert(colors.end(), {colour, colour});
    }
    // With side = tangent x toEye, (p0 - side, p0 + side, p1 - side) faces the eye.
    for (uint32_t i = 0; i + 1 < uint32_t(n); i++) {
        uint32_t a = i * 2;
        // Point i owns vertices 2i and 2i + 1, so the first segment gives triangles 0, 1, 2 and 1,
        // 3, 2.
        triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    ribbon_.Replace(std::move(vertices), std::move(uv), std::move(colors), std::move(triangles));
}

void LineRenderer::DrawGeometry(int) { ribbon_.Draw(); }

}  // namespace engine
