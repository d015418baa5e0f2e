/*
 * Runs the nurse's spoken advice during a level: she and a text box slide in, and a red frame, a
 * highlighted tool cell or a finger gesture shows what to do. Init finds the widgets, wires the
 * buttons and loads the level's texts; Advise or ShowAdvice then shows the text at curIndex, and
 * HideAdvice sends it away. Because ShowAdvice moves curIndex on as soon as the advice is up,
 * HideAdvice and Chains already see the number of the next one. Some advices are chained, so
 * hiding one brings in its successor after a short wait. The overlay lies over the playing screen,
 * so "copies" of a few of its buttons are switched on for the steps that ask for them and pass the
 * click to the screen. PanelUpdate keeps the nurse off what must stay visible and turns touches
 * into dismissals.
 */
#include "guidance/ui_sb_tutorial.h"

#include <algorithm>
#include <cmath>

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_collider.h"

ENGINE_COMPONENT(UISBTutorial);

namespace {

// Tints of backSprite while an advice is up and after it has gone; both are all but transparent.
constexpr engine::Color Covered{0, 0, 0, 0.01f}, Clear{1, 1, 1, 0.001f};
// Positions count from the middle of the layout, so its left edge is x = -240 and its bottom edge
// y = -400.
constexpr float ScreenHalfHeight = 400, ScreenHalfWidth = 240;
// BoxX is the middle of the text box, BoxPadding is added to the text's height, and CellHeight is
// the scroll distance per tool cell in the drawer.
constexpr int BoxX = 27, BoxPadding = 30, CellHeight = 140;
constexpr float TapHintTip = 30;  // half the tap arrow's height
constexpr float SheetMargin = 6;  // between what she leaves in view and her feet

// Where the advices of level 0 and 1 point.
constexpr engine::vec3 CtPicture{0, -76, 0}, TreatmentLine{-56, -296, 0}, SheetClose{197, 264, 0};
// Like the positions above, these serve only when FrameOn has no live target to measure.
constexpr engine::vec3 CaseButton{196, 254, 0}, ToolCancel{-124, 280, 0};

// A handle whose object is gone is skipped, here and in Show, so callers need no check of their
// own.
void Collide(const engine::Handle<engine::WidgetCollider>& collider, bool on) {
    if (engine::WidgetCollider* c = collider.ifAlive()) c->SetEnabled(on);
}

void Show(const engine::Handle<engine::Object>& obj, bool shown) {
    if (engine::Object* o = obj.ifAlive()) o->SetActive(shown);
}

}  // namespace

// These references are bound by name as fields; the other widgets are looked up among the children
// by FindWidgets.
void UISBTutorial::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("clickFinger", clickFinger);
    fields("ringGesture", ringGesture);
    fields("backSprite", backSprite);
    fields("shopBtn", shopBtn);
}

void UISBTutorial::PanelAwake() {
    // The first live overlay keeps the place; Advise speaks to that one and does nothing when
    // there is none.
    if (!Instance) Instance = this;
}

void UISBTutorial::Advise(int index, bool force) {
    if (UISBTutorial* overlay = Instance.ifAlive()) overlay->ShowAdvice(0, true, index, force);
}

UIPlaying* UISBTutorial::Screen() const { return UIPlaying::Instance.ifAlive(); }

// The names must match the children of this object. A missing child leaves its handle unset, which
// the later code checks before use.
void UISBTutorial::FindWidgets() {
    engine::Transform& t = transform();
    auto find = [&](const char* name) { return t.Find(name); };
    backBtn = find("BackBtn");
    if (auto o = find("Nurse")) {
        nurse = o->GetComponent<engine::Sprite>();
        nurseTweenPos = o->GetComponent<engine::TweenPosition>();
    }
    if (auto o = find("Sprite")) {
        labelBack = o->GetComponent<engine::Sprite>();
        labelTweenPos = o->GetComponent<engine::TweenPosition>();
        // The text is the first child of the box's sprite, so the order of children matters here.
        if (o->transform().childCount() > 0) label = o->transform().GetChild(0)->GetComponent<engine::Label>();
    }
    if (auto o = find("RedArea")) redArea = o->GetComponent<engine::Sprite>();
    auto collider = [&](const char* name) {
        auto o = find(name);
        return o ? o->GetComponent<engine::WidgetCollider>() : engine::Handle<engine::WidgetCollider>();
    };
    camBoxCollider = collider("CamBtn");
    caseBoxCollider = collider("CaseBtn");
    cancelBoxCollider = collider("CancelBtn");
    profileBoxClollider = collider("ProfileCrossBtn");
    finger = find("Finger");
    oneFinger = find("OneFinger");
}

