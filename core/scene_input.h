// Two small input components that scenes carry. Nothing in the game reads what they keep; templates bind the
// background's press and release to `BackGroundButton`.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

// Whether the background widget is held.
class BackGroundButton : public engine::Component {
public:
    static inline engine::Handle<BackGroundButton> Instance;
    void Awake() override;
    void Start() override { isPressing = false; }
    void IsPressing() { isPressing = true; }
    void NotPressing() { isPressing = false; }

    bool isPressing = false;
};

// The number of fingers down, settled 0.05 seconds after a first finger lands, so that a two-finger touch whose
// fingers land a frame apart counts as two from the start.
class TouchNumber : public engine::Component {
public:
    static constexpr double SettleSeconds = 0.05;
    static inline int touchCount = 0;

    void Start() override { touchCount = 0; }
    void Update() override;

private:
    double notedTime_ = -1;
};
