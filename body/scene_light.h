// What the main camera lays over the scene.
//
// `TestMask` drives the float "_Light" of a scene material: in the elevator the picture dims at random in the second
// half of every two-second cycle, elsewhere "_Light" stays 0. In the operating room, on a device that can afford it,
// it also adds the room's decoration (the template "OperationScenceThing"). It switches itself off on a
// low-performance device or without a material; the operation camera then shows no inside mask either.
//
// `SetOrganMaskScale` stretches its object's width to the screen's shape once, when it starts: the inside mask is
// modelled for a square view.
#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace engine {
class Material;
}

class TestMask : public engine::Component {
public:
    static constexpr const char* RoomThings = "OperationScenceThing";
    static constexpr const char* LightProperty = "_Light";
    static constexpr float Cycle = 2, DimFrom = 1;  // seconds
    static constexpr float DeepestDim = -0.4f;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    std::shared_ptr<engine::Material> mat;
    bool materialEnabled = false;
    bool canFlash = false;
    float time = 0;  // the start of the running cycle
};

class SetOrganMaskScale : public engine::Component {
public:
    void Start() override;
};