// FindWidgets has to run before WireCopies and before anything that hides the found widgets, since
// those work on the handles it fills.
void UISBTutorial::Init() {
    HideRingGesture();
    HideClickFinger();
    FindWidgets();
    WireCopies();
    Show(shopBtn, false);
    int level = DataManager::Instance->curLevelIndex;
    // Only levels 0 to 2 keep the case and sheet-closing copies; later levels take them out
    // altogether.
    if (level > 2) {
        if (caseBoxCollider) caseBoxCollider->gameObject().SetActive(false);
        if (profileBoxClollider) profileBoxClollider->gameObject().SetActive(false);
    }
    curIndex = 0;
    if (redArea) redArea->gameObject().SetActive(false);
    Show(backBtn, false);
    Show(finger, false);
    Show(oneFinger, false);
    if (backBtn) {
        auto button = InitSingleButton(*backBtn);
        button->Init(false, false, false);
        // The click goes through OnBtnClick, which ignores it until the advice has finished
        // sliding in.
        button->OnClick = [this](ButtonBase&) { OnBtnClick(); };
    }
    curLabelList = TextsOf(level);
    toolStep = ToolStepsOf(level);
    SwitchCopiesOff();
}

// Each copy does what the real button would do and then, apart from the sheet's cross, hides the
// advice. The colliders are switched off at the end of Init and come on one at a time through
// EnableBtn.
void UISBTutorial::WireCopies() {
    auto wire = [this](const engine::Handle<engine::WidgetCollider>& collider, std::function<void()> act) {
        if (!collider) return;
        auto button = InitSingleButton(collider->gameObject());
        button->Init(false, true, false);
        button->OnClick = [act = std::move(act)](ButtonBase&) { act(); };
    };
    wire(camBoxCollider, [this] {
        if (UIPlaying* s = Screen()) s->OnCamMovBtnClick();
        HideAdvice();
    });
    wire(caseBoxCollider, [this] {
        if (UIPlaying* s = Screen()) s->OnCaseBtnClick(nullptr);
        HideAdvice();
    });
    wire(cancelBoxCollider, [this] {
        if (UIPlaying* s = Screen()) s->OnToolCancelBtnClick();
        HideAdvice();
    });
    // This copy does not hide the advice itself: it removes the red frame, sets canShowTwoFinger
    // and lets the screen close the sheet.
    wire(profileBoxClollider, [this] {
        canShowTwoFinger = true;
        if (redArea) redArea->gameObject().SetActive(false);
        if (UIPlaying* s = Screen()) s->OnProfileCrossBtnClick(nullptr);
    });
}

void UISBTutorial::SwitchCopiesOff() {
    for (auto* c : {&camBoxCollider, &caseBoxCollider, &cancelBoxCollider, &profileBoxClollider}) Collide(*c, false);
}

// The screen's own button that a copy stands for.
engine::Object* UISBTutorial::Target(ButtonType type) const {
    UIPlaying* s = Screen();
    if (!s) return nullptr;
    switch (type) {
        case ButtonType::Cam: return s->camMovBtn.ifAlive();
        case ButtonType::Case: return s->caseBtn.ifAlive();
        case ButtonType::Cancel: return s->toolCancelBtn.ifAlive();
        case ButtonType::ProfileCross: return s->profileCrossBtn.ifAlive();
    }
    return nullptr;
}

// Returns null when the screen, the sheet or the named part is gone; FrameOn then falls back on
// the layout position.
engine::Object* UISBTutorial::SheetPart(const char* name) const {
    UIPlaying* s = Screen();
    engine::Object* sheet = s ? s->profile.ifAlive() : nullptr;
    auto part = sheet ? sheet->transform().Find(name) : engine::Handle<engine::Object>();
    return part.ifAlive();
}

