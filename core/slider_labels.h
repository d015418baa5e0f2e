// Labels that show a slider's value as a percentage.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace engine {
class ProgressBar;
class Label;
}  // namespace engine

// Shows its slider's value with one decimal, cut rather than rounded, and lets the slider ease down to a lower
// target over about two thirds of a second; a value below 0.01 hides and empties the slider.
class UILableValue : public engine::Component {
public:
    static constexpr float EaseSpeed = 1.5f;
    static constexpr float Hidden = 0.01f;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void ValueChange();
    static std::string PercentText(float value);

    engine::Handle<engine::Object> front;
    static inline engine::Handle<engine::ProgressBar> slider;
    static inline float tarValue = 0;
    engine::Handle<engine::Label> label;
    float curValue = 0, t = 0;

private:
    bool emptying_ = false;
};

// Shows its slider's value as a whole percentage, halves rounded to the even neighbour: "[b]50%".
class SliderPercent : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void Start() override;
    void UpdateValue();
    static std::string PercentText(float value);

    engine::Handle<engine::Object> slider;
    engine::Handle<engine::ProgressBar> uiSlider;
    engine::Handle<engine::Label> uiLabel;
};
