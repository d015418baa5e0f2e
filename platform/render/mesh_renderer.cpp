/*
 * Lets a MeshRenderer draw whatever mesh the MeshFilter on the same object holds, looked up again
 * at each call, so a mesh swapped in the filter needs no further notice.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/asset_fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace engine {

ENGINE_COMPONENT(MeshFilter);
ENGINE_COMPONENT(MeshRenderer);

void MeshFilter::Bind(Fields& fields) { fields("mesh", sharedMesh); }

Mesh& MeshFilter::mesh() {
    if (!sharedMesh) sharedMesh = std::make_shared<Mesh>(gameObject().name());
    // Copied once; later calls return the same copy, and other holders of the old sharedMesh keep
    // it unchanged.
    if (!ownCopy_) {
        sharedMesh = std::make_shared<Mesh>(*sharedMesh);
        ownCopy_ = true;
    }
    return *sharedMesh;
}

void MeshRenderer::Bind(Fields& fields) { Renderer::Bind(fields); }

Mesh* MeshRenderer::FilteredMesh() const {
    auto filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

bool MeshRenderer::empty() const {
    Mesh* mesh = FilteredMesh();
    return !mesh || mesh->triangleCount() == 0;
}

Bounds MeshRenderer::bounds() const {
    Mesh* mesh = FilteredMesh();
    // Without a mesh, a box of no size at the object's position.
    return mesh ? mesh->bounds().Transformed(transform().localToWorld()) : Bounds{transform().position(), vec3(0)};
}

void MeshRenderer::DrawGeometry(int) {
    if (Mesh* mesh = FilteredMesh()) mesh->Draw();
}

}  // namespace engine
