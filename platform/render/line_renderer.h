// A line through points, drawn as a ribbon that turns to face the camera: target lines, the laser, sutures.
//
// Widths and colours run from the start to the end of the line; `widths`, when it has one value a point, gives
// each point its own width instead. Points are in world space, or in the object's space when `useWorldSpace` is
// off. u runs from 0 to 1 along the line and v across it.
#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<vec3> positions;
    std::vector<float> widths;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor{}, endColor{};
    bool useWorldSpace = true;

    void Bind(Fields& fields) override;

    int positionCount() const { return int(positions.size()); }
    void SetPositionCount(int count) { positions.resize(size_t(std::max(count, 0))); }
    void SetPosition(int index, vec3 position);
    void SetPositions(std::vector<vec3> points) { positions = std::move(points); }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }
    float WidthAt(int index) const;

    Bounds bounds() const override;
    bool empty() const override { return positions.size() < 2; }
    void Prepare(const Camera& camera) override;
    mat4 modelMatrix() const override { return mat4(1); }
    void DrawGeometry(int index) override;

private:
    vec3 WorldPoint(int index) const;
    Mesh ribbon_{"line"};
};

}  // namespace engine
