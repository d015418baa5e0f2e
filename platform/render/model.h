// Baked models: models/NAME.glb holds a flat list of named meshes (docs/art.md), loaded once and cached.
//
// Data names a mesh as "models/patients/patient3#Head" (the ".glb" may be left out). The files are right-handed
// glTF; loading negates x and reverses the winding, which brings the meshes back into the engine's left-handed
// space. Absent attributes take the defaults of docs/art.md; COLOR_0 falls back to the glTF material's base colour.
// A node's transform applies to the mesh it carries, which is how quantised positions come back to size.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/mesh.h"

namespace engine {

class Model {
public:
    // A resource path, loaded once; a checked error names a missing or broken file.
    static std::shared_ptr<Model> Load(const std::string& path);
    // "FILE#MESH", loaded once; a checked error names a missing file or mesh.
    static std::shared_ptr<Mesh> FindMesh(const std::string& reference);
    // Reads a .glb (or .gltf) file; `path` is for messages and for the meshes' names.
    static std::shared_ptr<Model> FromFile(const std::string& fullPath, const std::string& path);

    const std::string& path() const { return path_; }
    const std::map<std::string, std::shared_ptr<Mesh>>& meshes() const { return meshes_; }
    std::shared_ptr<Mesh> mesh(const std::string& name) const;

private:
    std::string path_;
    std::map<std::string, std::shared_ptr<Mesh>> meshes_;
};

}  // namespace engine
