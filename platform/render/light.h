// The light of a scene: a directional key light, and the scene's ambient colours.
//
// The key light shines along its object's forward (+z). The first enabled light on an active object lights every
// lit material. `RenderSettings`, once in a scene, gives the sky and ground colours of the ambient light and the
// colour of the rim that lights edges facing away from the eye; without one the operating room's values hold.
//
// The look's two rooms, as colour (and intensity) of the key light, sky, ground, rim and camera background:
//     outside  fff0d6 0.86   576680  29404a  3e596b  294a66   (a warm patient in a cool room)
//     inside   fff2e0 0.78   6b6673  3d1a21  5c3d45  33080f   (bright organs on dark wine)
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