// The frame sizes are those of the 480 x 800 layout: they grow and shrink with what they frame, and the frame
// stands where it is on every screen. Without it the frame takes the layout's place.
void UISBTutorial::FrameOn(engine::Object* target, engine::vec3 designPos, int width, int height) {
    if (!target) return ShowRedArea(designPos, width, height);
    // The target is measured in the overlay's own space, because the frame is placed by local
    // position.
    engine::vec3 at = transform().InverseTransformPoint(target->transform().position());
    engine::Handle<engine::Object> parent = target->transform().parent();
    // The scale is taken from the target's parent, so a scale on the target itself does not change
    // the frame. With a parent scale of 0.5 and an overlay scale of 1, a width of 300 becomes 150.
    engine::vec3 scale = parent ? parent->transform().lossyScale() : engine::vec3(1);
    engine::vec3 own = transform().lossyScale();
    ShowRedArea({at.x, at.y, 0}, int(std::lround(float(width) * scale.x / own.x)),
                int(std::lround(float(height) * scale.y / own.y)));
}

void UISBTutorial::EnableBtn(ButtonType type) {
    // Switching everything off first means that at most one copy takes clicks at a time.
    SwitchCopiesOff();
    // The copy lies over the button it stands for, wherever the screen's shape has put that.
    const engine::Handle<engine::WidgetCollider>* copies[] = {&camBoxCollider, &caseBoxCollider, &cancelBoxCollider,
                                                              &profileBoxClollider};
    // The table is indexed by the enum's value, so its order must follow ButtonType: Cam, Case,
    // Cancel, ProfileCross.
    engine::WidgetCollider* copy = copies[int(type)]->ifAlive();
    if (engine::Object* target = Target(type); copy && target) {
        engine::vec3 at = transform().InverseTransformPoint(target->transform().position());
        copy->transform().SetLocalPosition({at.x, at.y, 0});
    }
    switch (type) {
        case ButtonType::Cam: Collide(camBoxCollider, true); break;
        case ButtonType::Case: Collide(caseBoxCollider, true); break;
        case ButtonType::Cancel: Collide(cancelBoxCollider, true); break;
        case ButtonType::ProfileCross: Collide(profileBoxClollider, true); break;
    }
}

// Shows the advice at curIndex, or at index when forced. The height is that of her feet above the
// bottom of the layout, and fromBottom picks the side the box enters from.
void UISBTutorial::ShowAdvice(int height, bool fromBottom, int index, bool force) {
    // This also stops a camera copy left on by the last advice from counting as something to keep
    // clear in SlideIn.
    SwitchCopiesOff();
    int count = int(curLabelList.size());
    // Once curIndex has passed the last text nothing more is shown, not even a forced index.
    if (curIndex >= count || (force && (index < 0 || index >= count))) return;
    UIPlaying* screen = Screen();
    if (!screen || !screen->needAdvice) {
        // A chain leaves the continue button on while it waits, so it has to go when no advice
        // follows.
        Show(backBtn, false);
        return;
    }
    if (backSprite) backSprite->SetColor(Covered);
    isShown = true;
    // Later unforced advices carry on from here: forcing 5 makes the next one 6.
    if (force) curIndex = index;
    screen->PauseTimer();
    // This must come before Act, because several steps switch the button off again to leave the
    // screen reachable.
    Show(backBtn, true);
    SlideIn(height, fromBottom);
    Act(DataManager::Instance->curLevelIndex, curIndex);
    curIndex++;
    // TouchStep compares this with the current frame.
    shownFrame_ = world().time().frameCount;
    StartRoutine(ActivateButtonLater());
}

