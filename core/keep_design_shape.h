// Keeps a part of a widened screen in the shape it was drawn in. Screens are stretched sideways to the screen's
// aspect (`UIPanelFunc::Widen`); text and pictures under this object are instead scaled alike in both directions,
// as large as the screen's width allows and never above the design's size.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

class KeepDesignShape : public engine::Component {
public:
    void Start() override;
    // The local scale that undoes a widening for a screen of this aspect (width / height).
    static engine::vec3 ScaleFor(float aspect);
};
