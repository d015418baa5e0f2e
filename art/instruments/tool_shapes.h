// Shapes and finishes that the instruments share. Instruments are modelled lying on their back: the working tip
// at the origin, the handle along -y and the face that the player sees along +z. The recipe turns them to face
// the tool camera.
#pragma once

#include <string>
#include <vector>

#include "art/modelling/mesh.h"
#include "art/modelling/spline.h"

namespace art {

// A part of an instrument. A part that turns (a saw's disc, a drill's bit, a jaw) has its object at `pivot`.
struct ToolPart {
    Mesh mesh;
    glm::vec3 pivot{0};
};
using Tool = std::vector<ToolPart>;

ToolPart Fixed(std::string name, Mesh mesh);
ToolPart Turning(std::string name, Mesh mesh, glm::vec3 pivot);

// A round bar along y from `bottom` to `top` with bevelled ends.
Mesh Cylinder(float radius, float bottom, float top, const Material& material, float bevel = 0.02f, int sides = 18);
// Turned about y through a smoothed profile of (radius, height) points, from bottom to top.
Mesh Turned(const std::vector<glm::vec2>& profile, const Material& material, int sides = 20);
Material Glass(int rgb, float opacity);

// Colours of the two qualities: the basic one in clinic orange and white, the shop's finer one in gold, pearl and
// the shop's violet.
struct Finish {
    Material accent, grip, body, trim, liquid;
    bool fine;
};
Finish BasicFinish();
Finish FineFinish();

}  // namespace art
