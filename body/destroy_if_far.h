// Removes a part that has left the body once it has fallen below height -100.
#pragma once

#include "platform/scene/component.h"

class DestroyIfFar : public engine::Component {
public:
    static constexpr float FarHeight = -100;

    void Update() override;
};
