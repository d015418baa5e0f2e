/*
 * Each physics step, a part at or below `height` is set back to exactly that height with its x and
 * z kept, while one above it is left to fall.
 */
#include "body/rest_height.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

ENGINE_COMPONENT(RestHeight);

void RestHeight::Bind(engine::Fields& fields) { fields("height", height); }

void RestHeight::FixedUpdate() {
    engine::vec3 p = transform().position();
    if (p.y > height) return;
    auto body = gameObject().GetComponent<engine::Rigidbody>();
    // Only a falling body is stopped, sideways drift included; one already moving up keeps its
    // velocity.
    if (body && body->velocity.y < 0) body->velocity = engine::vec3(0);
    transform().SetPosition({p.x, height, p.z});
}
