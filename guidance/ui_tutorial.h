// The tutorial overlay: a dark layer over every screen with a full-screen continue button, the nurse sliding in
// from the left with her text box, finger hints, and real buttons of other screens lifted above the dark layer so
// that only they can be used.
//
// It is one state machine: `curTutorialStep`. The overlay's own buttons move it here (tutorial_steps.cpp); the
// menus, the operation screen, the camera, the instruments and the body report the events that end a step with
// `UITutorial::Finish(step)`, which does nothing while no overlay is open or the step is another one. A step lives
// as long as the overlay: closing it or changing scene ends every tutorial. The screen registry opens it on demand
// at depth 100, apart from its stack.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ui_manager.h"
#include "core/ui_panel_func.h"
#include "menus/menu_seams.h"
#include "platform/scene/routine.h"
#include "platform/ui/tween.h"

class ButtonBase;
class UIPlaying;
class UIPlayingArrow;
namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

class UITutorial : public UIPanelFunc, public TutorialOverlay, public TutorialHints {
public:
    enum TutorialStep {
        None = 0,
        Welcome = 1,
        ShowSelect,
        SelectLevel,
        CutBegin,
        OpenBoxTweezers,
        CameraMov,
        SelectTweezers,
        SelectSyrine,
        SelectKnife,
        SelectRetractor,
        DragWound,
        GetInFinish,
        OpenBoxHammer,
        SelectHammer,
        SelectLazer,
        SelectSpray,
        SelectHeart,
        SelectNeedle,
        SelectBandage,
        RemoveHammer,
        RemoveBone,
        RemoveBoneLabel,
        CutHeart,
        SurtureFinish,
        SignName,
        CTBegin,
        PushBed,
        CTStart,
        CTRule,
        CTResult,
        CTAnylasis,
        ChuChanStart,
        ChuChanFinish,
        SelectChuChan,
        ChuChanRule,
        ChuChanFail,
        AdrenalineStart,
        SelectAdrenaline,
        AdrenalineEnd,
        AdrenalExise,
        ClickBagBtn,
        ClickEquip,
        SuperStypicStart,
        SuperStypicSelect,
        SuperStypicEnd,
        ExpertStart,
        ExpertEnd,
        BloodBagStart,
        BloodBagEnd,
        Null
    };
    enum class LabelTextType {
        Welcom = 1,
        StartButton,
        CTBegin,
        CTStart,
        CTRule,
        CTResult,
        CTResultAnalysis,
        HpBar,
        CameraMov,
        SelectBox,
        SelectInvasive,
        SelectKnife,
        OpenCut,
        GetIn,
        FinishGetIn,
        SelectHammer,
        RemoveHammer,
        RemoveBones,
        CutHeart,
        StopBleeding,
        ChooseHeart,
        GetOut,
        Suture,
        DressWound,
        Finish,
        CTFail,
        ChuChanStart,
        ChuChanRule,
        ChuChanFinish,
        ChuChanFail,
        AdrenalineStart,
        AdrenalineEnd,
        AdrenalExise,
        SuperStypic,
        Expert
    };
    enum class DisplayBtnType {
        SelectLevelBtn = 0,
        TutorialLevel_1,
        HealthSlider,
        ToolBox,
        ToolBoxArrow,
        TweezerBar,
        KnifeBar,
        ToolUsedBtn,
        CamMovBtn,
        ToolCancelBtn,
        CaseBtn,
        Case,
        CTGame,
        CTResult,
        BagBtn,
        EquipBtn,
        AED,
        Adrenaline,
        SuperStypic,
        Expert,
        BloodBag
    };
    enum class GestureType { Click = 0, RightDrag, Null };
    struct DisplayBtn {
        engine::Handle<engine::Object> btnGo;
        DisplayBtnType type;
        engine::vec3 oriLocalPos;
        engine::Handle<engine::Object> oriParent;
        int oriPanelDepth = NoPanel;  // a button with a panel of its own is raised above the overlay's
        bool raised = false;          // its widgets draw above the nurse while it is lifted
        // The depth that each raised widget took, so that giving back lowers only those that nothing has set anew
        // meanwhile (a shop tab chosen by its own tap comes to the front at a depth of its own).
        std::vector<std::pair<engine::Handle<engine::Widget>, int>> raisedDepths;
    };
    // Lifted widgets draw this much higher: over the nurse and her box, under the finger hints.
    static constexpr int LiftedDepth = 36;
    static constexpr int NoPanel = -1000;

