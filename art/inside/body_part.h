// A piece of the reference body that the game carries as an object of its own: an organ, a lobe, a cut point, a
// rib fragment or a piece of scenery. Parts are sculpted in the body's local space (x to the screen's left, y to
// the head, z out of the chest) and written in the local space of their object, which sits at `origin` with the
// body's rotation and a uniform `scale`.
#pragma once

#include <string>
#include <vector>

#include "art/modelling/mesh.h"

namespace art {

struct BodyPart {
    Mesh mesh;
    std::string parent;  // the part whose object carries this one, or "" for the body itself
    glm::vec3 origin{0};
    float scale = 1;
    bool hasOrigin = false;  // otherwise the origin is the middle of the mesh's bounds
};

BodyPart Part(Mesh mesh, std::string parent = "");
BodyPart PartAt(Mesh mesh, glm::vec3 origin, std::string parent = "", float scale = 1);

glm::vec3 BoundsMiddle(const Mesh& mesh);

// Fills in the origins and moves every mesh from the body's space into its object's.
std::vector<Mesh> PlacedMeshes(std::vector<BodyPart>& parts);

// "name: {parent: ..., position: [x, y, z], scale: s}" a line, positions in the body's local space.
std::string PlacementTable(const std::vector<BodyPart>& parts);

}  // namespace art
