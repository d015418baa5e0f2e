// Two components for checking a scene by hand; no operation needs them.
//
// `LineRendererTest` shows where the pointer meets the body. While the primary pointer is down it draws a
// flickering red line from 20 units out along the surface normal down to the point of the body under the pointer,
// carried over from the main camera's view into the view of its `cam` (the tool camera, say), so that the line
// lies where that camera shows the point. A miss or the pointer's release hides it.
//
// `TestQua` writes its object's rotation to the log once, when it starts, and shows nothing.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class LineRenderer;
}

class LineRendererTest : public engine::Component {
public:
    static constexpr float Width = 0.04f;
    static constexpr float Reach = 20;         // how far out along the normal the line starts
    static constexpr float FlickerSpeed = 40;  // of the alpha, a second, up and down between 0 and 1
    static constexpr const char* Material = "materials/additive";

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::Object> cam;
    engine::Handle<engine::LineRenderer> lineRenderer;
    float alpha = 0;
    bool rising = true;

private:
    // The line's two ends in `cam`'s view for the pointer at `screen`; false on a miss.
    bool Aim(engine::vec2 screen, engine::vec3& from, engine::vec3& to) const;
    void Flicker(float dt);
};

class TestQua : public engine::Component {
public:
    void Start() override;
};