    static constexpr engine::vec3 nursePos{-162, -270, 0};
    static constexpr engine::vec3 NurseHidePos{-316, -270, 0};
    static constexpr float ShowNurseDuration = 0.2f;
    static constexpr float BoxSlideWait = 0.1f, BoxSlideTime = 0.2f, SwapSettleTime = 0.4f;
    static constexpr engine::vec3 BoxHidePos{27, -400, 0};
    static constexpr float HeartFlashTime = 0.2f, HeartFlashAlpha = 0.5f;
    static constexpr float SpreadStart = 26;  // the spreading fingers start this far either side of the point

    static inline engine::Handle<UITutorial> Instance;

    // The event that ends `step` happened; nothing without an overlay or in another step.
    static void Finish(TutorialStep step);
    // The operation camera has finished a dive (inside) or the way back out.
    static void CameraArrived(bool inside);
    // The CT training: the bed's marker has entered the box; the bed is in the scanner, the scan failed or not.
    static void CTBedEntered();
    static void CTScanEnded(bool failed);
    // The defibrillator's shock in its tutorial hit the zone or missed it.
    static void ShockResult(bool hit);
    // The drawer points at the instrument that the training step wants (drawer_hints.cpp): each frame a new step
    // shows the drag hint on the handle; a slide's end lets only that cell be taken and taps at it.
    static void DrawerStepCheck(UIPlayingArrow& drawer);
    static void OnDrawerSlideEnd(UIPlayingArrow& drawer);
    // A press on the drawer's handle: on the training operations it sends the nurse and the hints away.
    static void OnDrawerPressed();
    // Scrolls the drawer's strip until `cell` shows whole, by `atLeast` in any case.
    static void ScrollStripTo(int cell, float atLeast);
    static int StepNow() { return Instance ? Instance->curTutorialStep : None; }

    void Bind(engine::Fields& fields) override;
    void PanelAwake() override;
    void PanelStart() override;
    void InitAllButton() override;
    void PanelUpdate() override;

    // --- What the registry and the menus ask.
    bool ContinueButtonShown() const override;
    int CurrentStep() const override { return curTutorialStep; }
    void SetDisplayBtn(int button, engine::Object& obj) override;
    void ShowHighLightBtn(int button, int gesture) override;
    void ShowHighLightBtn(DisplayBtnType button, GestureType gesture) { ShowHighLightBtn(int(button), int(gesture)); }
    void SetDisplayBtn(DisplayBtnType button, engine::Object& obj) { SetDisplayBtn(int(button), obj); }
    void HideBackBtn() override { ShowBackBtn(false); }
    void HideNurseLabel() override;
    void SetClickGesture(engine::Object& target) override { SetClickGesture(engine::vec3(0), &target); }
    void ShowWelcom() override;
    using TutorialHints::SetDisplayBtn;
    void SetStep(int step) override { curTutorialStep = TutorialStep(step); }
    void ShowEquipToolTutorial() override;

    // --- Nurse and text.
    void ShowNurseLabel(LabelTextType type);
    void ChangeLabel(LabelTextType type);
    void SetTutorialLabel(LabelTextType type);
    const std::string& Text(LabelTextType type) const { return tutorialLabelText[size_t(type) - 1]; }

    // --- Lifted buttons.
    void GiveBtnBack(DisplayBtnType type);
    void GiveAllBtnBack() override;
    void ShowBackBtn(bool shown);

    // --- Finger hints; each hides the one before.
    void HideGesture();
    void SetClickGesture(engine::vec3 pos, engine::Object* go);
    void SetRightDragGesture(engine::vec3 pos, engine::vec3 dir, engine::Object* go, float dis);
    void SetLeftAndRightGesture(engine::vec3 pos, engine::vec3 dir, engine::Object* go, float dis);
    // Two fingers moving apart along `dir` from `pos`, each from 26 out to `dis`.
    void SetLeftAndRightDragGesture(engine::vec3 pos, engine::vec3 dir, float dis);
    void SetMovStraightGesture(engine::vec3 screenStart, engine::vec3 screenEnd, engine::TweenStyle style);
    // A finger circling over a point of the screen (pixels), round and round; the colour is the art's own.
    void SetMovAroundGesture(engine::vec3 screen);
    void SetMovAroundGesture(engine::vec3 screen, engine::Color) { SetMovAroundGesture(screen); }
    // A point of the screen in pixels, in the overlay's own space.
    engine::vec3 ScreenToLocal(engine::vec3 screen) const;

    // --- Continue button and lifted buttons' listeners.
    void OnBackBtnClick();
    void OnBackBtnPress();
    void OnOtherBtnClick(engine::Object& btn);
    void OnOtherBtnPressed(engine::Object& btn);
    void OnOtherBtnDrag(engine::Object& btn, engine::vec2 delta);