// The box grows to the text; the nurse steps in from the left, the box from the bottom or beside her.
void UISBTutorial::SlideIn(int height, bool fromBottom) {
    int boxHeight = 0, boxWidth = 0;
    if (label) {
        // The text is set and laid out before the height is read, as the box, the nurse and the
        // slide targets all depend on it. A text 90 high gives a box of 120.
        label->SetText(curLabelList[size_t(curIndex)]);
        label->layout();  // the height follows the text
        boxHeight = label->height() + BoxPadding;
    }
    if (labelBack) {
        labelBack->SetHeight(boxHeight);
        boxWidth = labelBack->width();
    }
    // The box hangs down from its position, so its text is centred half a box height lower.
    if (label) label->transform().SetLocalPosition({label->transform().localPosition().x, -(boxHeight / 2), 0});
    // These values are kept so that KeepClearOfTargets can work out the place again each frame. A
    // height of 200 puts her feet at -200, one of 0 at the bottom edge, -400.
    baseFoot_ = float(height) - ScreenHalfHeight;
    boxHeight_ = boxHeight;
    boxWidth_ = boxWidth;
    float b = ClearOfTargets(baseFoot_, boxHeight, boxWidth);
    if (nurse && nurseTweenPos) {
        int w = nurse->width() / 2, n = nurse->height() / 2;
        // She starts just outside the left edge and ends flush with it: 160 wide, she moves from x
        // = -320 to -160. Her position is her middle, hence the added half height.
        nurseTweenPos->from = {-w - ScreenHalfWidth, b + n, 0};
        nurseTweenPos->to = {w - ScreenHalfWidth, b + n, 0};
        nurseTweenPos->duration = duration;
        nurseTweenPos->ResetToBeginning();
        nurseTweenPos->PlayForward();
    }
    if (labelTweenPos) {
        // The target is the top edge of the box, so that its foot is level with hers.
        engine::vec3 to{float(BoxX), b + float(boxHeight), 0};
        labelTweenPos->from = fromBottom ? engine::vec3{float(BoxX), -ScreenHalfHeight, 0}
                                         : engine::vec3{-float(boxWidth / 2) - ScreenHalfWidth, to.y, 0};
        labelTweenPos->to = to;
        labelTweenPos->duration = duration;
        labelTweenPos->ResetToBeginning();
        labelTweenPos->PlayForward();
    }
}

