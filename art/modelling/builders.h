// Meshes made directly rather than sculpted: grids, tubes along paths, lathed and lofted solids, balls, rounded
// boxes and decals laid onto a sculpted surface. All come out facing along their normals.
#pragma once

#include <functional>
#include <vector>

#include "art/modelling/mesh.h"
#include "art/modelling/sdf.h"
#include "art/modelling/spline.h"

namespace art {

// A surface over the unit square: `at(u, v)` for u, v in [0, 1], `columns` by `rows` quads.
Mesh Grid(int columns, int rows, const std::function<glm::vec3(float u, float v)>& at, const Material& material);

struct TubeOptions {
    int sides = 10;
    float flatten = 1;  // < 1 squashes the cross-section towards the local z axis: ribbons, brows
    // Scales the radius by (distance along the path, angle around it), for ridges and threads.
    std::function<float(float along, float around)> radiusScale;
};
// A tube through the points of `path` (radius in w) with rounded ends.
Mesh Tube(const Path& path, const Material& material, const TubeOptions& options = {});

// Turns a profile of (radius, height) points, from bottom to top, around the y axis.
Mesh Lathe(const std::vector<glm::vec2>& profile, const Material& material, int sides = 28);

// A solid through cross-sections at heights y: (centre x, y, half width, half thickness) of a superellipse
// whose `exponent` is 1 for a diamond, 0.5 for a rounded rectangle. The ends are closed.
Mesh Loft(const Path& sections, const Material& material, float exponent = 0.5f, int steps = 6);

Mesh Ball(glm::vec3 centre, glm::vec3 radii, const Material& material, int segments = 14);

Mesh RoundedBox(glm::vec3 centre, glm::vec3 halfSize, float rounding, const Material& material, float spacing = 9);

// A box whose edges are one bevelled row with rounded normals: 108 triangles, for low-poly furniture.
Mesh Block(glm::vec3 centre, glm::vec3 halfSize, float bevel, const Material& material);

// A flat disc (an ellipse of `radii` around `centre` in x and y) dropped onto `surface` from above and lifted by
// `lift` along z: irises, pupils, spots.
Mesh Decal(const Field& surface, glm::vec2 centre, glm::vec2 radii, float lift, const Material& material,
           float zStart = 3);

// Lays the points of `path` onto `surface` from above, then lifts them by `lift`.
Path OntoSurface(const Field& surface, Path path, float lift, float zStart = 2);

}  // namespace art
