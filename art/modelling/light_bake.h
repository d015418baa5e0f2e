// Bakes how open each vertex is to the sky (ambient occlusion) and to the key light (a soft shadow) into
// Vertex::sky and Vertex::key, which the glb writer puts into _BAKED. The scene is drawn into orthographic depth
// maps from many directions on the CPU; a vertex is open in a direction if nothing lies above it in that map.
#pragma once

#include <vector>

#include "art/modelling/mesh.h"

namespace art {

struct LightSetup {
    glm::vec3 towardKey{0.5f, 0.38f, 0.78f};  // normalised on use
    glm::vec3 centre{0};                      // a sphere that holds the whole scene
    float radius = 11;
    float keySoftness = 0.2f;  // the spread of the key light's directions: the softness of shadows
    float skyReach = 7;        // occluders this far away shade the sky only partly
    int skyDirections = 64;
    int keyDirections = 32;
    int resolution = 1024;  // of each depth map
};

// Lights `receivers`, which shade one another and are shaded by `occluders`; occluders keep their own light.
// Vertices with opacity below 1 neither cast nor receive shadows.
void BakeLight(const std::vector<Mesh*>& receivers, const std::vector<const Mesh*>& occluders, const LightSetup& setup);

}  // namespace art
