// Paths for tubes and hair strands: points with a radius in w, smoothed by a Catmull-Rom spline.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace art {

using Path = std::vector<glm::vec4>;  // x, y, z and the radius there

// `steps` points between each pair of control points, passing through all of them.
Path Smoothed(const Path& controls, int steps);

// Distance to the surface of a tube along `path`: a chain of tapered capsules.
float TubeDistance(glm::vec3 p, const Path& path);

}  // namespace art
