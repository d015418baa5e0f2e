// An on-screen joystick: a knob on a round background, low on the right of the screen. While the knob is held by a
// single finger it follows the finger, no further than 0.4 of the background's height from its centre; otherwise
// it rests in the middle. Nothing in the game reads it; its operations can be bound to controls.
#pragma once

#include "core/ui_common.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class Camera;
class Sprite;
class Transform;
}  // namespace engine

class Rocker : public engine::Component {
public:
    void Start() override;
    void Update() override;

    bool IsRockerActive() const;
    void HideRocker();
    void ShowRocker();
    void TouchEventListener(engine::Object& rocker, bool isTouched);

    engine::Handle<engine::Camera> UICam;
    engine::Handle<engine::Sprite> backGroundUISprite, rockerUISprite;
    engine::vec3 touchPos{-1, -1, 0}, touchWorldPos{0};
    float posLimit = 0, centerOffset = 0;
    engine::Handle<engine::Object> rocker;
    UICommon uiCommon;
    bool isTouchingRocker = false;
};
