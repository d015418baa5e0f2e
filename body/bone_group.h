// Small parts of the patient body's set-up: the bone group (`GenerateOtherBone`), which makes its colliders
// triggers so that rays find the bones without anything resting on them, adds the extra bones on capable devices
// and gives the training operation's thrown bones their bodies; the foreign body's layer switch, which a clip or
// a template may call; and a test button that gives the patient health.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class ButtonBase;

class GenerateOtherBone : public engine::Component {
public:
    void Start() override;
};

class ChangeForeignBodyLayer : public engine::Component {
public:
    void ChangeLayer();
};

class AddBlood : public engine::Component {
public:
    static constexpr float Gift = 2000;

    void Start() override;

    engine::Handle<ButtonBase> btnBase;
};
