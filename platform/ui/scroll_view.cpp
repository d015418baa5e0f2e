/*
 * Slides the panel's object under the finger, then lets it coast or spring. Press and Drag, called
 * from this object's handlers or through DragScrollView, move the content and build up velocity_;
 * after the release LateUpdate carries velocity_ and the spring on until both end. Every movement
 * goes through MoveRelative, which keeps the clip offset in step. Bounds, region and
 * ConstrainOffset are in the view's own space, but velocity_ and springTarget_ are in the
 * parent's, so values passing between them are multiplied by the local scale.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace engine {

ENGINE_COMPONENT(ScrollView);
ENGINE_COMPONENT(DragScrollView);

namespace {

constexpr float kStopSpeed = 2;  // units a second below which a fling ends

}  // namespace

void ScrollView::Bind(Fields& fields) {
    fields("movement", movement);
    fields("dragEffect", dragEffect);
    fields("restrictWithinPanel", restrictWithinPanel);
    fields("disableDragIfFits", disableDragIfFits);
    fields("momentumDamping", momentumDamping);
    fields("springStrength", springStrength);
}

Panel* ScrollView::panel() const { return gameObject().GetComponent<Panel>().ifAlive(); }

vec2 ScrollView::Allowed(vec2 v) const {
    if (movement == ScrollMovement::Horizontal) v.y = 0;
    if (movement == ScrollMovement::Vertical) v.x = 0;
    return v;
}

vec4 ScrollView::bounds() const {
    // Starts inside out, so the first corner sets all four sides. With no enabled widget it stays
    // that way and a zero rectangle is returned, which ConstrainOffset takes as no content.
    vec4 b(1e9f, 1e9f, -1e9f, -1e9f);
    mat4 toView = transform().worldToLocal();
    for (auto& w : gameObject().GetComponentsInChildren<Widget>()) {
        if (!w->enabled()) continue;
        mat4 m = toView * w->transform().localToWorld();
        vec4 r = w->localRect();
        // All four corners are needed because, on a rotated widget, any of them can be the
        // outermost.
        for (vec2 c : {vec2(r.x, r.y), vec2(r.z, r.w), vec2(r.x, r.w), vec2(r.z, r.y)}) {
            vec2 p(m * vec4(c, 0, 1));
            b = {std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y)};
        }
    }
    return b.x > b.z ? vec4(0) : b;
}

vec4 ScrollView::viewRegion() const {
    Panel* p = panel();
    if (!p) return vec4(0);
    vec4 r = p->clipRect();
    // The soft edges are left out of the region, so content at rest lies clear of the fade.
    vec2 soft = p->clips() ? p->clipSoftness : vec2(0);
    return {r.x + soft.x, r.y + soft.y, r.z - soft.x, r.w - soft.y};
}

// For a region from -100 to 100 and content from -150 to 80, the content is wider but leaves a gap
// of 20 at the right, so x is 20.
vec2 ScrollView::ConstrainOffset() const {
    vec4 b = bounds(), v = viewRegion();
    vec2 o(0);
    if (b == vec4(0)) return o;  // nothing to keep in view
    // Across: content narrower than the view rests at its left; otherwise no gap may show at either side.
    if (b.z - b.x <= v.z - v.x)
        o.x = v.x - b.x;
    else if (b.x > v.x)
        o.x = v.x - b.x;
    else if (b.z < v.z)
        o.x = v.z - b.z;
    // Down: likewise, resting at the top.
    if (b.w - b.y <= v.w - v.y)
        o.y = v.w - b.w;
    else if (b.w < v.w)
        o.y = v.w - b.w;
    else if (b.y > v.y)
        o.y = v.y - b.y;
    // Drops the axis the view does not move along; otherwise content too large or misplaced on it
    // would count as out of bounds forever.
    return Allowed(o);
}

void ScrollView::MoveRelative(vec3 offset) {
    transform().SetLocalPosition(transform().localPosition() + offset);
    if (Panel* p = panel()) {
        // The offset is in the parent's units and clipOffset in the panel's own: at scale 2, a
        // move of 10 shifts the clip by 5.
        vec3 s = transform().localScale();
        p->clipOffset -= vec2(offset.x / s.x, offset.y / s.y);
    }
}

void ScrollView::Stop() {
    velocity_ = vec2(0);
    springing_ = false;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    vec2 o = ConstrainOffset() * vec2(transform().localScale());
    // Offsets under 0.1 count as inside, so rounding does not start another correction.
    if (glm::length(o) < 0.1f) return false;
    velocity_ = vec2(0);
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        springing_ = false;
        MoveRelative(vec3(o, 0));
    } else {
        springing_ = true;
        springTarget_ = transform().localPosition() + vec3(o, 0);
    }
    return true;
}

void ScrollView::Press(bool pressed) {
    if (!isActiveAndEnabled() && pressed) return;
    if (pressed) {
        pressed_ = true;
        // A touch catches a coasting or springing view where it is.
        Stop();
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    if (dragEffect == DragEffect::None) velocity_ = vec2(0);
    // velocity_ survives this call when the content is within bounds, which lets it coast; a
    // correction clears it.
    if (restrictWithinPanel && panel() && panel()->clips()) RestrictWithinBounds(dragEffect == DragEffect::None);
    if (dragging_) {
        dragging_ = false;
        onDragFinished.Raise();
    }
}

void ScrollView::Drag(vec2 pixels) {
    if (!isActiveAndEnabled() || !pressed_) return;
    if (disableDragIfFits) {
        vec4 b = bounds(), v = viewRegion();
        if (b.z - b.x <= v.z - v.x && b.w - b.y <= v.w - v.y) return;
    }
    UIRoot* root = UIRoot::Of(gameObject());
    // Pixels become root units, then a world vector, then the parent's space, where localPosition
    // lives: 30 pixels at 2 pixels a unit are 15 units.
    vec2 units = pixels / (root ? root->pixelsPerUnit() : 1.0f);
    vec3 worldDelta = root ? root->transform().TransformVector(vec3(units, 0)) : vec3(units, 0);
    Object* parent = transform().rawParent();
    vec2 local = Allowed(parent ? vec2(parent->transform().InverseTransformVector(worldDelta)) : vec2(worldDelta));
    // Past the edges the content follows the finger only half as far, which shows the edge.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && glm::length(ConstrainOffset()) > 1) {
        local *= 0.5f;
    }
    // Raised on the first movement rather than on the press, so a mere tap raises neither
    // onDragStarted nor onDragFinished.
    if (!dragging_) {
        dragging_ = true;
        onDragStarted.Raise();
    }
    MoveRelative(vec3(local, 0));
    // The floor keeps a very short or zero frame from giving a huge or infinite speed.
    float dt = std::max(world().time().unscaledDeltaTime, 1 / 120.0f);
    // Blends in 60% of the newest speed to smooth uneven frames: from rest, 10 units in 1/60 s
    // measure 600 and store 360.
    velocity_ = dragEffect == DragEffect::None ? vec2(0) : Lerp(velocity_, local / dt, 0.6f);
}

void ScrollView::LateUpdate() {
    if (pressed_) return;
    float dt = world().time().unscaledDeltaTime;
    bool wasMoving = glm::length(velocity_) > 0 || springing_;
    if (glm::length(velocity_) > 0) {
        MoveRelative(vec3(velocity_ * dt, 0));
        // Exponential decay slows a fling equally over a given time at any frame rate.
        velocity_ *= std::exp(-momentumDamping * dt);
        if (glm::length(velocity_) < kStopSpeed) velocity_ = vec2(0);
        // Past an edge this clears velocity_, so the spring or the instant correction takes over
        // from coasting.
        if (restrictWithinPanel && panel() && panel()->clips()) RestrictWithinBounds(false);
    }
    if (springing_) {
        vec3 p = transform().localPosition();
        // The step covers a fixed share of what is left and would never quite arrive, so the last
        // half unit is jumped. That makes next equal springTarget_ exactly, which the comparison
        // below relies on to end the spring.
        vec3 next = glm::length(springTarget_ - p) < 0.5f
                        ? springTarget_
                        : p + (springTarget_ - p) * (1 - std::exp(-springStrength * dt));
        MoveRelative(next - p);
        springing_ = next != springTarget_;
    }
    // wasMoving was taken before this frame's step, so the event comes once, in the frame where
    // the motion ends.
    if (wasMoving && !springing_ && glm::length(velocity_) == 0) onStoppedMoving.Raise();
}

void ScrollView::OnDisable() {
    // With pressed_ cleared, a release that arrives after disabling does nothing.
    pressed_ = dragging_ = false;
    Stop();
}

void ScrollView::SetDragAmount(float x, float y) {
    Stop();
    vec4 b = bounds(), v = viewRegion();
    vec2 target(v.x, v.w);  // where the region's top left should come to, in the view's space
    // Content from 0 to 500 in a region 200 wide lets the region's left run from 0 to 300, so x
    // 0.5 gives 150. y runs downwards from the content's top.
    target.x = Lerp(b.x, b.z - (v.z - v.x), x);
    target.y = Lerp(b.w, b.y + (v.w - v.y), y);
    vec2 shift = Allowed(target - vec2(v.x, v.w));
    // Moving the object by d moves the region by -d in its own space.
    MoveRelative(vec3(-shift * vec2(transform().localScale()), 0));
}

void DragScrollView::Bind(Fields& fields) { fields("scrollView", scrollView); }

ScrollView* DragScrollView::view() {
    // Searches upwards on first use and keeps the result; a view named in the fields is used
    // instead.
    if (!scrollView) scrollView = gameObject().GetComponentInParent<ScrollView>();
    return scrollView.ifAlive();
}

void DragScrollView::OnPress(bool pressed) {
    if (ScrollView* v = view()) v->Press(pressed);
}

void DragScrollView::OnDrag(vec2 delta) {
    if (ScrollView* v = view()) v->Drag(delta);
}

}  // namespace engine