// A widget below `sheet` in the overlay's space, as it will stand once the case sheet has opened: the sheet grows
// into place while the first advice comes in.
engine::vec4 UISBTutorial::SheetRect(const engine::Widget& widget, engine::Object& sheet) const {
    UIPlaying* s = Screen();
    engine::TweenScale* opening = s && &sheet == s->profile.ifAlive() ? s->profileTweenScale.ifAlive() : nullptr;
    engine::Transform& t = sheet.transform();
    // While the opening tween runs, its end scale is used instead of the current one.
    engine::vec3 scale = opening && opening->enabled() ? opening->to : t.localScale();
    engine::Handle<engine::Object> parent = t.parent();
    auto rest = [&](engine::vec3 world) {
        // The inverse transform takes out the sheet's present scale and the final scale is put in
        // its place. Rotation of the sheet is not considered.
        engine::vec3 local = t.localPosition() + t.InverseTransformPoint(world) * scale;
        return transform().InverseTransformPoint(parent ? parent->transform().TransformPoint(local) : local);
    };
    engine::vec4 r = widget.localRect();
    engine::vec3 a = rest(widget.transform().TransformPoint({r.x, r.y, 0}));
    engine::vec3 c = rest(widget.transform().TransformPoint({r.z, r.w, 0}));
    // The corners are sorted, so x, y is the lower left and z, w the upper right, as the overlap
    // test expects.
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

// What an advice must leave in view: the open case sheet's lowest row (the treatment and the signature) and the
// camera button while she asks for it. When she and her box would cover one of them from the foot of the screen,
// they stand on it instead.
std::vector<engine::vec4> UISBTutorial::KeptClear() const {
    std::vector<engine::vec4> rects;
    UIPlaying* s = Screen();
    if (!s) return rects;
    if (engine::Object* sheet = s->profile.ifAlive(); sheet && sheet->activeInHierarchy()) {
        for (const char* row : {"Treatment", "SignName/Frame"}) {
            auto obj = sheet->transform().Find(row);
            auto widget = obj ? obj->GetComponent<engine::Widget>() : engine::Handle<engine::Widget>();
            if (widget) rects.push_back(SheetRect(*widget, *sheet));
        }
    }
    engine::Object* camera = s->camMovBtn.ifAlive();
    auto widget = camera ? camera->GetComponent<engine::Widget>() : engine::Handle<engine::Widget>();
    // The enabled copy is the sign that the camera is being asked for. The button is passed as its
    // own sheet, so its current scale is used.
    if (widget && camBoxCollider && camBoxCollider->enabled()) rects.push_back(SheetRect(*widget, *camera));
    return rects;
}

// Returns the foot height at which she and the box stand, never lower than the one given. For
// example, with feet at -400 and a nurse 300 high, a row from -333 to -259 under her lifts them to
// -253; with feet at -200 nothing overlaps and they stay.
float UISBTutorial::ClearOfTargets(float foot, int boxHeight, int boxWidth) const {
    if (!nurse) return foot;
    // The comparisons are strict, so rectangles that merely touch do not overlap.
    auto overlaps = [](engine::vec4 a, engine::vec4 b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; };
    float nurseRight = float(nurse->width()) - ScreenHalfWidth;
    engine::vec4 her{-ScreenHalfWidth, foot, nurseRight, foot + float(nurse->height())};
    engine::vec4 box{float(BoxX) - float(boxWidth / 2), foot, float(BoxX) + float(boxWidth / 2),
                     foot + float(boxHeight)};
    float top = foot;
    // Every rectangle is tested against the original foot, and the highest top among those covered
    // wins.
    for (engine::vec4 r : KeptClear())
        if (overlaps(her, r) || overlaps(box, r)) top = std::max(top, r.w + SheetMargin);
    return top;
}

// The sheet may still be growing into place as she comes in, and a camera frame comes after her: she follows.
void UISBTutorial::KeepClearOfTargets() {
    // Once HideAdvice has cleared isShown, the slide out is left alone.
    if (!isShown || !nurse || !nurseTweenPos || !labelTweenPos) return;
    float foot = ClearOfTargets(baseFoot_, boxHeight_, boxWidth_);
    float nurseY = foot + float(nurse->height() / 2), boxY = foot + float(boxHeight_);
    auto follow = [](engine::TweenPosition& tween, float y) {
        // Differences under half a unit are ignored, so rounding does not keep moving her.
        if (std::abs(tween.to.y - y) < 0.5f) return;
        // This has to be checked before the target changes, since the equality is what tells a
        // level slide from one out of the bottom.
        if (tween.from.y == tween.to.y) tween.from.y = y;  // a slide from the side keeps its height
        tween.to.y = y;
        // A running tween reaches the new target by itself; a finished one no longer moves the
        // object, so the position is set directly.
        if (tween.enabled()) return;
        engine::vec3 at = tween.transform().localPosition();
        tween.transform().SetLocalPosition({at.x, y, at.z});
    };
    follow(*nurseTweenPos, nurseY);
    follow(*labelTweenPos, boxY);
}

// The continue button stays deaf for as long as the slide takes, so a tap meant for something
// earlier does not dismiss a text still coming in.
engine::Routine UISBTutorial::ActivateButtonLater() {
    co_await engine::RealSeconds(duration);
    btnActive = true;
}

// Adds what goes with the given text. An index that is not handled, such as 0 on level 0, shows
// the text alone.
void UISBTutorial::Act(int level, int index) {
    if (level == 0) ActLevel0(index);
    if (level == 1) ActLevel1(index);
    if (level == 2 && index == 1) ShowCaseHighlight();
}

// The numbers are positions in the level's text list, while HighlightOnly takes positions in
// toolStep; adding or removing a text shifts both.
void UISBTutorial::ActLevel0(int index) {
    switch (index) {
        case 1: FrameOn(SheetPart("CT"), CtPicture, 390, 370); break;
        case 2: FrameOn(SheetPart("Treatment"), TreatmentLine, 300, 74); break;
        case 3:
            FrameOn(Target(ButtonType::ProfileCross), SheetClose, 50, 50);
            EnableBtn(ButtonType::ProfileCross);
            break;
        case 4: ShowTwoFinger(); break;
        case 5:
        case 6:
        case 7:
        case 8: HighlightOnly(index - 5); break;
        case 9: ShowCameraFrame(); break;
        case 11: HighlightOnly(5); break;
        case 12:
            FrameOn(Target(ButtonType::Cancel), ToolCancel, 50, 50);
            EnableBtn(ButtonType::Cancel);
            break;
        case 13: HighlightOnly(6); break;
        case 14: HighlightOnly(7); break;
        case 15:
            ShowCameraFrame();
            // Also sets the playing screen's own advice counter, which is separate from curIndex.
            if (UIPlaying* s = Screen()) s->adviceIndex = 8;
            break;
        case 16: HighlightOnly(8); break;
        case 17: HighlightOnly(9); break;
        case 18: ShowCaseHighlight(); break;
        default: break;
    }
}

// Camera steps use no entry of toolStep, so the offset grows by one after each: advice 5
// highlights entry 3, 7 entry 4, 10 entry 7 and 12 entry 8.
void UISBTutorial::ActLevel1(int index) {
    if (index == 1) {
        FrameOn(Target(ButtonType::Case), CaseButton, 80, 90);
        EnableBtn(ButtonType::Case);
    } else if (index >= 2 && index <= 5) {
        HighlightOnly(index - 2);
    } else if (index == 6 || index == 11) {
        ShowCameraFrame();
    } else if (index >= 7 && index <= 10) {
        HighlightOnly(index - 3);
    } else if (index == 12 || index == 13) {
        HighlightOnly(index - 4);
    } else if (index == 14) {
        ShowCaseHighlight();
    }
}

// Without the continue button the player can reach the drawer, and TouchStep takes the advice away
// at the next lift of the finger.
void UISBTutorial::HighlightOnly(int toolIndex) {
    SetToolHighLight(toolIndex);
    Show(backBtn, false);
}

void UISBTutorial::ShowCameraFrame() {
    if (UIPlaying* s = Screen(); s && s->redArea) s->redArea->SetActive(true);
    EnableBtn(ButtonType::Cam);
}

// The signature is the end: the case button's own red frame says where, and nothing blocks the screen.
void UISBTutorial::ShowCaseHighlight() {
    if (UIPlaying* s = Screen(); s && s->caseResArea) s->caseResArea->SetActive(true);
    Show(backBtn, false);
}

// First part of the gesture lesson: both finger sprites restart together. Either TouchStep or
// OnBtnClick then changes over to the one-finger picture.
void UISBTutorial::ShowTwoFinger() {
    if (!finger) return;
    finger->SetActive(true);
    finger->transform().SetLocalPosition({0, 0, 0});
    for (auto side : {"Left", "Right"}) {
        auto child = finger->transform().Find(side);
        if (auto tween =
                child ? child->GetComponent<engine::TweenPosition>() : engine::Handle<engine::TweenPosition>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    StartRoutine(CountTouchesLater());
}

// Until the delay is over TouchStep does not react to the gesture pictures, so an early lift does
// not skip the demonstration.
engine::Routine UISBTutorial::CountTouchesLater() {
    co_await engine::RealSeconds(TwoFingerDelay);
    showGesture = true;
}

void UISBTutorial::ShowRedArea(engine::vec3 pos, int width, int height) {
    if (!redArea) return;
    redArea->gameObject().SetActive(true);
    redArea->transform().SetLocalPosition(pos);
    redArea->SetDimensions(width, height);
}

// With curIndex already advanced, this means that advices 0, 1 and 2 of level 0 and advice 0 of
// level 1 lead straight to the next.
bool UISBTutorial::Chains() const {
    int level = DataManager::Instance->curLevelIndex;
    return (level == 0 && curIndex >= 1 && curIndex <= 3) || (level == 1 && curIndex == 1);
}

// Also runs on lifts when no advice is up, so each step here has to bear being repeated.
void UISBTutorial::HideAdvice() {
    if (!gameObject().activeInHierarchy()) return;
    if (backSprite) backSprite->SetColor(Clear);
    CancelToolHighLight();
    SwitchCopiesOff();
    UIManager* ui = UIManager::Instance.ifAlive();
    // A lesson of the nurse's overlay holds the clock itself, whatever fingers lift meanwhile.
    bool lesson = ui && ui->tutorialPanel;
    // The timer paused by ShowAdvice goes on only if no panel is open; a missing UIManager counts
    // as none.
    if (UIPlaying* s = Screen(); s && !lesson && (!ui || ui->PanelNum() == 0)) s->StartTimer();
    btnActive = false;
    // This must be read before isShown is cleared; the check on isShown keeps a lift without an
    // advice from starting a chain.
    bool chains = isShown && Chains();
    // During a chain the button stays on, which keeps TouchStep from hiding again in the gap,
    // while the cleared btnActive makes its clicks do nothing.
    Show(backBtn, chains);
    if (redArea) redArea->gameObject().SetActive(false);
    Show(finger, false);
    Show(oneFinger, false);
    showGesture = false;
    if (nurseTweenPos) nurseTweenPos->PlayReverse();
    if (labelTweenPos) labelTweenPos->PlayReverse();
    isShown = false;
    if (chains) {
        // True when advice 1 of level 0 has just been hidden, so that advice 2, on the treatment
        // row, comes in from the side and higher up.
        chainedFromLeft_ = DataManager::Instance->curLevelIndex == 0 && curIndex == 2;
        StartRoutine(ChainNext());
    }
}

engine::Routine UISBTutorial::ChainNext() {
    // The wait is as long as the slide out, so the old box has left before the new text is set.
    co_await engine::RealSeconds(duration);
    if (chainedFromLeft_)
        ShowAdvice(200, false, 0, false);
    else
        ShowAdvice(0, true, 0, false);
}

// Before the first highlight of a run of them, the cells' usable states, which the cancel gives back.
void UISBTutorial::RememberToolStates(const SelectTool& registry) {
    // In the middle of a run the cells carry highlight states; saving those would lose the real
    // ones.
    if (!needResist) return;
    oldToolState.clear();
    // One entry is kept per cell, empty cells included, so that the indices still match when the
    // states are given back.
    for (auto& tool : registry.generateList) oldToolState.push_back(tool && tool->IsEnabled());
}

// The drawer's strip scrolled so that the cell stands at its top.
void UISBTutorial::ScrollDrawerTo(int cell) {
    UIPlaying* s = Screen();
    if (!s || !s->scrollView) return;
    engine::Transform& view = s->scrollView->transform();
    engine::vec3 at = view.localPosition();
    // The strip moves up and the clip window down by the same amount, so the window stays put on
    // the screen: cell 3 gives 420 and -420.
    view.SetLocalPosition({at.x, float(cell * CellHeight), at.z});
    if (auto panel = s->scrollView->gameObject().GetComponent<engine::Panel>())
        panel->clipOffset = {0, -float(cell * CellHeight)};
}

void UISBTutorial::SetToolHighLight(int index) {
    if (index < 0 || size_t(index) >= toolStep.size()) return;
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry) return;
    auto& tools = registry->generateList;
    RememberToolStates(*registry);
    // toolStep holds cell positions in generateList, not tool types; only the cell at that
    // position is left usable.
    int position = toolStep[size_t(index)];
    for (size_t i = 0; i < tools.size(); i++)
        if (tools[i]) tools[i]->SetToolState(int(i) == position);
    ScrollDrawerTo(position);
    needResist = false;
}

// Highlights every cell of the given type and scrolls to the last of them; without a match all
// cells are disabled and the strip stays where it is.
void UISBTutorial::SetToolHighLight(ToolType type) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry) return;
    auto& tools = registry->generateList;
    RememberToolStates(*registry);
    int last = -1;
    for (size_t i = 0; i < tools.size(); i++) {
        if (!tools[i]) continue;
        bool match = tools[i]->toolType == type;
        tools[i]->SetToolState(match);
        if (match) last = int(i);
    }
    if (last >= 0) ScrollDrawerTo(last);
    needResist = false;
}

