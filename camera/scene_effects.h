// Small components of scene objects, effect templates and parts made at run time. Each does one thing on the
// engine's notifications and keeps no shared state: removing an object after a time, when it falls away or out of
// sight; fading a material; pulsing a transparency; spinning a blade; showing the heart monitor's trace by the
// patient's health; holding a rotation; deactivating an object after a delay or on weak devices.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

// Fades the material of its object (or of its first child) out over a second, then removes the object.
class DestroyByTime : public engine::Component {
public:
    void Start() override;
    void Update() override;
    float destroyTime = 1;
    double startTime = 0;
    engine::Material* mat = nullptr;
    engine::Color woundCol{1, 1, 1, 1};
};

// A part that has fallen far below the table is removed.
class DestroyIfFar : public engine::Component {
public:
    static constexpr float FarBelow = -100;
    void Update() override;
};

// A part that no camera sees any more, or that has fallen far, is removed; the check runs every 100th frame.
class DestroyIfInvisible : public engine::Component {
public:
    static constexpr int CheckEvery = 100;
    void Start() override;
    void Update() override;
    engine::Handle<engine::MeshRenderer> meshRenderer;
};

// The laser's burnt line (white for a medicine mark) fades over two seconds; then its parent goes.
class DestroyLazerBlackLine : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    bool isMedicine = false;
    float destroyTime = 2;
    engine::Handle<engine::MeshFilter> meshFilter;
    double startTime = 0;
    float curTimeInterval = 0;
    engine::Color blackColor{0, 0, 0, 1};
};

// The laser beam's particle runs down the beam to the burn point in a second, shrinking to nothing.
class DestroyLazerByTime : public engine::Component {
public:
    void Start() override;
    void Update() override;
    float destroyTime = 1;
    double startTime = 0;
    float t = 0;
};

// Deactivates its object 8 seconds after it starts.
class DisableAfterSec : public engine::Component {
public:
    static constexpr float Delay = 8;
    void Start() override;
};

// Weak devices go without this object.
class DisableIfLowEffect : public engine::Component {
public:
    void Start() override;
};

// The swab forceps' target strip pulses between faint and clear, a pulse in two seconds.
class SetTransVal : public engine::Component {
public:
    void Start() override;
    void Update() override;
    engine::Handle<engine::MeshFilter> meshFilter;
    int t = 1;
    float ceof = 0;
};

// A power saw's or a drill's blade spins by a fixed step a frame.
class TurnAround : public engine::Component {
public:
    static constexpr float Step = 20;
    void Bind(engine::Fields& fields) override;
    void Update() override;
    bool isElecSaw = false;
};

// The heart monitor shows a flat line near death, a weak trace below half health and a healthy one above.
class XinDianTu : public engine::Component {
public:
    void Start() override;
    void Update() override;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    int curState = -1;
};

// Holds its object at a fixed tilt.
class someThing : public engine::Component {
public:
    void Update() override;
};
