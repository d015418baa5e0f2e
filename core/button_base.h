// The behaviour of any clickable widget: press feedback, the click sound, an optional touch gate, and click,
// press, leave, touch and drag notifications for its owner.
//
// Feedback is by scale (to 0.88) or, when scale is not allowed or the button has no scale tween, by colour (to 0.7
// grey), over 0.15 seconds, never both. Every notification is ignored while the button is not active or its gate
// says no. Screens wire a button with `UIPanelFunc::InitSingleButton(obj)`, set `OnClick` and call `Init`.
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace engine {
class TweenScale;
class TweenColor;
}  // namespace engine

class ButtonBase : public engine::Component {
public:
    using Notification = std::function<void(ButtonBase&)>;

    void Bind(engine::Fields& fields) override;
    void Update() override;

    void Init(bool newPage, bool canPlay, bool canTweenScale);
    void OnPressBtn(engine::Object& obj, bool isPressing);
    void OnClickBtn(engine::Object& obj);
    void OnDragBtn(engine::Object& obj, engine::vec2 delta);

    std::function<bool()> IsTouch;
    Notification OnClick, OnPress, OnLeave, OnTouch;
    std::function<void(ButtonBase&, engine::vec2)> OnDrag;
    bool canPlayAudio = true;
    bool isActive = true;
    int index = 0, indexInList = 0;

    engine::vec3 m_TweenSmallScale{0.88f};
    engine::vec3 m_TweenNormalScale{1};
    engine::Color m_TweenFromColor{1, 1, 1, 1};
    engine::Color m_TweenToColor{0.7f, 0.7f, 0.7f, 0.7f};
    float m_TweenDuration = 0.15f;
    bool m_TweenPlayForward = false;  // the pressed feedback shows
    bool m_CanTweenScale = false, m_CanTweenColor = false;
    bool m_ButtonIsPressed = false;
    engine::Handle<engine::TweenScale> tweenScale;
    engine::Handle<engine::TweenColor> tweenColor;
    bool isOpenNewPage = false;
    bool m_canSetColor = false;  // it was inactive: its collider goes on again once it is active

private:
    bool Accepts() const { return isActive && (!IsTouch || IsTouch()); }
    void ShowPressed();
    void ShowReleased();
    void ShowFeedback(bool pressed);
};
