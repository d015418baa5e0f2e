/*
 * Checks the world height on every frame and destroys the object below `FarHeight`.
 */
#include "body/destroy_if_far.h"

#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(DestroyIfFar);

void DestroyIfFar::Update() {
    if (transform().position().y < FarHeight) world().Destroy(gameObject());
}
