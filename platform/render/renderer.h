// The base of everything that a camera draws: meshes, lines, particles.
//
// A renderer has a list of materials and draws its geometry once with each. It is drawn while it is enabled, its
// object is active, the object's layer is in the camera's culling mask and its world bounds touch the camera's
// frustum. Visibility is that frustum test alone, so it reads the same whether or not anything is drawn.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace engine {

class Camera;

class Renderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    // A rectangle of the screen (x, y, width, height in pixels from the bottom left) that cuts off whatever of it
    // falls outside, as a scrolling window does; with a width of 0 it is drawn wherever its camera draws.
    vec4 screenClip{0, 0, 0, 0};

    void Bind(Fields& fields) override;

    // The first material, shared with every renderer that uses it; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of the first material, made on first use; changing it changes only this renderer.
    Material& material();
    // Instances of every material, made on first use.
    const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    // The box around what it draws, in world space.
    virtual Bounds bounds() const = 0;
    // Nothing to draw (no mesh, no points, no live particles): skipped without a frustum test.
    virtual bool empty() const { return false; }
    // Called once a camera has chosen to draw it, before drawing: camera-facing geometry is built here.
    virtual void Prepare(const Camera&) {}
    // The model matrix for the shaders: the object's pose, or identity for geometry made in world space.
    virtual mat4 modelMatrix() const;
    // Draws its geometry for the material at `index`, which has been applied to the bound program.
    virtual void DrawGeometry(int index) = 0;
    // Values of this renderer that override its material's (a particle system's texture).
    virtual void AfterMaterial(ShaderProgram&) {}

    bool IsVisibleFrom(const Camera& camera) const;
    // Seen by any camera that draws, by the frustum test.
    bool isVisible() const;

private:
    std::vector<bool> instanced_;
};

}  // namespace engine
