/*
 * Finds one renderer at the start and then polls it, together with the height, until the object
 * can go.
 */
#include "body/destroy_if_invisible.h"

#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(DestroyIfInvisible);

void DestroyIfInvisible::Bind(engine::Fields& fields) { fields("meshRenderer", meshRenderer); }

void DestroyIfInvisible::Start() {
    meshRenderer = gameObject().GetComponentInChildren<engine::Renderer>();
    if (!meshRenderer) world().Destroy(gameObject());
}

void DestroyIfInvisible::Update() {
    // The frame count is the world's, so all such parts check on the same frames: 100, 200 and so
    // on.
    if (world().time().frameCount % CheckInterval != 0) return;
    if (!meshRenderer || !meshRenderer->isVisible() || transform().position().y < FallenHeight) {
        world().Destroy(gameObject());
    }
}
