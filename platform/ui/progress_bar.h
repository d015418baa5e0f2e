// A progress bar shows a value from 0 to 1 on its foreground widget: a filled sprite by its fill amount, any other
// widget by the part of its rectangle that is drawn. A thumb, when there is one, sits at the value's end.
// A slider is a progress bar that the finger sets: pressing or dragging on it (or on its thumb) puts the value where
// the finger is along the bar.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/math.h"
#include "platform/ui/event_listener.h"

namespace engine {

class Widget;

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ProgressBar : public Component {
public:
    void Bind(Fields& fields) override;
    void Start() override { ForceUpdate(); }

    Handle<Widget> foregroundWidget;
    Handle<Widget> backgroundWidget;
    Handle<Object> thumb;
    BarDirection direction = BarDirection::LeftToRight;
    int numberOfSteps = 0;  // 0 or 1: any value; otherwise that many evenly spaced values
    Event<> onChange;

    float value() const { return value_; }
    // Clamped and stepped; onChange when the shown value changes.
    void SetValue(float value);
    // Shows the value again (after the widgets changed).
    void ForceUpdate();

protected:
    // The value at a point of the bar in the root's space (for sliders).
    float ValueAt(vec2 screenPixels);

private:
    float value_ = 1;
};

class Slider : public ProgressBar, public WidgetHandler {
public:
    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(vec2 delta) override;

private:
    void FollowFinger();
};

}  // namespace engine
