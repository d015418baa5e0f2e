// The overlay's mechanics: the nurse and her text box, lifting buttons above the dark layer, the finger hints and
// the continue button's gating. What each step does lives in tutorial_steps.cpp.
#include "guidance/ui_tutorial.h"

#include "core/button_base.h"
#include "core/platform.h"
#include "operation/ui_playing/ui_playing.h"
#include "operation/ui_playing_arrow.h"
#include "platform/animation/animation.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

ENGINE_COMPONENT(UITutorial);

namespace {

using engine::vec3;

const std::array<std::string, 35> kTexts = {
    "Good day doctor, there are many patients need help everyday! We'd be hurry!",
    "Let's check the patient lists to start the first operation now!",
    "Regularly, we need to find out what's wrong with the patient via CT diagnosis before surgery.",
    "Well done! CT machine has started successfully!",
    "Now, you should adjust your push speed carefully to keep the [00ff00]Green Bar[-] staying in the "
    "[ff0000]Right Zone[-].\nDo not too fast or too slow!",
    "CT results will be attached to the patient profile, you can check it whenever you want.",
    "It is obvious this patient has [ff0000]Heart[-] problems.\nYou can come back to test the CT machine any "
    "time.\nTutorial is over, I wish you could be a good doctor.",
    "This is the HP bar of the patient, the patient will [ff0000]die[-] if his HP bar becomes [ff0000]empty[-].",
    "You can drag to adjust the view of this room.",
    "Before start a surgery, you need to disinfect the patient.\nTry to select sponge forceps in the tool box.",
    "After disinfection, we need to make the patient narcosis in order to start invasive surgery.",
    "Important step is coming, select scalpel now.",
    "It's time to open cut. The wound start to bleed, hurry!",
    "You can get into the patient\u2019s body at this moment.\nTry to tap thoracoscope.",
    "Great! You have finished open cut for surgery correctly!",
    "This patient's heart need to be replaced. In order to meet his organs, you need a hammer to break his ribs",
    "Do not forget to put the hammer back, it's harmful.",
    "Before doing the next step, you need to move these bones away.",
    "Now it is the most important step, cut the current broken heart by laser!",
    "The vessel is bleeding terribly! Use styptic to stop bleeding now!",
    "That's it! Choose a new heart and put it into the patient's chest. Be quick!",
    "Good! You can get out of the patient's chest now.",
    "It's time to suture the wound and stop bleeding.",
    "Fine, the last step, dress the wound.",
    "Looks great! Now you can sign your signature to claim accomplishment.",
    "Oops! The result seems to be a failure.\nLet's try again, just remember to keep the [00ff00]Green Bar[-] "
    "staying in the [ff0000]Right Zone[-].",
    "Attention! The patient's HP is too low, it is very dangerous now!\nIn this situation, you need to use AED.",
    "AED is not hard to execute, remember to make the sign stop in the right zone!",
    "Great!The patient is safe now!",
    "Oops, do not be nervous. Let's try it again.",
    "Warning! The patient is in the state of shock! Use adrenalin right now!",
    "Wonderful! The patient is rescued back!\nDo not forget to use adrenalin in emergency!\nYou can purchase more "
    "in the shop.",
    "Some organs do not need to be cut, try to [00ff00]drag[-] them out directly.",
    "Massive hemorrhage! We should use super styptic pill to stop all bleedings immediately!",
    "If you don't know what to do next, just call the expert doctor to help you.",
};

constexpr float kBoxPadding = 40;
// The font's last line reaches below its printed height: the box grows by that and the text sits up by half of it.
constexpr int kTextDescent = 8;
constexpr float kBoxTop = 398;  // the box's shown top edge lies its height above this, below the centre
constexpr float kLabelX = -123;
constexpr float kNurseNear = 10;

// A finger hint's hand reaches in from the lower right; near the right edge, and for the left hand of the spread,
// it reaches in from the lower left instead, so that it stays on the screen.
constexpr const char* kCirclingClip = "MovAroundGesture";
constexpr float kRightEdge = 120;  // overlay x beyond which a tapped thing is too near the right edge

void FaceFinger(engine::Object& hint, bool fromLeft) {
    auto finger = hint.transform().Find("Finger");
    if (!finger) return;
    vec3 at = finger->transform().localPosition();
    finger->transform().SetLocalPosition({fromLeft ? -std::abs(at.x) : std::abs(at.x), at.y, at.z});
    vec3 scale = finger->transform().localScale();
    finger->transform().SetLocalScale({fromLeft ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
    vec3 euler = finger->transform().localEulerAngles();
    finger->transform().SetLocalEulerAngles({euler.x, euler.y, fromLeft ? -std::abs(euler.z) : std::abs(euler.z)});
}

void Play(engine::TweenPosition& tween, vec3 from, vec3 to, float duration) {
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.ResetToBeginning();
    tween.PlayForward();
}

}  // namespace

void UITutorial::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("tutorialText", tutorialText);
    fields("textBack", textBack);
    fields("nurseTweenPos", nurseTweenPos);
    fields("backBtn", backBtn);
    fields("clickGesture", clickGesture);
    fields("rightDragGesture", rightDragGesture);
    fields("leftDragGesture", leftDragGesture);
    fields("rightAndLeftGesture", rightAndLeftGesture);
    fields("movStraightGesture", movStraightGesture);
    fields("movAroundGesture", movAroundGesture);
}

void UITutorial::PanelAwake() {
    if (!Instance) Instance = this;
    tutorialLabelText = kTexts;
}

void UITutorial::PanelStart() {
    InitAllButton();
    if (textBack) textBack->transform().SetLocalPosition(BoxHidden());
    backBtnResponse = true;
    hasTriedCtGame = false;
}

void UITutorial::InitAllButton() {
    if (backBtn) {
        auto button = InitSingleButton(*backBtn);
        button->Init(false, false, true);
        button->OnClick = [this](ButtonBase&) { OnBackBtnClick(); };
        button->OnPress = [this](ButtonBase&) { OnBackBtnPress(); };
    }
    if (textBack) textTweenPos = textBack->gameObject().GetComponent<engine::TweenPosition>();
}

void UITutorial::PanelUpdate() {
    // The screen's foot and the hints' space are known once the overlay has been laid out, after its start: on a
    // tall screen the box would otherwise wait in sight, empty, until her first text (the equip lesson has none).
    if (!boxAtFoot_) {
        boxAtFoot_ = true;
        if (textBack && !isLabelMoving) textBack->transform().SetLocalPosition(BoxHidden());
        // A tap hint set as the overlay opened (the equip lesson's) finds its button again in the laid-out space.
        if (clickGesture && clickGesture->activeSelf()) PlaceClickGesture();
    }
    ThrowBone();
}

bool UITutorial::ContinueButtonShown() const { return backBtn && backBtn->activeSelf(); }

void UITutorial::ShowBackBtn(bool shown) {
    if (backBtn) backBtn->SetActive(shown);
}

// --- Nurse and text.

int UITutorial::BoxHeight() const { return textBack ? textBack->height() : int(kBoxPadding); }

void UITutorial::SetTutorialLabel(LabelTextType type) {
    if (!tutorialText) return;
    tutorialText->SetText(Text(type));
    int height = int(tutorialText->printedSize().y) + int(kBoxPadding) + kTextDescent;
    if (textBack) textBack->SetHeight(height);
    tutorialText->transform().SetLocalPosition({kLabelX, float(-(height / 2) + kTextDescent / 2), 0});
}

void UITutorial::ShowNurseLabel(LabelTextType type) {
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) {
        if (screen->arrowScript) screen->arrowScript->HideToolAuto();
    }
    isLabelMoving = true;
    SetTutorialLabel(type);
    latestSlideIn_ = true;
    StartRoutine(SlideNurse(true, ++nurseSlides_));
}

