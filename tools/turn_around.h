// Spins a blade by a fixed step every frame: the power saw's disc about its own -up axis, others about their
// right axis.
#pragma once

#include "platform/scene/component.h"

class TurnAround : public engine::Component {
public:
    static constexpr float Step = 20;  // degrees a frame

    void Bind(engine::Fields& fields) override;
    void Update() override;

    bool isElecSaw = false;
};
