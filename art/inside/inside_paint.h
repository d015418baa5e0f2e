// The look of the inside: wet, bright organs on dark wine, cream bone, vessels in clean red and blue.
#pragma once

#include "art/modelling/mesh.h"
#include "art/modelling/sdf.h"

namespace art {

// Wet flesh from `shadowRgb` in the folds to `lightRgb` where the surface faces the camera, mottled a little.
Paint FleshPaint(int lightRgb, int shadowRgb, float mottleScale = 1.2f);

// Bone: cream on top, warmer underneath.
Paint BonePaint();

Material Artery();
Material Vein();

// Vessels that branch over a sculpted surface from `start` in the direction `angle` (radians, in x and y): thin
// tubes laid onto the field from above, forking `depth` times.
struct VesselSpray {
    glm::vec2 start;
    float angle;
    float length;
    float radius;
    int depth = 1;
    int seed = 0;
};
Mesh Vessels(const Field& surface, const VesselSpray& spray, const Material& material);

}  // namespace art