void UISBTutorial::CancelToolHighLight() {
    // An empty list means that no highlight is in force, so repeated calls do not touch the cells.
    if (oldToolState.empty()) return;
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
        auto& tools = registry->generateList;
        // The second bound covers cells added since the states were saved; they keep the state
        // they have.
        for (size_t i = 0; i < tools.size() && i < oldToolState.size(); i++)
            if (tools[i]) tools[i]->SetToolState(oldToolState[i]);
    }
    oldToolState.clear();
    needResist = true;
}

void UISBTutorial::OnBtnClick() {
    if (!btnActive) return;
    // On the gesture advice the first click only changes from two fingers to one; the next click
    // hides the advice.
    if (finger && finger->activeSelf()) {
        finger->SetActive(false);
        Show(oneFinger, true);
        return;
    }
    Show(oneFinger, false);
    HideAdvice();
}

void UISBTutorial::PanelUpdate() {
    // Runs each frame because Act enables the camera copy after SlideIn has chosen a place, and
    // the sheet may still be moving.
    KeepClearOfTargets();
    if (showClick) PlaceClickFinger();
    TouchStep();
}

void UISBTutorial::TouchStep() {
    const engine::Input& input = world().input();
    if (input.touchCount() == 0) return;
    // Only the first touch is looked at; further fingers do not dismiss anything.
    const engine::Touch& first = input.GetTouch(0);
    bool began = first.phase == engine::TouchPhase::Began;
    bool ended = engine::Ends(first.phase);
    if (showGesture) {
        // The lift of the first touch moves on to the one-finger picture, and the start of the
        // next touch ends the lesson.
        if (ended && finger && finger->activeSelf()) {
            finger->SetActive(false);
            Show(oneFinger, true);
            Show(backBtn, false);
        } else if (began && oneFinger && oneFinger->activeSelf()) {
            Show(oneFinger, false);
            showGesture = false;
            HideAdvice();
        }
    }
    // Read after the change above, so the lift that brought up the one-finger picture counts as a
    // gesture and does not also hide the advice.
    bool anyGesture = (finger && finger->activeSelf()) || (oneFinger && oneFinger->activeSelf());
    bool continueShown = backBtn && backBtn->activeSelf();
    // The lift that brought this advice (a dressing laid, a cut finished) does not take it away again.
    bool sameLift = shownFrame_ == world().time().frameCount;
    if (!continueShown && !anyGesture && ended && !sameLift) HideAdvice();
}