void UITutorial::HideNurseLabel() {
    latestSlideIn_ = false;
    StartRoutine(SlideNurse(false, ++nurseSlides_));
}

void UITutorial::ChangeLabel(LabelTextType type) {
    changeLabel = true;
    curLabelType = type;
    StartRoutine(SlideBoxOut());
}

// After the frame, the nurse slides only when she is away from where she is going; the box follows her.
engine::Routine UITutorial::SlideNurse(bool in, int ticket) {
    co_await engine::EndOfFrame();
    // Of the slides asked for in one frame the last one holds: a text that follows "nurse out" in the same frame
    // keeps her on the screen.
    if (ticket != nurseSlides_) {
        if (in && !latestSlideIn_) isLabelMoving = false;
        co_return;
    }
    // Where the screen's foot lies is known once the overlay has been laid out.
    vec3 from = AtFoot(in ? NurseHidePos : nursePos), to = AtFoot(in ? nursePos : NurseHidePos);
    if (!nurseTweenPos) co_return;
    vec3 at = nurseTweenPos->transform().localPosition();
    if (glm::distance(at, to) <= kNurseNear) {
        if (in) isLabelMoving = false;
        co_return;
    }
    Play(*nurseTweenPos, from, to, ShowNurseDuration);
    if (in)
        StartRoutine(SlideBoxIn());
    else
        StartRoutine(SlideBoxOut());
}

