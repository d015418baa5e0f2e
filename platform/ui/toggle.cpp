/*
 * Keeps a toggle's state, its sprite's alpha and its group in step. Start and clicks go through
 * SetValue, which raises onChange only when the value differs.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/widget.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Bind(Fields& fields) {
    fields("group", group);
    fields("activeSprite", activeSprite);
    fields("startsActive", startsActive);
    fields("optionCanBeNone", optionCanBeNone);
}

void Toggle::Start() {
    value_ = !startsActive;  // so that the set below shows it
    SetValue(startsActive);
}

void Toggle::SetValue(bool on) {
    if (on == value_) return;
    // Stored before the group is walked. Turning the others off does not walk again, so the
    // recursion stops one level down.
    value_ = on;
    if (Widget* w = activeSprite.ifAlive()) w->SetAlpha(on ? 1.0f : 0.0f);
    if (on && group > 0) {
        for (auto& other : world().FindObjectsOfType<Toggle>(true)) {
            if (other.get() != this && other->group == group) other->SetValue(false);
        }
    }
    onChange.Raise();
}

void Toggle::OnClick() {
    if (!isActiveAndEnabled()) return;
    // Toggles outside a group can always be clicked off.
    if (value_ && group > 0 && !optionCanBeNone) return;
    SetValue(!value_);
}

Handle<Toggle> Toggle::GetActiveToggle(World& world, int group) {
    for (auto& t : world.FindObjectsOfType<Toggle>(true)) {
        if (t->group == group && t->value()) return t;
    }
    return {};
}

}  // namespace engine
