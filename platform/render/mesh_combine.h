// Joins meshes into one, each part moved by its own matrix (into the space of the result): what a game does to
// draw many small marks as one. An attribute that some parts have and others lack takes the defaults of
// docs/art.md for the parts without it.
#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace engine {

struct MeshPart {
    const Mesh* mesh;
    mat4 transform;
};

Mesh CombineMeshes(const std::vector<MeshPart>& parts, std::string name = "Combined");

}  // namespace engine
