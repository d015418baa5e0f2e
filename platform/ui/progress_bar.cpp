/*
 * Keeps one value from 0 to 1 and shows it on the widgets. SetValue clamps and snaps it, and on a
 * change ForceUpdate moves the foreground and thumb before onChange is raised. A slider adds the
 * way back: a press or drag, on itself or on its thumb, makes FollowFinger read the current touch,
 * ValueAt turn it into a fraction of the bar, and SetValue store that.
 */
#include "platform/ui/progress_bar.h"

#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widgets.h"

namespace engine {

ENGINE_COMPONENT(ProgressBar);
ENGINE_COMPONENT(Slider);

void ProgressBar::Bind(Fields& fields) {
    fields("foregroundWidget", foregroundWidget);
    fields("backgroundWidget", backgroundWidget);
    fields("thumb", thumb);
    fields("direction", direction);
    fields("numberOfSteps", numberOfSteps);
    fields("value", value_);
}

void ProgressBar::SetValue(float value) {
    value = Clamp01(value);
    // Five steps have four gaps, so 0.6 becomes round(2.4) / 4 = 0.5, and both 0 and 1 can be
    // reached. The test also keeps a single step from dividing by zero.
    if (numberOfSteps > 1) value = std::round(value * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    // Compared after snapping, so a finger moving within one step raises no onChange.
    if (value == value_) return;
    value_ = value;
    ForceUpdate();
    onChange.Raise();
}

void ProgressBar::ForceUpdate() {
    bool horizontal = direction == BarDirection::LeftToRight || direction == BarDirection::RightToLeft;
    bool inverted = direction == BarDirection::RightToLeft || direction == BarDirection::TopToBottom;
    float v = value_;
    if (Widget* fg = foregroundWidget.ifAlive()) {
        auto* sprite = dynamic_cast<Sprite*>(fg);
        if (sprite && sprite->type == SpriteType::Filled) {
            sprite->fillDirection = horizontal ? FillDirection::Horizontal : FillDirection::Vertical;
            sprite->invert = inverted;
            sprite->SetFillAmount(v);
        } else {
            // The region is x0, y0, x1, y1 as fractions of the widget: 0.25 from right to left
            // draws x from 0.75 to 1.
            vec4 r = horizontal ? (inverted ? vec4(1 - v, 0, 1, 1) : vec4(0, 0, v, 1))
                                : (inverted ? vec4(0, 1 - v, 1, 1) : vec4(0, 0, 1, v));
            fg->SetDrawRegion(r);
        }
    }
    Widget* bar = foregroundWidget.ifAlive() ? foregroundWidget.ifAlive() : backgroundWidget.ifAlive();
    if (Object* t = thumb.ifAlive(); t && bar) {
        vec4 r = bar->localRect();
        float along = inverted ? 1 - v : v;
        vec2 p = horizontal ? vec2(Lerp(r.x, r.z, along), (r.y + r.w) * 0.5f)
                            : vec2((r.x + r.z) * 0.5f, Lerp(r.y, r.w, along));
        // Goes through world space because the thumb need not share the bar's parent. Its own z is
        // kept.
        vec3 world = bar->transform().TransformPoint(vec3(p, 0));
        t->transform().SetPosition({world.x, world.y, t->transform().position().z});
    }
}

float ProgressBar::ValueAt(vec2 screenPixels) {
    Widget* bar = backgroundWidget.ifAlive() ? backgroundWidget.ifAlive() : foregroundWidget.ifAlive();
    UIRoot* root = bar ? UIRoot::Of(bar->gameObject()) : nullptr;
    if (!root) return value_;
    vec2 p = root->ScreenToVirtual(screenPixels);
    // FromObject maps the bar's space to the root's, so its inverse brings the touch into the
    // space of localRect, whatever the bar's position or scale.
    vec2 local(glm::inverse(root->FromObject(bar->gameObject())) * vec4(p, 0, 1));
    vec4 r = bar->localRect();
    bool horizontal = direction == BarDirection::LeftToRight || direction == BarDirection::RightToLeft;
    bool inverted = direction == BarDirection::RightToLeft || direction == BarDirection::TopToBottom;
    // On a bar from -100 to 100, a local x of 50 gives 0.75, or 0.25 when inverted.
    float t = horizontal ? InverseLerp(r.x, r.z, local.x) : InverseLerp(r.y, r.w, local.y);
    return inverted ? 1 - t : t;
}

void Slider::Start() {
    ProgressBar::Start();
    // A thumb on the slider's own object is left out, since its presses and drags already arrive
    // through the overrides below.
    if (Object* t = thumb.ifAlive(); t && t != &gameObject()) {
        EventListener& l = EventListener::Get(*t);
        l.onPress.Subscribe(this, [this](bool pressed) { OnPress(pressed); });
        l.onDrag.Subscribe(this, [this](vec2 delta) { OnDrag(delta); });
    }
}

void Slider::FollowFinger() {
    auto* widgets = world().Find<Widgets>();
    const Widgets::TouchInfo* touch = widgets ? widgets->currentTouch() : nullptr;
    if (touch && isActiveAndEnabled()) SetValue(ValueAt(touch->position));
}

void Slider::OnPress(bool pressed) {
    if (pressed) FollowFinger();
}

// The delta is ignored in favour of the touch's position, so snapping and clamping leave no error
// to build up during a drag.
void Slider::OnDrag(vec2) { FollowFinger(); }

}  // namespace engine
