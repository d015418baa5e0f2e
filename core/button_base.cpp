/*
 * Turns the press, click and drag events of a widget into notifications for its owner and a tween
 * that shows the pressed look. Init must run first: it finds the tweens and subscribes the three
 * handlers to the object's listener. A press only sets m_ButtonIsPressed; the next Update sees it
 * and starts the pressed tween, and the release plays the way back. m_TweenPlayForward links the
 * two, so a release before that Update plays nothing.
 */
#include "core/button_base.h"

#include "core/audio_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_collider.h"

ENGINE_COMPONENT(ButtonBase);

void ButtonBase::Bind(engine::Fields& fields) {
    fields("canPlayAudio", canPlayAudio);
    fields("isActive", isActive);
    fields("index", index);
    fields("indexInList", indexInList);
    fields("isOpenNewPage", isOpenNewPage);
    fields("tweenScale", tweenScale);
    fields("tweenColor", tweenColor);
    fields("m_CanTweenScale", m_CanTweenScale);
    fields("m_CanTweenColor", m_CanTweenColor);
}

void ButtonBase::Init(bool newPage, bool canPlay, bool canTweenScale) {
    engine::Object& obj = gameObject();
    tweenScale = obj.GetComponent<engine::TweenScale>();
    tweenColor = obj.GetComponent<engine::TweenColor>();
    // True only if the caller allows it and the tween exists, because ShowFeedback dereferences
    // the tween without a test of its own.
    m_CanTweenScale = canTweenScale && tweenScale;
    m_CanTweenColor = bool(tweenColor);
    m_ButtonIsPressed = false;
    m_TweenPlayForward = false;
    auto& listener = engine::EventListener::Get(obj);
    // Dropping the old handlers first lets Init run again on the same button without an event
    // being handled twice.
    listener.onPress.Unsubscribe(this);
    listener.onClick.Unsubscribe(this);
    listener.onDrag.Unsubscribe(this);
    listener.onPress.Subscribe(this, [this](bool pressing) { OnPressBtn(gameObject(), pressing); });
    listener.onClick.Subscribe(this, [this] { OnClickBtn(gameObject()); });
    listener.onDrag.Subscribe(this, [this](engine::vec2 delta) { OnDragBtn(gameObject(), delta); });
    isActive = true;
    canPlayAudio = canPlay;
    isOpenNewPage = newPage;
    m_canSetColor = false;
    // The touch area keeps the size it has now, whatever the widget's size does later.
    if (obj.GetComponent<engine::Widget>()) {
        if (auto collider = obj.GetComponent<engine::WidgetCollider>()) collider->SetAutoSize(false);
    }
}

void ButtonBase::OnPressBtn(engine::Object&, bool isPressing) {
    if (!Accepts()) return;
    if (!isPressing) {
        m_ButtonIsPressed = false;
        ShowReleased();
        if (OnLeave) OnLeave(*this);
        return;
    }
    // OnTouch is for the first press event of a hold, OnPress for each one, so the flag may be set
    // only after this test.
    if (!m_ButtonIsPressed && OnTouch) OnTouch(*this);
    m_ButtonIsPressed = true;
    if (OnPress) OnPress(*this);
}

void ButtonBase::OnClickBtn(engine::Object&) {
    if (!Accepts()) return;
    // The owner is told before the sound plays, and canPlayAudio is read afterwards, so a change
    // made in the callback already counts for this click.
    if (OnClick) OnClick(*this);
    if (!canPlayAudio) return;
    if (auto* audio = AudioManager::Instance.ifAlive()) {
        audio->PlaySound(isOpenNewPage ? AudioManager::AudioType::S_Window : AudioManager::AudioType::S_Button);
    }
}

void ButtonBase::OnDragBtn(engine::Object&, engine::vec2 delta) {
    if (!Accepts()) return;
    if (OnDrag) OnDrag(*this, delta);
}

void ButtonBase::Update() {
    if (!isActive) {
        // Remembers the inactive spell, so that the first active Update after it switches the
        // collider on, once.
        m_canSetColor = true;
        return;
    }
    if (m_canSetColor) {
        m_canSetColor = false;
        if (auto collider = gameObject().GetComponent<engine::WidgetCollider>()) collider->SetEnabled(true);
    }
    if (m_ButtonIsPressed && !m_TweenPlayForward) ShowPressed();
}

namespace {

// Towards the pressed look, or back to the resting one.
template <class Tween, class Value>
void Play(Tween& tween, Value resting, Value pressedLook, float duration, bool pressed) {
    // Both directions play forward with the ends swapped: for scale, 1 to 0.88 on a press and 0.88
    // to 1 on a release.
    tween.from = pressed ? resting : pressedLook;
    tween.to = pressed ? pressedLook : resting;
    tween.duration = duration;
    tween.ResetToBeginning();
    tween.PlayForward();
}

}  // namespace

// Scale when it is allowed, colour otherwise; a button never shows both.
void ButtonBase::ShowFeedback(bool pressed) {
    if (m_CanTweenScale)
        Play(*tweenScale, m_TweenNormalScale, m_TweenSmallScale, m_TweenDuration, pressed);
    else if (m_CanTweenColor)
        Play(*tweenColor, m_TweenFromColor, m_TweenToColor, m_TweenDuration, pressed);
    // Set even when neither tween is available; otherwise Update would call ShowPressed on every
    // frame of a hold.
    m_TweenPlayForward = pressed;
}

void ButtonBase::ShowPressed() { ShowFeedback(true); }

void ButtonBase::ShowReleased() {
    if (m_TweenPlayForward) ShowFeedback(false);
}