// The screen's foot in the nurse's space: -400 on a 480 x 800 screen, lower on a taller one.
float UITutorial::FootY() const {
    auto fit = textBack ? textBack->transform().parent() : engine::Handle<engine::Object>();
    if (!fit) return BoxHidePos.y;
    vec3 bottom = fit->transform().InverseTransformPoint(transform().TransformPoint(ScreenToLocal(vec3(0))));
    return std::min(BoxHidePos.y, std::floor(bottom.y));
}

// On a taller screen the nurse and her box stand as far down as on the usual one stand above its foot.
vec3 UITutorial::AtFoot(vec3 p) const { return p + vec3(0, FootY() - BoxHidePos.y, 0); }

// The box waits with its top at the screen's foot.
vec3 UITutorial::BoxHidden() const { return {BoxHidePos.x, FootY(), 0}; }

engine::Routine UITutorial::SlideBoxIn() {
    co_await engine::RealSeconds(BoxSlideWait);
    if (textTweenPos) Play(*textTweenPos, BoxHidden(), AtFoot({BoxHidePos.x, BoxHeight() - kBoxTop, 0}), BoxSlideTime);
    co_await engine::RealSeconds(BoxSlideTime);
    isLabelMoving = false;
}

engine::Routine UITutorial::SlideBoxOut() {
    co_await engine::RealSeconds(BoxSlideWait);
    if (textTweenPos) Play(*textTweenPos, AtFoot({BoxHidePos.x, BoxHeight() - kBoxTop, 0}), BoxHidden(), BoxSlideTime);
    co_await engine::RealSeconds(BoxSlideTime);
    if (changeLabel) {
        SetTutorialLabel(curLabelType);
        StartRoutine(SlideBoxIn());
    }
    co_await engine::RealSeconds(SwapSettleTime);
    backBtnResponse = true;
    if (changeLabel) {
        changeLabel = false;
        AfterSwap();
    }
}

engine::Routine UITutorial::After(float seconds, std::function<void()> then) {
    co_await engine::Seconds(seconds);
    then();
}

// --- Lifted buttons.

void UITutorial::SetDisplayBtn(int button, engine::Object& obj) {
    displayBtnList.push_back({obj.handle(), DisplayBtnType(button), obj.transform().localPosition(),
                              obj.transform().parent() ? obj.transform().parent()->handle() : nullptr});
}

vec3 UITutorial::OverlayLocal(const engine::Object& go) const {
    return transform().InverseTransformPoint(go.transform().position());
}

vec3 UITutorial::ScreenToLocal(vec3 screen) const {
    engine::UIRoot* root = engine::UIRoot::Of(const_cast<engine::Object&>(gameObject()));
    if (!root) return vec3(0);
    engine::vec2 v = root->ScreenToVirtual({screen.x, screen.y});
    vec3 world = vec3(glm::inverse(root->FromObject(root->gameObject())) * engine::vec4(v, 0, 1));
    return transform().InverseTransformPoint(world);
}

// Hints sit in a group that keeps its proportions; a point of the overlay's space in that group's space.
vec3 UITutorial::ToHint(const engine::Object& hint, vec3 overlayPoint) const {
    auto parent = hint.transform().parent();
    vec3 world = transform().TransformPoint(overlayPoint);
    return parent ? parent->transform().InverseTransformPoint(world) : world;
}

