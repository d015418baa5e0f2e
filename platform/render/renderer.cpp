/*
 * Keeps a renderer's material slots, which start out shared and are replaced by private copies on
 * request, and answers whether cameras can see it. The private flags in `instanced_` run parallel
 * to `sharedMaterials` and record which slots already hold a copy.
 */
#include "platform/render/renderer.h"

#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/render_service.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace engine {

void Renderer::Bind(Fields& fields) { fields("materials", sharedMaterials); }

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(material);
    // The new material is shared, so the slot loses its mark and the next `materials()` call
    // copies it afresh.
    if (!instanced_.empty()) instanced_[0] = false;
}

Material& Renderer::material() {
    if (sharedMaterials.empty() || !sharedMaterials[0]) {
        throw CheckedError("renderer on " + gameObject().path() + " has no material to make an instance of");
    }
    // This makes instances of the other slots too, not only the first.
    return *materials()[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    // New slots start unmarked; existing marks keep their index.
    instanced_.resize(sharedMaterials.size(), false);
    for (size_t i = 0; i < sharedMaterials.size(); i++) {
        // A null slot stays null and unmarked, so a material put there later still gets its copy.
        if (instanced_[i] || !sharedMaterials[i]) continue;
        sharedMaterials[i] = std::make_shared<Material>(*sharedMaterials[i]);
        sharedMaterials[i]->name += " (instance)";
        instanced_[i] = true;
    }
    return sharedMaterials;
}

mat4 Renderer::modelMatrix() const { return transform().localToWorld(); }

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    // The cheap tests come first, so `bounds()` is not asked of a renderer with nothing to draw.
    if (!isActiveAndEnabled() || empty() || !camera.Sees(gameObject().layer())) return false;
    return Frustum(camera.viewProjection()).Touches(bounds());
}

bool Renderer::isVisible() const {
    for (Camera* camera : RenderService::DrawOrder(world())) {
        if (IsVisibleFrom(*camera)) return true;
    }
    return false;
}

}  // namespace engine