    // --- Entries (tutorial_steps.cpp).
    void ShowEx1Begin();
    void ShowEx2Begin();
    void ShowEx3Begin();
    void StartCTTraining(UIPlaying& screen);  // ct_tutorial.cpp
    void ShowChuChanTutorial();
    void ShowBloodBagTutorial();
    void ShowAdrenalineTutorial();
    void ShowSuperStypicTutorial();
    void OnBloodBagTutorialEnd();
    void ShowExpertTutorial();  // expert_tutorial.cpp
    // The CT film's heart, registered as `CTResult`, flashes while the nurse reads the film.
    void SetHeartFlash();
    void ThrowBone();
    engine::Routine DrawTutorialWound();  // training_wound.cpp
    // The training operations register their buttons and start; an aid whose threshold passed starts its own.
    static void StartTraining();
    static void StartAidTutorial(int aid);
    // Level 4 introduces the expert the first time it is played; the expert's first use ends the lesson.
    static void StartExpertTutorial();
    static void ExpertBegan();
    // Level 5's first dive with the gland on screen: some organs come out by hand; a finger drags from the gland
    // (screen pixels) towards `screenTo`. Another tutorial at work keeps the overlay, and the lesson waits.
    static void StartAdrenalExise(engine::vec3 screenFrom, engine::vec3 screenTo);
    void ShowAdrenalExiseTutorial();  // adrenal_tutorial.cpp
    // Hooks the overlay's entries to the operation screen that has just started.
    static void Attach(UIPlaying& screen);

    TutorialStep curTutorialStep = None;
    engine::Handle<engine::Label> tutorialText;
    engine::Handle<engine::Sprite> textBack;
    engine::Handle<engine::TweenPosition> textTweenPos, nurseTweenPos;
    engine::Handle<engine::Object> backBtn, clickGesture, rightDragGesture, leftDragGesture, rightAndLeftGesture,
        movStraightGesture;
    engine::Handle<engine::Object> movAroundGesture;  // loops its clip; shown and placed through its parent
    std::array<std::string, 35> tutorialLabelText;
    std::vector<DisplayBtn> displayBtnList;
    engine::Handle<engine::Object> bagBtnGo;
    bool isLabelMoving = false, backBtnResponse = true, changeLabel = false;
    LabelTextType curLabelType = LabelTextType::Welcom;
    engine::vec3 oriCamPos{0}, oriCamEuler{0};
    bool oriCamPosState = false;
    bool hasTriedCtGame = false;

private:
    void Step(TutorialStep step);        // the per-step effect of the event that ended it
    void StepOnward(TutorialStep step);  // the same for the steps from the hammer on
    void OnBackBtnStep();
    void OnCTBackBtnStep();
    void OnExpertStartTap();   // expert_tutorial.cpp
    void OnAdrenalExiseTap();  // adrenal_tutorial.cpp
    engine::Routine CloseAfterFrame();
    void AfterSwap();  // the follow-up of steps whose text swap has settled
    void BeginAidTutorial();
    // `tookOver`: the tutorial had disabled the camera button and its instrument is to be put away.
    void EndAidTutorial(bool tookOver);
    void SaveCamera();
    void RestoreCamera();
    engine::Routine SlideNurse(bool in, int ticket);
    int nurseSlides_ = 0;  // the slides asked for so far; only the latest acts
    bool latestSlideIn_ = false;
    engine::Routine SlideBoxIn();
    engine::Routine SlideBoxOut();
    engine::vec3 BoxHidden() const;
    float FootY() const;
    engine::vec3 AtFoot(engine::vec3 p) const;
    engine::Routine After(float seconds, std::function<void()> then);
    engine::vec3 OverlayLocal(const engine::Object& go) const;
    engine::vec3 ToHint(const engine::Object& hint, engine::vec3 overlayPoint) const;
    int BoxHeight() const;
    void ListenTo(engine::Object& btn, GestureType gesture);
    static void RaiseWidgets(DisplayBtn& entry);
    static void LowerWidgets(DisplayBtn& entry);
    void PlaceClickGesture();
    engine::vec3 clickPos_{0};
    engine::Handle<engine::Object> clickTarget_;  // the tap hint's button, when it points at one
    bool boxAtFoot_ = false;                      // the overlay's first update after its layout has run
    bool aidStarted_ = false;                     // the instruments' states were saved by the running aid tutorial
    int WantedCell() const;
    int oldDrawerStep_ = None;
    engine::vec3 lastBonePoint_{0};
    bool boneTouch_ = false;
};