void UITutorial::ShowHighLightBtn(int button, int gesture) {
    if (displayBtnList.empty()) return;
    ShowBackBtn(true);
    auto it = std::find_if(displayBtnList.begin(), displayBtnList.end(),
                           [&](const DisplayBtn& b) { return int(b.type) == button && b.btnGo; });
    if (it == displayBtnList.end()) return;
    engine::Object& go = *it->btnGo;
    go.transform().SetParent(gameObject().handle(), true);
    if (auto panel = go.GetComponent<engine::Panel>(); panel && it->oriPanelDepth == NoPanel) {
        it->oriPanelDepth = panel->depth();
        panel->SetDepth(std::max(Depth(), 0) + 1);
    } else if (!panel && !it->raised) {
        it->raised = true;
        RaiseWidgets(*it);
    }
    // Off and on again so that its widgets join the overlay's panel; children that were hidden stay hidden.
    go.SetActive(false);
    go.SetActive(true);
    if (DisplayBtnType(button) == DisplayBtnType::TutorialLevel_1) {
        if (auto lock = go.transform().Find("Lock")) lock->SetActive(false);
    }
    auto hint = GestureType(gesture);
    if (hint == GestureType::RightDrag) SetRightDragGesture(vec3(0), {1, 0, 0}, &go, 80);
    if (hint == GestureType::Click) SetClickGesture(vec3(0), &go);
    if (hint != GestureType::Null) ListenTo(go, hint);
}

void UITutorial::RaiseWidgets(DisplayBtn& entry) {
    entry.raisedDepths.clear();
    for (auto& widget : entry.btnGo->GetComponentsInChildren<engine::Widget>(true)) {
        widget->SetDepth(widget->depth() + LiftedDepth);
        entry.raisedDepths.emplace_back(widget, widget->depth());
    }
}

void UITutorial::LowerWidgets(DisplayBtn& entry) {
    for (auto& [widget, depth] : entry.raisedDepths) {
        if (widget && widget->depth() == depth) widget->SetDepth(depth - LiftedDepth);
    }
    entry.raisedDepths.clear();
}

// The button keeps its own behaviour; the tutorial hears the same tap or press after it, once.
void UITutorial::ListenTo(engine::Object& btn, GestureType gesture) {
    if (!btn.GetComponent<ButtonBase>()) return;
    auto& listener = engine::EventListener::Get(btn);
    auto target = btn.handle();
    if (gesture == GestureType::Click) {
        auto id = std::make_shared<int>();
        *id = listener.onClick.Subscribe(this, [this, target, id] {
            if (target) engine::EventListener::Get(*target).onClick.Unsubscribe(*id);
            if (target) OnOtherBtnClick(*target);
        });
    } else {
        auto id = std::make_shared<int>();
        *id = listener.onPress.Subscribe(this, [this, target, id](bool pressing) {
            if (!pressing || !target) return;
            engine::EventListener::Get(*target).onPress.Unsubscribe(*id);
            OnOtherBtnPressed(*target);
        });
    }
}

void UITutorial::GiveBtnBack(DisplayBtnType type) {
    auto it =
        std::find_if(displayBtnList.begin(), displayBtnList.end(), [&](const DisplayBtn& b) { return b.type == type; });
    if (it == displayBtnList.end()) return;
    DisplayBtn entry = *it;
    displayBtnList.erase(it);
    if (!entry.btnGo) return;
    if (!entry.oriParent) return world().Destroy(*entry.btnGo);
    auto panel = entry.btnGo->GetComponent<engine::Panel>();
    if (panel && entry.oriPanelDepth != NoPanel) panel->SetDepth(entry.oriPanelDepth);
    if (entry.raised) LowerWidgets(entry);
    entry.btnGo->transform().SetParent(entry.oriParent, false);
    entry.btnGo->transform().SetLocalPosition(entry.oriLocalPos);
    entry.btnGo->SetActive(false);
    entry.btnGo->SetActive(true);
}

void UITutorial::GiveAllBtnBack() {
    while (!displayBtnList.empty()) GiveBtnBack(displayBtnList.front().type);
}

// --- Finger hints.

void UITutorial::HideGesture() {
    for (auto* hint : {&clickGesture, &rightDragGesture, &leftDragGesture, &rightAndLeftGesture, &movStraightGesture}) {
        if (*hint) (*hint)->SetActive(false);
    }
    if (auto circling = movAroundGesture ? movAroundGesture->transform().parent() : nullptr) circling->SetActive(false);
}

