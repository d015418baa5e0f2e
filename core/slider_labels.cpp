/*
 * Turns slider changes into percentage text on a label of the same object. Both components look up
 * their slider and label in Start and subscribe to the slider's change, so the text is first
 * written at a change and not by Start itself. UILableValue also moves the slider from Update, and
 * the changes it causes there come back through ValueChange to refresh the text.
 */
#include "core/slider_labels.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/widget.h"

ENGINE_COMPONENT(UILableValue);
ENGINE_COMPONENT(SliderPercent);

void UILableValue::Bind(engine::Fields& fields) {
    fields("front", front);
    fields("curValue", curValue);
}

void UILableValue::Start() {
    slider = front ? front->GetComponent<engine::ProgressBar>() : engine::Handle<engine::ProgressBar>();
    label = gameObject().GetComponent<engine::Label>();
    t = 0;
    if (!slider) return;
    tarValue = slider->value();
    slider->onChange.Subscribe(this, [this] { ValueChange(); });
}

std::string UILableValue::PercentText(float value) {
    // Counting in whole tenths of a percent lets integer division split the digits: 0.4567 gives
    // 456, shown as "45.6%".
    int tenths = int(std::floor(value * 1000));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

void UILableValue::ValueChange() {
    if (!slider || !label || emptying_) return;
    float value = slider->value();
    label->SetText(PercentText(value));
    if (value >= Hidden) return;
    for (auto* widget : {slider->foregroundWidget.ifAlive(), slider->backgroundWidget.ifAlive()}) {
        if (widget) widget->SetAlpha(0);
    }
    // Emptying the slider raises its change again, which must not overwrite the text just shown.
    emptying_ = true;
    slider->SetValue(0);
    emptying_ = false;
}

void UILableValue::Update() {
    if (!slider) return;
    // curValue keeps the last resting value while t grows, so the descent is linear: from 0.8
    // towards 0.5, t = 0.5 sets 0.65. The margin of 0.001 lets the ease end despite float
    // rounding, after which curValue and t are reset for the next one.
    if (slider->value() > tarValue + 0.001f) {
        t += world().time().deltaTime * EaseSpeed;
        slider->SetValue(curValue + (tarValue - curValue) * std::clamp(t, 0.0f, 1.0f));
    } else {
        curValue = slider->value();
        t = 0;
    }
}

void SliderPercent::Bind(engine::Fields& fields) { fields("slider", slider); }

void SliderPercent::Start() {
    uiSlider = slider ? slider->GetComponent<engine::ProgressBar>() : engine::Handle<engine::ProgressBar>();
    uiLabel = gameObject().GetComponent<engine::Label>();
    if (uiSlider) uiSlider->onChange.Subscribe(this, [this] { UpdateValue(); });
}

// The default rounding mode sends halves to the even neighbour: 12.5 shows 12, 13.5 shows 14.
std::string SliderPercent::PercentText(float value) {
    return "[b]" + std::to_string(int(std::nearbyint(value * 100))) + "%";
}

void SliderPercent::UpdateValue() {
    uiSlider = slider ? slider->GetComponent<engine::ProgressBar>() : engine::Handle<engine::ProgressBar>();
    uiLabel = gameObject().GetComponent<engine::Label>();
    if (uiSlider && uiLabel) uiLabel->SetText(PercentText(uiSlider->value()));
}
