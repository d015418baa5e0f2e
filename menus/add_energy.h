// A button that adds one energy a tap.
#pragma once

#include "platform/scene/component.h"

class ButtonBase;

class AddEnergy : public engine::Component {
public:
    void Start() override;
    void OnBtnClick(ButtonBase& btn);
};
