// Scroll views inside screens that are widened to the screen's aspect: `SubPanelPosition` undoes the widening on
// the clipping panel, so that the list scrolls at an even scale along its movement. `SubPanel` only marks a panel.
#pragma once

#include "platform/scene/component.h"

class SubPanel : public engine::Component {};

class SubPanelPosition : public engine::Component {
public:
    void Start() override;
};
