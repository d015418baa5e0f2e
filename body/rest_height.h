// Holds a falling part at the height where it lay: an amputated limb that floats down comes to rest on the table
// instead of sinking through it, since bodies do not collide. Something that moves it away (the finger) lets it
// fall on from wherever it is pushed.
#pragma once

#include "platform/scene/component.h"

class RestHeight : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void FixedUpdate() override;

    float height = 0;  // world height of the part's origin at rest
};
