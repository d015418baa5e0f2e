/*
 * Turns the frame's touches into handler calls on the objects they press, and ticks the registered
 * tweens. WidgetInput keeps a Finger for each touch from Began until it ends: Began hit-tests once
 * and fixes the pressed object, Moved turns travel into a drag, and Ended sends the release and
 * perhaps a click. Handlers may destroy what they are called on, so the pressed object is held by
 * handle and checked again between calls. current_ points into touches_ and is reset when the pass
 * ends.
 */
#include "platform/ui/widgets.h"

#include "platform/scene/world.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/panel.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_collider.h"

namespace engine {
namespace {

// The depth a collider is hit at: that of the widget on its object, or else the lowest below it.
int RaycastDepth(Object& o) {
    if (auto w = o.GetComponent<Widget>()) return w->depth();
    auto below = o.GetComponentsInChildren<Widget>();
    if (below.empty()) return 0;
    int depth = below.front()->depth();
    for (auto& w : below) depth = std::min(depth, w->depth());
    return depth;
}

// A hidden widget takes no touches: one on the object itself must be enabled and showing; otherwise the nearest
// widget or panel above must not be faded out.
bool Showing(Object& o) {
    if (auto w = o.GetComponent<Widget>()) return w->isVisible();
    return ParentRectAlpha(o) > 0.001f;
}

}  // namespace

Handle<Object> Widgets::HitTest(World& world, vec2 pixels) const {
    Object* best = nullptr;
    StackKey bestKey;
    for (auto& root : world.FindObjectsOfType<UIRoot>()) {
        vec2 p = root->ScreenToVirtual(pixels);
        for (const TreeEntry& e : WalkTree(*root)) {
            auto collider = e.object->GetComponent<WidgetCollider>();
            if (!collider || !collider->enabled()) continue;
            // The inverse takes the touch into the object's own space, where the collider's
            // rectangle is kept; the clip test below uses the root-space point instead.
            vec2 local(glm::inverse(root->FromObject(*e.object)) * vec4(p, 0, 1));
            if (!collider->Contains(local) || !Showing(*e.object)) continue;
            if (!ClipOf(e.panel, *root).Contains(p)) continue;
            StackKey key{e.panel ? e.panel->depth() : 0, RaycastDepth(*e.object), e.order};
            // The comparison is strict, so if objects of two roots have equal keys, the root
            // visited first keeps the touch. Within one root the order number differs for each
            // object.
            if (!best || key > bestKey) best = e.object, bestKey = key;
        }
    }
    return Handle<Object>(best);
}

Handle<Object> Widgets::PressedBy(int fingerId) const {
    auto it = touches_.find(fingerId);
    return it == touches_.end() ? Handle<Object>() : it->second.info.pressed;
}

void Widgets::SendAll(Object& object, void (*call)(WidgetHandler&, vec2, bool), vec2 v, bool b) {
    // Gathered as handles before the first call, because a handler may add, remove or destroy
    // components while the list is being worked through.
    std::vector<Handle<Component>> targets;
    for (auto& c : object.rawComponents()) {
        if (!c->life()->destroyed && dynamic_cast<WidgetHandler*>(c.get())) targets.emplace_back(c.get());
    }
    for (auto& t : targets) {
        if (!t) continue;
        object.world().Call(&object, [&] { call(*dynamic_cast<WidgetHandler*>(t.get()), v, b); });
    }
}

void Widgets::WidgetInput(World& world) {
    for (const Touch& t : world.input().touches()) {
        if (t.phase == TouchPhase::Began) {
            Began(world, t.position, t.fingerId);
            continue;
        }
        auto it = touches_.find(t.fingerId);
        // A finger without an entry, such as one still held after SceneUnloaded, is ignored until
        // it comes down again.
        if (it == touches_.end()) continue;
        // Runs for the ending touch too, so a last jump past the threshold starts a drag and
        // cancels the click before Ended looks at it.
        Moved(world, it->second, t.position);
        if (Ends(t.phase)) {
            Ended(world, it->second, t.position, t.phase == TouchPhase::Canceled);
            touches_.erase(t.fingerId);
        }
    }
    current_ = nullptr;
}

void Widgets::Began(World& world, const vec2& position, int fingerId) {
    Finger& f = touches_[fingerId];
    // A finger that hits nothing is stored as well, with an empty pressed handle, so anyPressed
    // counts it too.
    f = Finger{{fingerId, position, {0, 0}, HitTest(world, position), false}, position, position, true};
    current_ = &f.info;
    if (f.info.pressed) SendAll(*f.info.pressed, [](WidgetHandler& h, vec2, bool) { h.OnPress(true); });
}

void Widgets::Moved(World& world, Finger& f, vec2 position) {
    current_ = &f.info;
    f.info.delta = position - f.info.position;
    f.info.position = position;
    Object* pressed = f.info.pressed.ifAlive();
    if (!pressed) return;
    // In pixels: 5 units on a screen 1600 pixels high make 10.
    float threshold = dragThreshold * world.device().screenHeight / UIRoot::kHeight;
    if (!f.info.dragging && glm::length(position - f.start) > threshold) {
        f.info.dragging = true;
        f.clickable = false;
        SendAll(*pressed, [](WidgetHandler& h, vec2, bool) { h.OnDragStart(); });
        // The first OnDrag counts from the press, threshold included: down at x = 100 and moved to
        // 112, it reports 12.
        f.last = f.start;
    }
    // The object is looked up again because OnDragStart may have destroyed it. A finger that rests
    // sends no OnDrag.
    if (f.info.dragging && position != f.last && (pressed = f.info.pressed.ifAlive())) {
        SendAll(
            *pressed, [](WidgetHandler& h, vec2 d, bool) { h.OnDrag(d); }, position - f.last);
        f.last = position;
    }
}

// A click needs the finger to lift over the pressed widget, or over nothing at all: a button that shrank while it
// was held (its press feedback) still takes a tap near its edge, one covered meanwhile does not.
bool Widgets::ClickReaches(World& world, Object& pressed, vec2 position) const {
    auto collider = pressed.GetComponent<WidgetCollider>();
    // Needed before the hit test: HitTest skips an inactive object or a disabled collider, and
    // finding nothing counts as a hit below.
    if (!pressed.activeInHierarchy() || !collider || !collider->enabled()) return false;
    Object* top = HitTest(world, position).ifAlive();
    return !top || top == &pressed;
}

void Widgets::Ended(World& world, Finger& f, vec2 position, bool canceled) {
    current_ = &f.info;
    Object* pressed = f.info.pressed.ifAlive();
    if (!pressed) return;
    if (f.info.dragging) SendAll(*pressed, [](WidgetHandler& h, vec2, bool) { h.OnDragEnd(); });
    if (!f.info.pressed.alive()) return;
    SendAll(*pressed, [](WidgetHandler& h, vec2, bool) { h.OnPress(false); });
    // clickable stays false once a drag has begun, so returning to the starting point doesn't
    // bring the click back.
    if (canceled || !f.clickable || !f.info.pressed.alive() || !ClickReaches(world, *pressed, position)) return;
    SendAll(*pressed, [](WidgetHandler& h, vec2, bool) { h.OnClick(); });
}

void Widgets::AddTween(Tweener& tween) { tweens_.emplace_back(&tween); }

void Widgets::Animate(World& world) {
    // Tweens made before the service was provided join it now.
    if (!scannedForTweens_) {
        for (auto& t : world.FindObjectsOfType<Tweener>(true)) t->Register();
        scannedForTweens_ = true;
    }
    // Swept before the loop, so that no entry shifts while the indices run.
    std::erase_if(tweens_, [](const Handle<Tweener>& t) { return t.swept(); });
    // Goes by index and reads the size anew each time, since a tick may call AddTween and make the
    // vector reallocate. A tween added that way is reached in this same pass.
    for (size_t i = 0; i < tweens_.size(); i++) {
        Tweener* t = tweens_[i].ifAlive();
        if (!t || !t->isActiveAndEnabled()) continue;
        world.Call(&t->gameObject(), [&] { t->Tick(world.time()); });
    }
}

// Held fingers are forgotten without a release, drag end or click.
void Widgets::SceneUnloaded(World&) { touches_.clear(); }

}  // namespace engine
