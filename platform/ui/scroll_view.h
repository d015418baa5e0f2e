// A scroll view: sits on a clipping panel's object and moves it when dragged, with the clip offset moved the other
// way so that the visible region stays put while the content slides through it.
//
// A drag moves the content along `movement`; releasing lets it coast on (Momentum) and, when it went past the
// content's edges, springs it back until the content fills the region again (MomentumAndSpring) or puts it back at
// once (otherwise). Content smaller than the region rests at its top (or left). Coasting and springing run on
// unscaled time. Drags reach the view through its own collider, or through DragScrollView on the widgets inside.
// A disabled scroll view ignores touches.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/math.h"
#include "platform/ui/event_listener.h"

namespace engine {

class Panel;

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };

class ScrollView : public Component, public WidgetHandler {
public:
    void Bind(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

    ScrollMovement movement = ScrollMovement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumDamping = 6;  // per second: how fast a fling slows down
    float springStrength = 10;
    Event<> onDragStarted;
    Event<> onDragFinished;
    Event<> onStoppedMoving;

    void Press(bool pressed);
    void Drag(vec2 pixels);
    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(vec2 delta) override { Drag(delta); }

    // Moves the content by a local offset of the view's object (in its parent's space).
    void MoveRelative(vec3 offset);
    // Brings the content back inside the region: at once, or by the spring. False when it was inside already.
    bool RestrictWithinBounds(bool instant);
    // Shows the content from its start (0) to its end (1) on each axis that the view moves along.
    void SetDragAmount(float x, float y);
    void ResetPosition() { SetDragAmount(0, 0); }

    // The content's bounds and the visible region, x0, y0, x1, y1 in the view's own space.
    vec4 bounds() const;
    vec4 viewRegion() const;
    // How far the content must move (in the view's own space) to fill the region.
    vec2 ConstrainOffset() const;
    bool isDragging() const { return dragging_; }
    bool isMoving() const { return pressed_ || springing_ || glm::length(velocity_) > 0; }
    vec2 velocity() const { return velocity_; }  // of the content, in the parent's units a second

private:
    Panel* panel() const;
    vec2 Allowed(vec2 v) const;
    void Stop();

    bool pressed_ = false, dragging_ = false, springing_ = false;
    vec2 velocity_{0};
    vec3 springTarget_{0};
};

// Passes the presses and drags of the widget it sits on to the scroll view above it (or the one named).
class DragScrollView : public Component, public WidgetHandler {
public:
    void Bind(Fields& fields) override;
    Handle<ScrollView> scrollView;

    void OnPress(bool pressed) override;
    void OnDrag(vec2 delta) override;

private:
    ScrollView* view();
};

}  // namespace engine
