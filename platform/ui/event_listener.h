// What a touched widget is told. The input pass calls these on every component of the touched object that
// implements WidgetHandler, and raises the events of its EventListener.
//
//   OnPress(true)   a finger came down on it (the top widget under the finger, by panel then widget depth);
//   OnDragStart     the finger moved past the drag threshold; from then on there is no click;
//   OnDrag(delta)   each move after that, in screen pixels (the first one carries the whole way from the press);
//   OnDragEnd       the finger lifted after a drag;
//   OnPress(false)  the finger lifted, wherever it is and even if the widget was covered or moved meanwhile;
//   OnClick         after that, when there was no drag and the finger lifted over the same widget (or over none).
//
//     EventListener::Get(button).onClick.Subscribe(this, [this] { Close(); });
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/math.h"

namespace engine {

class Object;

class WidgetHandler {
public:
    virtual ~WidgetHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    virtual void OnDrag(vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
};

class EventListener : public Component, public WidgetHandler {
public:
    // The object's listener, added when it has none.
    static EventListener& Get(Object& object);

    Event<bool> onPress;
    Event<> onClick;
    Event<> onDragStart;
    Event<vec2> onDrag;
    Event<> onDragEnd;

    void OnPress(bool pressed) override { onPress.Raise(pressed); }
    void OnClick() override { onClick.Raise(); }
    void OnDragStart() override { onDragStart.Raise(); }
    void OnDrag(vec2 delta) override { onDrag.Raise(delta); }
    void OnDragEnd() override { onDragEnd.Raise(); }
};

}  // namespace engine
