// Keeps an instrument under the finger, in the tool camera's space, while the finger rests on the operating area
// (the tool-use button is held); otherwise parks it out of every camera's view. The registry adds it to every
// instrument but the hand saw and the scalpel; the laser and the defibrillator keep one that never moves them.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/scene/ray.h"

class ToolMove : public engine::Component {
public:
    static constexpr engine::vec3 ParkedPos{100, 100, 100};
    static constexpr float HeightShare = 0.87f;  // the vertical zero lies at 0.435 of the screen height
    static constexpr float HalfRange = 10;       // tool-camera units from the zero to the top
    static constexpr float Depth = 10;           // in front of the tool camera

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::Object> toolCam;
    int halfHight = 0, halfWidth = 0;
    float widthLength = 0;
    engine::vec3 touchPos{0};
    bool canMov = true;
    engine::Ray ray;
};
