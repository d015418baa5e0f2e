// The light of a scene: a directional key light, and the scene's ambient colours.
//
// The key light shines along its object's forward (+z). The first enabled light on an active object lights every
// lit material. `RenderSettings`, once in a scene, gives the sky and ground colours of the ambient light and the
// colour of the rim that lights edges facing away from the eye; without one the operating room's values hold.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace engine {

class Light : public Component {
public:
    Color color{1, 0.94f, 0.84f, 1};
    float intensity = 0.86f;

    void Bind(Fields& fields) override;
    // Towards the light, for the shaders.
    vec3 toLight() const;
};

class RenderSettings : public Component {
public:
    Color ambientSky{0.34f, 0.40f, 0.50f, 1};
    Color ambientGround{0.16f, 0.25f, 0.29f, 1};
    Color rimColor{0.245f, 0.35f, 0.42f, 1};

    void Bind(Fields& fields) override;
};

}  // namespace engine
