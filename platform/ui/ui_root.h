// The root of a widget screen: 800 virtual units high and 800 × aspect wide, centred on the root's origin.
//
// Everything below a root is laid out in its space. Screen pixels (from the bottom left) map onto it by the
// screen's height alone, so a layout keeps its proportions on every screen and text is drawn at the pixel size it
// will show at. The widget camera below the root (if any) is kept looking at exactly this area.
//
// A root may draw in two passes: with an `upperCamera`, the panels from `upperFrom` up are drawn by that camera and
// the rest by the widget camera, so that a camera whose depth lies between the two (the operation's instrument
// camera) draws over the lower widgets and under the upper ones.
#pragma once

#include <climits>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {

class Camera;
class FrameDamage;
class Object;
struct UIDrawCall;

class UIRoot : public Component {
public:
    static constexpr float kHeight = 800;

    void Bind(Fields& fields) override;
    void LateUpdate() override;

    // The root at or above `object`, or null.
    static UIRoot* Of(Object& object);

    vec2 screenSize() const;  // pixels
    float pixelsPerUnit() const { return screenSize().y / kHeight; }
    float virtualWidth() const { return kHeight * screenSize().x / screenSize().y; }
    vec2 ScreenToVirtual(vec2 pixels) const;
    vec2 VirtualToScreen(vec2 units) const;
    // The root's space from an object's own space.
    mat4 FromObject(const Object& object) const;

    // Draws the widgets below the root whose panel depth lies in [fromDepth, toDepth) into the bound framebuffer
    // now; the widget cameras call it.
    void Draw(int fromDepth = INT_MIN, int toDepth = INT_MAX);
    // Adds to the frame's pieces (frame_damage.h) what Draw would draw now through this camera, a piece a widget.
    void Describe(const Camera& camera, FrameDamage& damage, int fromDepth = INT_MIN, int toDepth = INT_MAX);

    // What Draw draws: the widgets' draw calls, filled once more when the glyph page grew or was cleared while they
    // filled, so that no text filled before that points at glyphs that have moved.
    std::vector<UIDrawCall> DrawCalls(int fromDepth = INT_MIN, int toDepth = INT_MAX);

    Handle<Camera> upperCamera;
    int upperFrom = INT_MAX;

private:
    int LowerTo() const;

    Handle<Camera> camera_, upperAttached_;
};

}  // namespace engine
