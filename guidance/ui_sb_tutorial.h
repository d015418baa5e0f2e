// The advice overlay of the guided levels and level 3.
//
// A nurse slides in with a text box; the screen under them is covered by a tap-anywhere continue button, and one
// advised control stays usable: a red frame marks an area, one of four copies of the screen's buttons (camera,
// case, tool cancel, case-sheet close) takes taps, or one tool of the tool bar is enabled and scrolled into view.
// The texts of a level are shown in order: some chain on taps, the others when the operation reaches their step
// (the instruments, organs, camera and arrival intros call `ShowAdvice`). While an advice shows, the operation
// clock stands. While advice mode is off (`UIPlaying::needAdvice`) nothing shows.
#pragma once

#include <string>
#include <vector>

#include "core/ui_panel_func.h"
#include "platform/scene/math.h"
#include "platform/scene/routine.h"
#include "tools/tool_type.h"

class ButtonBase;
class SelectTool;
class UIPlaying;
namespace engine {
class Label;
class Sprite;
class TweenPosition;
class Widget;
class WidgetCollider;
}  // namespace engine

class UISBTutorial : public UIPanelFunc {
public:
    enum class ButtonType { Cam, Case, Cancel, ProfileCross };
    static constexpr float Duration = 0.3f;
    static constexpr float TwoFingerDelay = 0.5f;  // touches count this long after the zoom hint shows

    static inline engine::Handle<UISBTutorial> Instance;

    // The texts of a level's advice, in order; empty on the levels without any.
    static const std::vector<std::string>& TextsOf(int level);
    // The tool-list positions that a level's tool highlights 0, 1, ... enable.
    static const std::vector<int>& ToolStepsOf(int level);
    // The overlay, when this level has one, shows advice `index` from the bottom (the next one unless `force`).
    static void Advise(int index, bool force = true);

    void Bind(engine::Fields& fields) override;
    void PanelAwake() override;
    void PanelUpdate() override;
    void Init();
    // Shows advice `index` when `force`, else the next one; `height` lifts it on the 480 x 800 screen.
    void ShowAdvice(int height, bool fromBottom, int index, bool force);
    void HideAdvice();
    void SetToolHighLight(int index);
    void SetToolHighLight(ToolType type);
    void CancelToolHighLight();
    void ShowRedArea(engine::vec3 pos, int width, int height);
    void EnableBtn(ButtonType type);
    void ShowClickFinger();
    void HideClickFinger();
    void ShowRingGesture(engine::vec3 ringScreenPos, engine::vec3 tuopanScreenPos);
    void HideRingGesture();
    void OnBtnClick();
    bool IsShown() const { return isShown; }
    int CurIndex() const { return curIndex; }
    bool BtnActive() const { return btnActive; }

    std::vector<std::string> curLabelList;
    std::vector<int> toolStep;
    int curIndex = 0;
    bool btnActive = false, isShown = false, showClick = false, showGesture = false, needResist = true;
    bool canShowTwoFinger = false;
    std::vector<bool> oldToolState;
    float duration = Duration;

    engine::Handle<engine::Object> backBtn, finger, oneFinger, clickFinger, shopBtn;
    engine::Handle<engine::Sprite> nurse, labelBack, redArea, backSprite;
    engine::Handle<engine::Label> label;
    engine::Handle<engine::TweenPosition> nurseTweenPos, labelTweenPos, ringGesture;
    engine::Handle<engine::WidgetCollider> camBoxCollider, caseBoxCollider, cancelBoxCollider, profileBoxClollider;

private:
    void FindWidgets();
    engine::Object* Target(ButtonType type) const;
    engine::Object* SheetPart(const char* name) const;
    void FrameOn(engine::Object* target, engine::vec3 designPos, int width, int height);
    void WireCopies();
    void SwitchCopiesOff();
    void SlideIn(int height, bool fromBottom);
    std::vector<engine::vec4> KeptClear() const;
    float ClearOfTargets(float foot, int boxHeight, int boxWidth) const;
    void KeepClearOfTargets();
    engine::vec4 SheetRect(const engine::Widget& widget, engine::Object& sheet) const;
    void Act(int level, int index);
    void ActLevel0(int index);
    void ActLevel1(int index);
    void HighlightOnly(int toolIndex);
    void RememberToolStates(const SelectTool& registry);
    void ScrollDrawerTo(int cell);
    void ShowCameraFrame();
    void ShowCaseHighlight();
    void ShowTwoFinger();
    bool Chains() const;
    void TouchStep();
    void PlaceClickFinger();
    UIPlaying* Screen() const;
    engine::Routine ActivateButtonLater();
    engine::Routine ChainNext();
    engine::Routine CountTouchesLater();
    bool chainedFromLeft_ = false;
    float baseFoot_ = 0;  // where the advice showing now stands without the sheet
    int boxHeight_ = 0, boxWidth_ = 0;
    int64_t shownFrame_ = -1;
};
