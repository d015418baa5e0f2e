// A toggle: a click turns it on or off; its active sprite shows while it is on. Toggles of the same group above 0
// are exclusive: turning one on turns the others off, and a click on the one that is on keeps it on unless
// `optionCanBeNone`.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/event_listener.h"

namespace engine {

class Widget;
class World;

class Toggle : public Component, public WidgetHandler {
public:
    void Bind(Fields& fields) override;
    void Start() override;

    int group = 0;
    Handle<Widget> activeSprite;
    bool startsActive = false;
    bool optionCanBeNone = false;
    Event<> onChange;

    bool value() const { return value_; }
    void SetValue(bool on);
    void OnClick() override;

    // The toggle of a group that is on, or none.
    static Handle<Toggle> GetActiveToggle(World& world, int group);

private:
    bool value_ = false;
};

}  // namespace engine
