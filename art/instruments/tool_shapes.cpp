/*
 * Wraps finished meshes as instrument parts, shapes round bars and smoothed solids by handing
 * profiles to Lathe, and puts together the materials of two finishes. Both kinds of profile run
 * from bottom to top, the direction in which Lathe's normals point outwards.
 */
#include "art/instruments/tool_shapes.h"

#include <algorithm>

#include "art/modelling/builders.h"

namespace art {

ToolPart Fixed(std::string name, Mesh mesh) { return {Named(std::move(name), std::move(mesh))}; }

ToolPart Turning(std::string name, Mesh mesh, glm::vec3 pivot) {
    return {Named(std::move(name), std::move(mesh)), pivot};
}

Mesh Cylinder(float radius, float bottom, float top, const Material& material, float bevel, int sides) {
    // The bevel takes at most 1/3.3 of the height, so the two bevels never meet: a bar 0.033 high
    // gets k = 0.01 even when asked for 0.02.
    const float k = std::min(bevel, (top - bottom) / 3.3f), r = radius, a = bottom, b = top;
    return Lathe({{0, a},
                  {r - k, a},
                  {r - k * 0.3f, a + k * 0.3f},
                  {r, a + k},
                  {r, b - k},
                  {r - k * 0.3f, b - k * 0.3f},
                  {r - k, b},
                  {0, b}},
                 material, sides);
}

Mesh Turned(const std::vector<glm::vec2>& profile, const Material& material, int sides) {
    Path controls;
    for (glm::vec2 p : profile) controls.push_back({p.x, p.y, 0, 0});
    std::vector<glm::vec2> smooth;
    // A radius below zero would cross the axis and fold the surface through itself, so it is held
    // at the axis.
    for (const glm::vec4& p : Smoothed(controls, 2)) smooth.push_back({std::max(p.x, 0.0f), p.y});
    return Lathe(smooth, material, sides);
}

Material Glass(int rgb, float opacity) {
    Material m{Hex(rgb), 0.8f, 0.8f};
    m.opacity = opacity;
    return m;
}

Finish BasicFinish() {
    Material liquid = Plastic(0x35d0a0);
    liquid.glow = 0.3f;
    return {Plastic(0xff8a3c), Plastic(0xd8601c), Plastic(0xf4f7fa), Steel(), liquid, false};
}

Finish FineFinish() {
    Material liquid = Plastic(0xb58cff);
    liquid.glow = 0.35f;
    Material pearl = Plastic(0xfbf6ff);
    pearl.gloss = 0.85f;
    pearl.highlight = 0.6f;
    return {Plastic(0x8560cf), Steel(0xffcf60), pearl, Steel(0xffd977), liquid, true};
}

}  // namespace art