// The tap hint sits on the first wound, wherever the camera shows it.
void UISBTutorial::PlaceClickFinger() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    UIPlaying* s = Screen();
    // With any of these gone the hint stays where it was last put.
    if (!registry || !s || !clickFinger || !registry->knifeWoundContainer || !registry->mainCamera || !s->uiCamera)
        return;
    engine::Transform& wounds = registry->knifeWoundContainer->transform();
    if (wounds.childCount() == 0) return;
    // Wounds and overlay are seen by different cameras, so the point goes through screen
    // coordinates: out by the main camera, back in by the UI camera, then into local space.
    engine::vec3 screen = registry->mainCamera->WorldToScreenPoint(wounds.GetChild(0)->transform().position());
    engine::vec3 world = s->uiCamera->ScreenToWorldPoint(screen);
    engine::vec3 local = transform().InverseTransformPoint(world);
    // The arrow points up with its tip at its top edge: its tip, not its middle, goes on the wound.
    clickFinger->transform().SetLocalPosition({local.x, local.y - TapHintTip, 0});
}

void UISBTutorial::ShowClickFinger() {
    UIPlaying* s = Screen();
    if (!s || !s->needAdvice) return;
    Show(clickFinger, true);
    // From now on PanelUpdate places the finger every frame, so it follows when the camera moves.
    showClick = true;
}

void UISBTutorial::HideClickFinger() {
    Show(clickFinger, false);
    showClick = false;
}

// Both points are given in screen coordinates. The gesture glides from the first to the second in
// one second and repeats until HideRingGesture.
void UISBTutorial::ShowRingGesture(engine::vec3 ringScreenPos, engine::vec3 tuopanScreenPos) {
    UIPlaying* s = Screen();
    if (!ringGesture || !s || !s->uiCamera) return;
    auto toLocal = [&](engine::vec3 p) {
        return transform().InverseTransformPoint(s->uiCamera->ScreenToWorldPoint(p));
    };
    ringGesture->gameObject().SetActive(true);
    ringGesture->from = toLocal(ringScreenPos);
    ringGesture->to = toLocal(tuopanScreenPos);
    ringGesture->duration = 1;
    ringGesture->style = engine::TweenStyle::Loop;
    // Restarts from the new ends, even if the gesture was already looping between others.
    ringGesture->ResetToBeginning();
    ringGesture->PlayForward();
}

void UISBTutorial::HideRingGesture() {
    if (ringGesture) ringGesture->gameObject().SetActive(false);
}
