// A mesh on an object (MeshFilter) and its drawing (MeshRenderer), the pair that every model uses.
//
// `sharedMesh` is the mesh as loaded, shared by every object that shows it. `mesh()` gives the object a copy of
// its own on first use, for changes that only this object should show.
#pragma once

#include <memory>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    void Bind(Fields& fields) override;
    Mesh& mesh();

private:
    bool ownCopy_ = false;
};

class MeshRenderer : public Renderer {
public:
    void Bind(Fields& fields) override;
    Bounds bounds() const override;
    bool empty() const override;
    void DrawGeometry(int index) override;

private:
    Mesh* FilteredMesh() const;
};

}  // namespace engine