void UITutorial::SetClickGesture(vec3 pos, engine::Object* go) {
    HideGesture();
    if (!clickGesture) return;
    clickGesture->SetActive(true);
    clickPos_ = pos;
    clickTarget_ = go ? go->handle() : engine::Handle<engine::Object>();
    PlaceClickGesture();
    if (auto tween = clickGesture->GetComponent<engine::TweenScale>()) {
        tween->from = vec3(0.8f);
        tween->to = vec3(1);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void UITutorial::PlaceClickGesture() {
    vec3 at = clickPos_ + (clickTarget_ ? OverlayLocal(*clickTarget_) : vec3(0));
    FaceFinger(*clickGesture, at.x > kRightEdge);
    clickGesture->transform().SetLocalPosition(ToHint(*clickGesture, at));
}

void UITutorial::SetRightDragGesture(vec3 pos, vec3 dir, engine::Object* go, float dis) {
    HideGesture();
    if (!rightDragGesture) return;
    rightDragGesture->SetActive(true);
    vec3 from = pos + (go ? OverlayLocal(*go) : vec3(0));
    if (auto tween = rightDragGesture->GetComponent<engine::TweenPosition>()) {
        tween->style = engine::TweenStyle::Loop;
        Play(*tween, ToHint(*rightDragGesture, from), ToHint(*rightDragGesture, from + glm::normalize(dir) * dis), 1);
    }
}

// Two fingers spreading: the right one from just beside the point out along the direction, the left one the
// mirror of it, both looping together.
void UITutorial::SetLeftAndRightDragGesture(vec3 pos, vec3 dir, float dis) {
    HideGesture();
    vec3 d = glm::normalize(dir);
    for (auto [hint, sign] : {std::pair{&rightDragGesture, 1.f}, std::pair{&leftDragGesture, -1.f}}) {
        if (!*hint) continue;
        engine::Object& go = **hint;
        go.SetActive(true);
        FaceFinger(go, sign < 0);
        auto tween = go.GetComponent<engine::TweenPosition>();
        if (!tween) continue;
        tween->style = engine::TweenStyle::Loop;
        Play(*tween, ToHint(go, pos + sign * SpreadStart * d), ToHint(go, pos + sign * dis * d), 1);
    }
}

void UITutorial::SetLeftAndRightGesture(vec3 pos, vec3 dir, engine::Object* go, float dis) {
    HideGesture();
    if (!rightAndLeftGesture) return;
    rightAndLeftGesture->SetActive(true);
    vec3 from = pos + (go ? OverlayLocal(*go) : vec3(0));
    vec3 d = glm::normalize(dir);
    rightAndLeftGesture->transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(d.y, d.x))});
    if (auto tween = rightAndLeftGesture->GetComponent<engine::TweenPosition>()) {
        tween->style = engine::TweenStyle::PingPong;
        Play(*tween, ToHint(*rightAndLeftGesture, from), ToHint(*rightAndLeftGesture, from + d * dis), 1);
    }
}

void UITutorial::SetMovStraightGesture(vec3 screenStart, vec3 screenEnd, engine::TweenStyle style) {
    HideGesture();
    if (!movStraightGesture) return;
    movStraightGesture->SetActive(true);
    if (auto tween = movStraightGesture->GetComponent<engine::TweenPosition>()) {
        tween->style = style;
        Play(*tween, ToHint(*movStraightGesture, ScreenToLocal(screenStart)),
             ToHint(*movStraightGesture, ScreenToLocal(screenEnd)), 1);
    }
}

void UITutorial::SetMovAroundGesture(vec3 screen) {
    HideGesture();
    auto parent = movAroundGesture ? movAroundGesture->transform().parent() : nullptr;
    if (!parent) return;
    engine::Object& circling = *parent;
    vec3 at = ScreenToLocal(screen);
    circling.transform().SetLocalPosition(ToHint(circling, {at.x, at.y, 0}));
    circling.SetActive(true);
    movAroundGesture->SetActive(true);
    if (auto clip = movAroundGesture->GetComponent<engine::Animation>()) {
        clip->Play(kCirclingClip);
        if (auto* state = clip->Find(kCirclingClip)) state->wrapMode = engine::WrapMode::Loop;
    }
}

// --- The continue button.

void UITutorial::OnBackBtnClick() {
    if (!backBtnResponse || isLabelMoving) return;
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->HideBanner();
    OnBackBtnStep();
}

void UITutorial::OnBackBtnPress() {
    if (curTutorialStep == RemoveBoneLabel || curTutorialStep == AdrenalExise) OnBackBtnClick();
}

void UITutorial::Finish(TutorialStep step) {
    if (UITutorial* overlay = Instance.ifAlive(); overlay && overlay->curTutorialStep == step) overlay->Step(step);
}
