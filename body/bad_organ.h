// The pulse of a diseased organ: its material's "_Dark" sweeps between 0.4 and 0.9 at 0.5 a second, the same on
// every diseased organ. One instance drives the shared value; the operation screen frees the driver's place when
// an operation starts. `OrganMask` marks objects and does nothing.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace engine {
class MeshRenderer;
}

class BadOrgan : public engine::Component {
public:
    static constexpr float Speed = 0.5f, Low = 0.4f, High = 0.9f;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::MeshRenderer> meshRenderer;
    float t = 1;
    bool thisGetCurDarkCtl = false;
    static inline float curDark = 0;
    static inline bool getCurDarkCtl = false;
};

class OrganMask : public engine::Component {};
