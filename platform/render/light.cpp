/*
 * Registers the two lighting components, binds their fields by name, and gives shaders the key
 * light's direction.
 */
#include "platform/render/light.h"

#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace engine {

ENGINE_COMPONENT(Light);
ENGINE_COMPONENT(RenderSettings);

void Light::Bind(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
}

// Negated because forward is the way the light travels.
vec3 Light::toLight() const { return -transform().forward(); }

void RenderSettings::Bind(Fields& fields) {
    fields("ambientSky", ambientSky);
    fields("ambientGround", ambientGround);
    fields("rimColor", rimColor);
}

}  // namespace engine
