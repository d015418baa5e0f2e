// The widget service: the input pass over every widget root, the tweens, and drawing.
//
// Input (frame step 4): a finger that comes down presses the top widget collider under it, by panel depth, then
// widget depth, then hierarchy order, among colliders that are enabled, visible and inside their panel's clip.
// Each finger is followed on its own. A move past `dragThreshold` units from the press starts a drag, and a drag
// cancels the click. The release goes to the pressed object whatever has happened to it since, unless it was
// destroyed; the click only when the finger lifts over the same object (or over no widget at all, as off the edge
// of a button that shrank while held), still active and with its collider on. See event_listener.h for the calls.
//
// Tweens advance in frame step 6, on unscaled time unless they ask otherwise.
#pragma once

#include <map>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/scene/service.h"

namespace engine {

class Object;
class Tweener;
class UIRoot;
class WidgetHandler;

class Widgets : public Service {
public:
    struct TouchInfo {
        int fingerId = 0;
        vec2 position{0};  // pixels
        vec2 delta{0};     // since the last call for this finger
        Handle<Object> pressed;
        bool dragging = false;
    };

    float dragThreshold = 5;  // virtual units

    void WidgetInput(World& world) override;
    void Animate(World& world) override;
    void SceneUnloaded(World& world) override;

    // The object whose collider a touch at this screen point would press, or none.
    Handle<Object> HitTest(World& world, vec2 pixels) const;
    // The touch whose event is being delivered, or null outside the input pass.
    const TouchInfo* currentTouch() const { return current_; }
    // What a finger holds down, or none.
    Handle<Object> PressedBy(int fingerId) const;
    bool anyPressed() const { return !touches_.empty(); }

    void AddTween(Tweener& tween);

private:
    struct Finger {
        TouchInfo info;
        vec2 start{0}, last{0};
        bool clickable = true;
    };
    void Began(World& world, const vec2& position, int fingerId);
    void Moved(World& world, Finger& finger, vec2 position);
    void Ended(World& world, Finger& finger, vec2 position, bool canceled);
    bool ClickReaches(World& world, Object& pressed, vec2 position) const;
    void SendAll(Object& object, void (*call)(WidgetHandler&, vec2, bool), vec2 v = {}, bool b = false);

    std::map<int, Finger> touches_;
    const TouchInfo* current_ = nullptr;
    std::vector<Handle<Tweener>> tweens_;
    bool scannedForTweens_ = false;
};

}  // namespace engine
