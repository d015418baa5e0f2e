// Tweens: a value carried from `from` to `to` over `duration` seconds after `delay`, on unscaled time by default,
// since dialogs open while the game is paused.
//
// A tween runs while it is enabled. `factor` goes from 0 to 1 (or back, playing in reverse) and, after the easing
// `method` and the optional `curve`, picks the value between from and to. Once: the tween stops at the end,
// disables itself and raises onFinished. Loop: it starts over. PingPong: it turns round at each end.
//
//     auto& t = TweenPosition::Begin(card, 0.3f, {0, 120, 0});   // a one-off move from where it is now
//     scale->ResetToBeginning(); scale->PlayForward();
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/environment.h"
#include "platform/scene/event.h"
#include "platform/scene/math.h"
#include "platform/scene/object.h"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };
enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

class Tweener : public Component {
public:
    void Bind(Fields& fields) override;
    void Awake() override { Register(); }
    void OnEnable() override { Register(); }

    TweenStyle style = TweenStyle::Once;
    TweenMethod method = TweenMethod::Linear;
    // Keys (time, value, in tangent, out tangent) of a curve over the eased factor; empty for a straight line.
    std::vector<vec4> curve;
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;
    Event<> onFinished;

    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float factor);
    // 1 playing forward, -1 in reverse.
    int direction() const { return reverse_ ? -1 : 1; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the present direction (from, or to in reverse), shown at once; the delay waits again.
    void ResetToBeginning();
    // Turns the direction round and plays.
    void Toggle() { Play(reverse_); }
    // Shows the tween at a factor.
    void Sample(float factor, bool finished);

    // For the widget service: one frame's advance, and joining its list (once).
    void Tick(const Time& time);
    void Register();

    // Gets or adds a tween of type T on the object, from its present value, playing once from the start.
    template <class T>
    static T& Begin(Object& object, float duration);

protected:
    virtual void OnUpdate(float factor, bool finished) = 0;

private:
    bool registered_ = false;
    float factor_ = 0;
    bool reverse_ = false;
    bool waiting_ = true;  // the delay has not been counted from yet
    double startTime_ = 0;
};

// Easing of a factor in [0, 1].
float Ease(TweenMethod method, float t);
// A Hermite curve through keys (time, value, in tangent, out tangent); flat outside its keys.
float EvaluateCurve(const std::vector<vec4>& keys, float t);

// A tween of one value of type T between `from` and `to`, blended in a straight line; `Self` says where the value
// lives with value() and SetValue().
template <class T, class Self>
class ValueTween : public Tweener {
public:
    void Bind(Fields& fields) override;  // made for the five tweens below, in tween.cpp
    T from, to;
    // A one-off tween from the present value; with no duration the value is shown at once.
    static Self& Begin(Object& object, float duration, T target) {
        Self& tween = Tweener::Begin<Self>(object, duration);
        tween.to = target;
        if (duration <= 0) {
            tween.Sample(1, true);
            tween.SetEnabled(false);
        }
        return tween;
    }

protected:
    explicit ValueTween(T rest) : from(rest), to(rest) {}
    void OnUpdate(float factor, bool) override { static_cast<Self&>(*this).SetValue(from + (to - from) * factor); }
};

class TweenScale : public ValueTween<vec3, TweenScale> {
public:
    TweenScale() : ValueTween(vec3(1)) {}
    vec3 value() const;
    void SetValue(vec3 v);
};

class TweenPosition : public ValueTween<vec3, TweenPosition> {
public:
    TweenPosition() : ValueTween(vec3(0)) {}
    vec3 value() const;  // the local position
    void SetValue(vec3 v);
};

class TweenRotation : public ValueTween<vec3, TweenRotation> {
public:
    TweenRotation() : ValueTween(vec3(0)) {}
    vec3 value() const;  // local Euler angles in degrees, blended angle by angle
    void SetValue(vec3 v);
};

// The colour of the widget on the same object, alpha included.
class TweenColor : public ValueTween<Color, TweenColor> {
public:
    TweenColor() : ValueTween(Color()) {}
    Color value() const;
    void SetValue(Color c);
};

// The alpha of the widget on the same object, or of its panel.
class TweenAlpha : public ValueTween<float, TweenAlpha> {
public:
    TweenAlpha() : ValueTween(1.0f) {}
    float value() const;
    void SetValue(float a);
};

template <class T>
T& Tweener::Begin(Object& object, float duration) {
    auto t = object.GetComponent<T>();
    if (!t) t = object.AddComponent<T>();
    T& tween = *t;
    tween.style = TweenStyle::Once;
    tween.method = TweenMethod::Linear;
    tween.curve.clear();
    tween.duration = duration;
    tween.delay = 0;
    tween.factor_ = 0;
    tween.reverse_ = false;
    tween.waiting_ = true;
    tween.from = tween.value();
    tween.SetEnabled(true);
    return tween;
}

}  // namespace engine
