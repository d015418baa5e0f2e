/*
 * Moves a factor between 0 and 1 frame by frame and writes the matching value to the object. Tick
 * advances the factor, Sample puts it through the easing and then the curve, and OnUpdate in
 * ValueTween blends `from` and `to` and calls the concrete tween's SetValue. Play only sets the
 * direction and enables the tween; the movement comes from later ticks.
 */
#include "platform/ui/tween.h"

#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"
#include "platform/ui/widgets.h"

namespace engine {

ENGINE_COMPONENT(TweenScale);
ENGINE_COMPONENT(TweenPosition);
ENGINE_COMPONENT(TweenRotation);
ENGINE_COMPONENT(TweenColor);
ENGINE_COMPONENT(TweenAlpha);

void Tweener::Bind(Fields& fields) {
    fields("style", style);
    fields("method", method);
    fields("curve", curve);
    fields("duration", duration);
    fields("delay", delay);
    fields("ignoreTimeScale", ignoreTimeScale);
}

// With the widget service of the tween's own world, which templates' dormant copies do not have.
void Tweener::Register() {
    if (registered_) return;
    auto* widgets = world().Find<Widgets>();
    // The flag stays unset here, so the next OnEnable tries again.
    if (!widgets) return;
    widgets->AddTween(*this);
    registered_ = true;
}

void Tweener::SetTweenFactor(float factor) {
    factor_ = Clamp01(factor);
    Sample(factor_, false);
}

void Tweener::Play(bool forward) {
    reverse_ = !forward;
    // Read before enabling: a tween that was off counts its delay anew, while one already running
    // turns round from its present factor without waiting.
    if (!enabled()) waiting_ = true;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    waiting_ = true;
    factor_ = reverse_ ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void Tweener::Sample(float factor, bool finished) {
    float t = Ease(method, Clamp01(factor));
    // A curve may leave the range 0 to 1, which carries the value past `from` or `to`.
    if (!curve.empty()) t = EvaluateCurve(curve, t);
    OnUpdate(t, finished);
}

void Tweener::Tick(const Time& time) {
    float dt = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    double now = ignoreTimeScale ? time.unscaledTime : time.time;
    if (waiting_) {
        waiting_ = false;
        // The delay counts from the first tick after a start, not from the call to Play.
        startTime_ = now + double(delay);
    }
    if (now < startTime_) return;
    // Without a duration, a step of 2 passes the far end from any factor, so a Once tween finishes
    // in one tick.
    float step = duration > 0 ? dt / duration : 2.0f;
    factor_ += reverse_ ? -step : step;
    if (style == TweenStyle::Loop && factor_ > 1) {
        // Keeps the overshoot so the speed stays even: 1.25 goes on at 0.25.
        factor_ -= std::floor(factor_);
    } else if (style == TweenStyle::PingPong && (factor_ > 1 || factor_ < 0)) {
        // Reflects the overshoot: 1.2 becomes 0.8 and -0.2 becomes 0.2. The clamp covers a step so
        // long that the reflection leaves the range too, as 2.5 would.
        factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
        factor_ = Clamp01(factor_);
        reverse_ = !reverse_;
    } else if (style == TweenStyle::Once && (factor_ >= 1 || factor_ <= 0) && (duration <= 0 || step != 0)) {
        // The step must not be 0 when there is a duration, or a tween resting at 0 while time
        // stands still would finish before it began.
        factor_ = Clamp01(factor_);
        Sample(factor_, true);
        // Disabled before the event, so that a listener may call Play and the tween stays enabled.
        SetEnabled(false);
        onFinished.Raise();
        return;
    }
    Sample(factor_, false);
}

float Ease(TweenMethod method, float t) {
    constexpr float halfPi = kPi * 0.5f;
    // Four parabolas that meet at height 1. The first reaches 1 at x = 1 / 2.75, since 7.5625 is
    // 2.75 squared; the later ones dip to 0.75, 0.9375 and 0.984375.
    auto bounce = [](float x) {
        auto arc = [x](float centre, float top) { return 7.5625f * (x - centre) * (x - centre) + top; };
        if (x < 1 / 2.75f) return arc(0, 0);
        if (x < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
        if (x < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
        return arc(2.625f / 2.75f, 0.984375f);
    };
    switch (method) {
        case TweenMethod::Linear: return t;
        case TweenMethod::EaseIn: return 1 - std::sin(halfPi * (1 - t));
        case TweenMethod::EaseOut: return std::sin(halfPi * t);
        // The slope is 0 at both ends; a quarter of the way in, the result is only about 0.09.
        case TweenMethod::EaseInOut: return t - std::sin(t * 2 * kPi) / (2 * kPi);
        // The same bounce turned round in both time and value.
        case TweenMethod::BounceIn: return 1 - bounce(1 - t);
        case TweenMethod::BounceOut: return bounce(t);
    }
    return t;
}

float EvaluateCurve(const std::vector<vec4>& keys, float t) {
    if (keys.empty()) return t;
    if (t <= keys.front().x) return keys.front().y;
    if (t >= keys.back().x) return keys.back().y;
    // Keys must be sorted by time. The search stays in bounds because t lies before the last key
    // here.
    size_t i = 1;
    while (keys[i].x < t) i++;
    const vec4 &a = keys[i - 1], &b = keys[i];
    float span = b.x - a.x, s = span > 0 ? (t - a.x) / span : 0;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are value per unit of time, so they are scaled by the span. Between (0, 0) and (1,
    // 1) with flat tangents, t = 0.25 gives 0.15625.
    return (2 * s3 - 3 * s2 + 1) * a.y + (s3 - 2 * s2 + s) * span * a.w + (-2 * s3 + 3 * s2) * b.y +
           (s3 - s2) * span * b.z;
}

// --- The tweens.

template <class T, class Self>
void ValueTween<T, Self>::Bind(Fields& fields) {
    Tweener::Bind(fields);
    fields("from", from);
    fields("to", to);
}
// Bind's body is visible only here, so a new kind of value tween needs its own line.
template class ValueTween<vec3, TweenScale>;
template class ValueTween<vec3, TweenPosition>;
template class ValueTween<vec3, TweenRotation>;
template class ValueTween<Color, TweenColor>;
template class ValueTween<float, TweenAlpha>;

vec3 TweenScale::value() const { return transform().localScale(); }
void TweenScale::SetValue(vec3 v) { transform().SetLocalScale(v); }

vec3 TweenPosition::value() const { return transform().localPosition(); }
void TweenPosition::SetValue(vec3 v) { transform().SetLocalPosition(v); }

vec3 TweenRotation::value() const { return transform().localEulerAngles(); }
void TweenRotation::SetValue(vec3 v) { transform().SetLocalEulerAngles(v); }

Color TweenColor::value() const {
    auto w = gameObject().GetComponent<Widget>();
    return w ? w->color() : Color();
}
void TweenColor::SetValue(Color c) {
    if (auto w = gameObject().GetComponent<Widget>()) w->SetColor(c);
}

float TweenAlpha::value() const {
    // The widget comes before the panel, in the same order as SetValue, so `from` is read from
    // what will be written.
    if (auto w = gameObject().GetComponent<Widget>()) return w->alpha();
    if (auto p = gameObject().GetComponent<Panel>()) return p->alpha();
    return 1;
}
void TweenAlpha::SetValue(float a) {
    if (auto w = gameObject().GetComponent<Widget>()) return w->SetAlpha(a);
    if (auto p = gameObject().GetComponent<Panel>()) p->SetAlpha(a);
}

}  // namespace engine
