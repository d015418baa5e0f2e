// The tutorials' steps: what each entry shows, what the continue button and the lifted buttons do in each step,
// and what follows the events that the rest of the game reports with `UITutorial::Finish`.
#include "camera/operation_cam_mov.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "guidance/ui_tutorial.h"
#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "operation/ui_playing_arrow.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

namespace {

using Text = UITutorial::LabelTextType;
using Btn = UITutorial::DisplayBtnType;
using Gesture = UITutorial::GestureType;

// May be null, for instance once the operation screen is gone, so users of it check first. `Data`
// below must exist.
UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }
DataManager& Data() { return *DataManager::Instance; }
constexpr int kCTTraining = -2;  // the CT room's training, which only the playtest's level choice starts

void CloseOverlay() {
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->DisableUIPanel(UIPanelType::Tutorial);
}

void SetCollider(engine::Handle<engine::WidgetCollider>& collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

// Does nothing for an empty handle or an object without a collider, so callers need no checks of
// their own. The object itself stays active; just its collider is switched.
void SetObjectCollider(engine::Handle<engine::Object>& go, bool enabled) {
    if (!go) return;
    if (auto collider = go->GetComponent<engine::WidgetCollider>()) collider->SetEnabled(enabled);
}

// The strip scrolls down to the needle and the gauze, the last cell that the training asks for.
constexpr float kStripScroll = 180;
constexpr int kGauzeCell = 5;

// The object that carries the camera movement, whose pose `SaveCamera` and `RestoreCamera` handle;
// null while there is none.
engine::Object* Rig() {
    OperationCamMov* cam = OperationCamMov::Current();
    return cam ? &cam->gameObject() : nullptr;
}

}  // namespace

// --- Entries.

void UITutorial::ShowWelcom() {
    HideGesture();
    SetDepth(UIManager::TutorialDepth);
    ShowBackBtn(true);
    ShowNurseLabel(Text::Welcom);
    Platform::Flurry_TutorialStep("Welcome");
}

// Both starters are called without a test because they check the level themselves and return when
// it is not theirs. Aid tutorials come later, through the subscription, which is tied to the
// screen.
void UITutorial::Attach(UIPlaying& screen) {
    screen.OnAidTutorialDue.Subscribe(&screen, [](UIPlaying::AidTutorial aid) { StartAidTutorial(int(aid)); });
    StartTraining();
    StartExpertTutorial();
}

// The operation screen opens the overlay on the training operations with its buttons registered.
void UITutorial::StartTraining() {
    UIPlaying* screen = Screen();
    UIManager* ui = UIManager::Instance.ifAlive();
    int level = Data().curLevelIndex;
    bool ct = level == kCTTraining;
    // `ct` is accepted as a third training level, next to the two that the operation screen names.
    if (!screen || !ui || (level != UIPlaying::TrainingLevelA && level != UIPlaying::TrainingLevelB && !ct)) return;
    ui->EnableUIPanel(UIPanelType::Tutorial);
    // Read after the panel is enabled, because the overlay may not exist before that.
    UITutorial* overlay = Instance.ifAlive();
    if (!overlay) return;
    // The CT training takes its own path, so none of the operation's buttons below are registered
    // for it.
    if (ct) return overlay->StartCTTraining(*screen);
    // Registers a button if the screen has it. This must come before `ShowEx1Begin`, which
    // highlights the health bar by its type.
    auto add = [&](Btn type, engine::Object* go) {
        if (go) overlay->SetDisplayBtn(type, *go);
    };
    add(Btn::HealthSlider, screen->hpSlider.ifAlive());
    add(Btn::ToolBoxArrow, screen->arrowScript ? &screen->arrowScript->gameObject() : nullptr);
    add(Btn::ToolUsedBtn, screen->toolUsedBtn.ifAlive());
    add(Btn::CamMovBtn, screen->camMovBtn.ifAlive());
    add(Btn::ToolCancelBtn, screen->toolCancelBtn.ifAlive());
    add(Btn::CaseBtn, screen->caseBtn.ifAlive());
    add(Btn::Case, screen->profile.ifAlive());
    if (level == UIPlaying::TrainingLevelA) {
        overlay->ShowEx1Begin();
    } else {
        // The second one starts inside: the camera button's next tap is the way out.
        if (OperationCamMov* camera = OperationCamMov::Current()) {
            screen->isIn = true;
            screen->OnMovOutBtnClick.Subscribe(camera, [camera] { camera->CanMoveOut(); });
        }
        overlay->ShowEx2Begin();
    }
    // From here on the training moves the strip itself, through `ScrollStripTo`.
    if (screen->scrollView) screen->scrollView->SetEnabled(false);
}

void UITutorial::ShowEx1Begin() {
    ShowBackBtn(true);
    ShowNurseLabel(Text::HpBar);
    ShowHighLightBtn(Btn::HealthSlider, Gesture::Click);
    // Comes after the highlight on purpose: the bar stays lifted, but the finger that came with it
    // is hidden, since the continue button leads on from here.
    HideGesture();
    curTutorialStep = CutBegin;
    Platform::Flurry_TutorialStep("ShowHPBar");
}

void UITutorial::ShowEx2Begin() {
    ShowBackBtn(true);
    HideGesture();
    ShowNurseLabel(Text::SelectHammer);
    curTutorialStep = OpenBoxHammer;
    // The routine waits some frames before it cuts, so the wound appears while the nurse is
    // already speaking.
    StartRoutine(DrawTutorialWound());
}

// --- The continue button, by step.

void UITutorial::OnBackBtnStep() {
    UIPlaying* screen = Screen();
    // Handles a tap on the continue button according to the current step. Steps that wait for a
    // lifted button or a game event have no case and fall through to the default, which does
    // nothing.
    switch (curTutorialStep) {
        // The step is not advanced here. `AfterSwap` does that once the new text has settled, and
        // until then the button's response is off so that a second tap cannot repeat the change.
        // `CutBegin` works the same way.
        case Welcome:
            backBtnResponse = false;
            ChangeLabel(Text::StartButton);
            Platform::Flurry_TutorialStep("SelectLevelBtn");
            break;
        case CutBegin:
            backBtnResponse = false;
            ChangeLabel(Text::CameraMov);
            GiveBtnBack(Btn::HealthSlider);
            Platform::Flurry_TutorialStep("MoveCamera");
            break;
        case GetInFinish:
            backBtnResponse = true;
            if (screen) screen->OpenResult(UIPanelType::GameWin);
            // Lowers the overlay once the result panel has been opened, so that it no longer lies
            // above it.
            SetDepth(-1);
            break;
        // The timer runs again from here. The next move comes from the game: picking the hammer
        // reports `SelectHammer` to `Step`.
        case OpenBoxHammer:
            if (screen) screen->SingleStartTimer();
            HideNurseLabel();
            curTutorialStep = SelectHammer;
            ShowHighLightBtn(Btn::ToolBoxArrow, Gesture::RightDrag);
            ShowBackBtn(false);
            break;
        case RemoveBoneLabel:
            backBtnResponse = false;
            // `ThrowBone` works in this step alone, so counting the bones starts with this tap, or
            // with a press on the drawer, which `OnDrawerPressed` treats alike.
            curTutorialStep = RemoveBone;
            Platform::Flurry_TutorialStep("Opt_RemoveBone");
            changeLabel = false;
            HideNurseLabel();
            ShowBackBtn(false);
            break;
        case ChuChanStart:
            ShowBackBtn(false);
            // Set before `RefreshAidButtons`, so that the refresh already meets the new state. The
            // adrenaline and super styptic cases keep the same order.
            Data().isShowAEDTutorial = true;
            HideNurseLabel();
            curTutorialStep = SelectChuChan;
            if (screen) screen->RefreshAidButtons();
            break;
        case ChuChanRule:
        // A miss leads back to `ChuChanRule`, the one step in which `ShockResult` listens, so the
        // shock can be tried again as often as needed.
        case ChuChanFail:
            GiveBtnBack(Btn::CTGame);
            HideNurseLabel();
            ShowBackBtn(false);
            curTutorialStep = ChuChanRule;
            break;
        case ChuChanFinish:
            // The first flag says that the lesson is running and would keep `StartAidTutorial`
            // from opening another; the second records that it has been shown.
            Data().isShowAEDTutorial = false;
            Data().SetHasShowChuChanTutorial(true);
            EndAidTutorial(true);
            break;
        case AdrenalineStart:
            Data().isShowAdrenalineTutorial = true;
            if (screen) screen->RefreshAidButtons();
            HideNurseLabel();
            ShowBackBtn(false);
            // The step is set before the button is lifted. `OnOtherBtnClick` answers the tap on
            // it, and the use of the aid is reported to `Step` later.
            curTutorialStep = SelectAdrenaline;
            ShowHighLightBtn(Btn::Adrenaline, Gesture::Click);
            break;
        case AdrenalineEnd:
            Data().isShowAdrenalineTutorial = false;
            Data().SetHasShowAdrenalineTutorial(true);
            EndAidTutorial(true);
            break;
        // The CT steps share this button but are handled in a method of their own.
        case CTBegin:
        case CTStart:
        case CTRule:
        case CTResult:
        case CTAnylasis: return OnCTBackBtnStep();
        case ExpertStart: return OnExpertStartTap();
        case AdrenalExise: return OnAdrenalExiseTap();
        case SuperStypicStart:
            Data().isShowSuperStypicTutorial = true;
            if (screen) screen->RefreshAidButtons();
            HideNurseLabel();
            ShowBackBtn(false);
            curTutorialStep = SuperStypicSelect;
            ShowHighLightBtn(Btn::SuperStypic, Gesture::Click);
            break;
        default: break;
    }
}

// The follow-up once a swapped text has settled.
void UITutorial::AfterSwap() {
    if (curTutorialStep == Welcome) {
        // The tap on this button is taken up by `OnOtherBtnClick`, which expects `ShowSelect`.
        ShowHighLightBtn(Btn::SelectLevelBtn, Gesture::Click);
        curTutorialStep = ShowSelect;
    } else if (curTutorialStep == CutBegin) {
        ShowHighLightBtn(Btn::ToolUsedBtn, Gesture::Null);
        // The player is about to drag the camera for practice. `OnOtherBtnPressed` puts this pose
        // back when the tool box is opened.
        SaveCamera();
        if (UIPlaying* screen = Screen(); screen && screen->toolUsedBtn) {
            auto& listener = engine::EventListener::Get(*screen->toolUsedBtn);
            auto target = screen->toolUsedBtn;
            // The handler must know its own subscription id, which exists only after `Subscribe`
            // returns. The shared pointer lets the lambda hold a place that is filled in
            // afterwards.
            auto id = std::make_shared<int>();
            *id = listener.onDrag.Subscribe(this, [this, target, id](engine::vec2 delta) {
                // Compares the squared length, so a drag counts from just over 3.16 units: (3, 1)
                // gives 10 and is ignored, (3, 2) gives 13 and passes.
                if (curTutorialStep != CameraMov || glm::dot(delta, delta) <= 10) return;
                if (target) engine::EventListener::Get(*target).onDrag.Unsubscribe(*id);
                OnOtherBtnDrag(*target, delta);
            });
        }
        curTutorialStep = CameraMov;
        SetLeftAndRightGesture({0, -100, 0}, {1, 1, 0}, nullptr, 100);
    } else if (curTutorialStep == OpenBoxTweezers) {
        ShowHighLightBtn(Btn::ToolBoxArrow, Gesture::RightDrag);
    }
}

// --- Lifted buttons.

void UITutorial::OnOtherBtnClick(engine::Object& btn) {
    UIPlaying* screen = Screen();
    // The switch moves the lesson on, and the loop below then returns the tapped button to its
    // place. Cases that have already dealt with their buttons return early and skip the loop.
    switch (curTutorialStep) {
        case ShowSelect:
            HideNurseLabel();
            curTutorialStep = SelectLevel;
            Platform::Flurry_TutorialStep("SelectLevel_1");
            break;
        // The step changes before the text does, and the cancel button stops taking taps. Putting
        // the hammer away is left to the last line of this method, after the button has gone back.
        case RemoveHammer:
            HideGesture();
            curTutorialStep = RemoveBoneLabel;
            ChangeLabel(Text::RemoveBones);
            if (screen) SetObjectCollider(screen->toolCancelBtn, false);
            break;
        case SelectAdrenaline:
            ShowBackBtn(false);
            HideGesture();  // the finger pointed at the button, which is now in hand
            break;
        // Ending the tutorial gives back all buttons and closes the overlay, so nothing remains
        // for the loop.
        case BloodBagStart: return OnBloodBagTutorialEnd();
        case ClickBagBtn:
            GiveBtnBack(Btn::BagBtn);
            curTutorialStep = ClickEquip;
            ShowHighLightBtn(Btn::EquipBtn, Gesture::Click);
            // The bag button has been returned above and the equip button has just been lifted for
            // the next tap.
            return;
        case ClickEquip:
            // The shop answers again under its blocker; the overlay stays, deaf and dark no more.
            ShowBackBtn(false);
            HideGesture();
            Data().SetIsFirstBuyShopTool(false);
            if (UIManager* ui = UIManager::Instance.ifAlive()) {
                // Undoes the blocking depth set by `ShowEquipToolTutorial`. One below the shop
                // keeps the shop itself usable: for a shop at depth 5 the blocker goes to 4.
                ui->SetDisableDepth(ui->GetPanelDepth(UIPanelType::Shop) - 1);
            }
            break;
        case SurtureFinish:
            HideNurseLabel();
            ShowBackBtn(false);
            // The finger moves on to the signature, the last thing the training asks for.
            if (screen && screen->signName) SetClickGesture({20, -20, 0}, screen->signName.ifAlive());
            break;
        default: break;
    }
    // `GiveBtnBack` is expected to take the entry out of the list, which brings the next one to
    // the same index; hence `i` moves on only when nothing matched. If the entry stayed, the loop
    // would not end.
    for (size_t i = 0; i < displayBtnList.size();) {
        if (displayBtnList[i].btnGo.ifAlive() == &btn) {
            GiveBtnBack(displayBtnList[i].type);
        } else {
            i++;
        }
    }
    // A tap during `RemoveHammer` arrives here with the step already at `RemoveBoneLabel`, and now
    // the tool is really put away.
    if (curTutorialStep == RemoveBoneLabel && screen) screen->OnToolCancelBtnClick();
}

void UITutorial::OnOtherBtnPressed(engine::Object&) {
    // Pressing the tool box ends the camera practice: the timer runs again and the saved pose
    // returns, so the operation starts from the same view however far the player dragged.
    if (curTutorialStep != OpenBoxTweezers) return;
    if (UIPlaying* screen = Screen()) screen->SingleStartTimer();
    RestoreCamera();
    ShowBackBtn(false);
    curTutorialStep = SelectTweezers;
}

void UITutorial::OnOtherBtnDrag(engine::Object&, engine::vec2) {
    // A drag after the first accepted one is ignored, because the step has moved on by then.
    if (curTutorialStep != CameraMov) return;
    HideGesture();
    ChangeLabel(Text::SelectBox);
    GiveBtnBack(Btn::ToolUsedBtn);
    ShowHighLightBtn(Btn::ToolBoxArrow, Gesture::RightDrag);
    if (OperationCamMov* cam = OperationCamMov::Current()) {
        // The practice is over, so one- and two-finger camera movement is locked and later drags
        // no longer turn the view.
        cam->LockFinger();
        cam->LockTwoFinger();
    }
    if (UIPlaying* screen = Screen()) screen->CanToolUsed = false;
    // `AfterSwap` reads this step when the new text has settled, and then points at the tool box
    // arrow again.
    curTutorialStep = OpenBoxTweezers;
}

// --- Events reported by the rest of the game.

void UITutorial::Step(TutorialStep step) {
    UIPlaying* screen = Screen();
    // `step` names what has just been completed, while `curTutorialStep` receives what is awaited
    // next. The two are not compared here, so reporting an event at the wrong time would move the
    // lesson.
    switch (step) {
        case SelectTweezers:
            ShowNurseLabel(Text::SelectInvasive);
            curTutorialStep = SelectSyrine;
            break;
        case SelectSyrine:
            ShowNurseLabel(Text::SelectKnife);
            curTutorialStep = SelectKnife;
            break;
        case SelectKnife:
            ShowNurseLabel(Text::OpenCut);
            curTutorialStep = SelectRetractor;
            break;
        // The step is deliberately not advanced: `CameraArrived` recognizes the dive by
        // `curTutorialStep` still being `SelectRetractor`.
        case SelectRetractor:
            if (screen) SetCollider(screen->arrowBoxCollider, false);
            ShowHighLightBtn(Btn::CamMovBtn, Gesture::Click);
            ShowNurseLabel(Text::GetIn);
            break;
        default: break;
    }
    // The two switches share no handled step, so one event is acted on in one of them at most.
    StepOnward(step);
}

void UITutorial::StepOnward(TutorialStep step) {
    UIPlaying* screen = Screen();
    switch (step) {
        case SelectHammer:
            if (screen) {
                screen->SetCompletePercentLabel(100);
                // The cancel button must take taps again, because the next step waits for one on
                // it.
                SetObjectCollider(screen->toolCancelBtn, true);
            }
            curTutorialStep = RemoveHammer;
            ShowNurseLabel(Text::RemoveHammer);
            GiveBtnBack(Btn::ToolBoxArrow);
            ShowHighLightBtn(Btn::ToolCancelBtn, Gesture::Click);
            break;
        case RemoveBone:
            // Leaving `RemoveBone` also stops `ThrowBone`, which called this and would otherwise
            // report the same event again next frame.
            curTutorialStep = SelectLazer;
            ShowNurseLabel(Text::CutHeart);
            if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
                if (registry->tutorialBone) registry->tutorialBone->SetActive(false);
                // Hides the bones that are left, since the lesson moves on while up to two may
                // still be in view.
                if (registry->throwContainer) registry->throwContainer->SetActive(false);
            }
            break;
        case SelectLazer:
            ShowNurseLabel(Text::StopBleeding);
            curTutorialStep = SelectSpray;
            break;
        case SelectSpray:
            ShowNurseLabel(Text::ChooseHeart);
            curTutorialStep = SelectHeart;
            break;
        // As with the retractor, the step stays as it is, here so that `CameraArrived` can
        // recognize the way out after the new heart.
        case SelectHeart:
            HideGesture();
            if (screen) screen->EnableCamMovBtn();
            ShowNurseLabel(Text::GetOut);
            ShowHighLightBtn(Btn::CamMovBtn, Gesture::Click);
            break;
        case SelectNeedle:
            ShowNurseLabel(Text::DressWound);
            curTutorialStep = SelectBandage;
            ScrollStripTo(kGauzeCell, kStripScroll);
            break;
        case SelectBandage:
            if (auto* audio = AudioManager::Instance.ifAlive()) audio->PlaySound(AudioManager::AudioType::S_Right);
            HideGesture();
            // The closing text waits for the delay. Until then `curTutorialStep` keeps its value,
            // and the finger is already hidden.
            StartRoutine(After(1, [this] {
                ShowBackBtn(false);
                curTutorialStep = SurtureFinish;
                ShowNurseLabel(Text::Finish);
                ShowHighLightBtn(Btn::CaseBtn, Gesture::Click);
            }));
            break;
        // The pads are in hand. The cancel button is blocked so that they cannot be put away in
        // the middle of the lesson, and the gauge is lifted until the continue tap gives it back.
        case SelectChuChan:
            if (screen) SetObjectCollider(screen->toolCancelBtn, false);
            ShowHighLightBtn(Btn::CTGame, Gesture::Null);
            ShowBackBtn(true);
            HideGesture();
            ShowNurseLabel(Text::ChuChanRule);
            curTutorialStep = ChuChanRule;
            break;
        case SelectAdrenaline:
            // The continue button returns because this step waits for a tap: `OnBackBtnStep` ends
            // the lesson at `AdrenalineEnd`.
            ShowBackBtn(true);
            ShowNurseLabel(Text::AdrenalineEnd);
            curTutorialStep = AdrenalineEnd;
            break;
        case SuperStypicSelect:
            HideGesture();
            ShowBackBtn(false);
            // Cleared before the end, so that no later event or tap finds this lesson's step.
            curTutorialStep = Null;
            EndAidTutorial(false);
            break;
        default: break;
    }
}

// The camera has arrived inside after the training dive, or back out after the new heart went in.
void UITutorial::CameraArrived(bool inside) {
    UITutorial* overlay = Instance.ifAlive();
    if (!overlay) return;
    UIPlaying* screen = Screen();
    // The camera also arrives inside in ordinary play; the step and the level together single out
    // the training dive.
    if (inside && overlay->curTutorialStep == SelectRetractor && Data().curLevelIndex == UIPlaying::TrainingLevelA) {
        if (screen) screen->PauseTimer();
        overlay->backBtnResponse = false;
        overlay->ShowBackBtn(false);
        // The continue button is hidden and deaf during the delay, so a hurried tap cannot open
        // the result before the text has been seen.
        overlay->StartRoutine(overlay->After(2, [overlay] {
            overlay->ShowBackBtn(true);
            overlay->backBtnResponse = true;
        }));
        overlay->GiveBtnBack(Btn::CamMovBtn);
        overlay->HideGesture();
        overlay->ShowNurseLabel(Text::FinishGetIn);
        overlay->curTutorialStep = GetInFinish;
    } else if (!inside && overlay->curTutorialStep == SelectHeart) {
        overlay->GiveBtnBack(Btn::CamMovBtn);
        overlay->ShowBackBtn(false);
        // Brings the needle and the gauze into reach for the two steps that follow.
        ScrollStripTo(kGauzeCell, kStripScroll);
        if (screen && screen->arrowScript) screen->arrowScript->gameObject().SetActive(true);
        if (screen) SetObjectCollider(screen->toolCancelBtn, false);
        overlay->ShowNurseLabel(Text::Suture);
        overlay->curTutorialStep = SelectNeedle;
    }
}

// A shock outside `ChuChanRule` is ignored, so one given in ordinary play or while a text is
// showing leaves the lesson alone. After a result the step changes, and a second shock does not
// count until the player has continued.
void UITutorial::ShockResult(bool hit) {
    UITutorial* overlay = Instance.ifAlive();
    if (!overlay || overlay->curTutorialStep != ChuChanRule) return;
    overlay->ShowBackBtn(true);
    overlay->ShowNurseLabel(hit ? Text::ChuChanFinish : Text::ChuChanFail);
    overlay->curTutorialStep = hit ? ChuChanFinish : ChuChanFail;
}

void UITutorial::OnDrawerPressed() {
    UITutorial* overlay = Instance.ifAlive();
    // Concerns the training levels with a negative index. While the bones are being cleared the
    // drawer leaves the flick hint on the screen.
    if (!overlay || Data().curLevelIndex >= 0 || overlay->curTutorialStep == RemoveBone) return;
    overlay->HideNurseLabel();
    overlay->HideGesture();
    // At `RemoveBoneLabel` the press does the work of the continue tap, so a player who goes
    // straight to the drawer is not held up.
    if (overlay->curTutorialStep != RemoveBoneLabel) return;
    overlay->ShowBackBtn(false);
    overlay->curTutorialStep = RemoveBone;
}

// Broken bones in view while the ribs are cleared; a lifted finger shows where to flick the last one seen.
void UITutorial::ThrowBone() {
    if (curTutorialStep != RemoveBone || Data().curLevelIndex >= 0) return;
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->throwContainer || !registry->mainCamera) return;
    engine::vec2 size = engine::vec2(registry->mainCamera->screenSize());
    // Halves are rounded down to whole pixels: a width of 1135 gives a centre of 567.
    engine::vec2 centre{float(int(size.x) / 2), float(int(size.y) / 2)};
    int inView = 0;
    const engine::Transform& container = registry->throwContainer->transform();
    for (int i = 0; i < container.childCount(); i++) {
        engine::Handle<engine::Object> child = container.GetChild(i);
        if (!child || child->layer() != 28) continue;
        engine::vec3 p = registry->mainCamera->WorldToScreenPoint(child->transform().position());
        // In view means within 1/2.5 of the screen's width from its centre, and higher than 4.2 in
        // the world. On a screen 1000 wide the circle has a radius of 400.
        if (glm::distance(engine::vec2(p), centre) >= size.x / 2.5f || child->transform().position().y <= 4.2f)
            continue;
        inView++;
        // A member, so the hint still has a starting point in a later frame that finds no bone in
        // view.
        lastBonePoint_ = p;
    }
    // The hint appears when the finger is lifted, not in each frame without a touch: `boneTouch_`
    // remembers that a single finger was down and is cleared when the hint is shown.
    int touches = world().input().touchCount();
    if (touches == 1) {
        HideGesture();
        boneTouch_ = true;
    } else if (boneTouch_ && touches == 0) {
        boneTouch_ = false;
        // The finger moves the same distance right and up, a third of the width: 320 on a screen
        // 960 wide.
        float step = float(int(size.x) / 3);
        SetMovStraightGesture(lastBonePoint_, lastBonePoint_ + engine::vec3(step, step, 0), engine::TweenStyle::Loop);
    }
    // Two bones may be left, so the lesson does not hang on one that is hard to reach.
    if (inView <= 2) Step(RemoveBone);
}

// --- Aid tutorials.

void UITutorial::StartAidTutorial(int aid) {
    UIPlaying* screen = Screen();
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!screen || !ui || Data().isShowSBConfirm) return;
    // Not over the case sheet, nor once the screen has stopped answering, nor while another tutorial leads (its
    // overlay is open, or its aid is still at work after the overlay closed).
    const DataManager& data = Data();
    bool sheetOpen = screen->profile && screen->profile->activeSelf();
    bool aidRunning = data.isShowAEDTutorial || data.isShowAdrenalineTutorial || data.isShowBloodBagTutorial ||
                      data.isShowSuperStypicTutorial || data.isShowExpertTutorial;
    // Nothing is recorded on refusal, so the same tutorial can still start the next time it is
    // due.
    if (sheetOpen || !screen->canResponse || aidRunning || ui->tutorialPanel) return;
    ui->EnableUIPanel(UIPanelType::Tutorial);
    UITutorial* overlay = Instance.ifAlive();
    if (!overlay) return;
    using Aid = UIPlaying::AidTutorial;
    auto add = [&](Btn type, engine::Handle<engine::Sprite>& sprite) {
        if (sprite) overlay->SetDisplayBtn(type, sprite->gameObject());
    };
    // The lesson starts even if its button could not be registered above; registration has to come
    // first, since the blood bag lesson highlights its button at once.
    switch (Aid(aid)) {
        case Aid::ChuChan:
            if (screen->bedSpeedSlider) {
                // The slider's parent is lifted, so the whole gauge rises above the dark layer and
                // not just its moving part.
                if (auto gauge = screen->bedSpeedSlider->transform().parent())
                    overlay->SetDisplayBtn(Btn::CTGame, *gauge);
            }
            overlay->ShowChuChanTutorial();
            break;
        case Aid::BloodBag:
            add(Btn::BloodBag, screen->bloodBagBtnSprite);
            overlay->ShowBloodBagTutorial();
            break;
        case Aid::Adrenaline:
            add(Btn::Adrenaline, screen->adrenalineBtnSprite);
            overlay->ShowAdrenalineTutorial();
            break;
        case Aid::SuperStypic:
            add(Btn::SuperStypic, screen->superStypicBtnSprite);
            overlay->ShowSuperStypicTutorial();
            break;
    }
}

// The instruments' usable states are saved once, by the tutorial that starts; its end gives them back.
void UITutorial::BeginAidTutorial() {
    UIPlaying* screen = Screen();
    SaveCamera();
    if (screen) {
        // The tool in hand is put away before the enabled states are recorded below.
        screen->OnToolCancelBtnClick();
        screen->HideBanner();
        screen->SinglePauseBleeding();
        if (screen->arrowScript) screen->arrowScript->HideToolAuto();
        SetObjectCollider(screen->shopBtn, false);
    }
    ShowBackBtn(true);
    HideGesture();
    if (!aidStarted_) {
        aidStarted_ = true;
        if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
            for (auto& tool : registry->generateList) {
                // `EndAidTutorial` hands this value back to `SetToolState`, so whatever the lesson
                // enables or disables in between is undone.
                if (tool) tool->oldEnableState = tool->IsEnabled();
            }
        }
    }
}

// The counterpart of `BeginAidTutorial`. `tookOver` is true for the lessons that disabled the
// camera button at their start, and it also puts the aid's tool away; the blood bag and the super
// styptic pass false.
void UITutorial::EndAidTutorial(bool tookOver) {
    UIPlaying* screen = Screen();
    HideNurseLabel();
    ShowBackBtn(false);
    // Lifted buttons hang under the overlay, so they must return to the screen before the overlay
    // closes, or they would vanish with it.
    GiveAllBtnBack();
    HideGesture();
    if (screen) {
        screen->SingleStartBleeding();
        screen->SingleStartTimer();
        if (tookOver) screen->OnToolCancelBtnClick();
        SetObjectCollider(screen->toolCancelBtn, true);
        SetObjectCollider(screen->shopBtn, true);
        SetCollider(screen->arrowBoxCollider, true);
        // Lit again only where it leads: inside, or outside once the retractor has opened the way in. Outside a
        // closed chest a lit button would do nothing at a tap.
        if (tookOver && (oriCamPosState || screen->OnMovInBtnClick.hasSubscribers())) screen->EnableCamMovBtn();
        if (screen->scrollView) screen->scrollView->SetEnabled(true);
    }
    // Without a recorded start the old states hold nothing to go back to, so the tools are left as
    // they are.
    if (aidStarted_) {
        if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
            for (auto& tool : registry->generateList) {
                if (tool) tool->SetToolState(tool->oldEnableState);
            }
        }
    }
    RestoreCamera();
    CloseOverlay();
}

// The running flag is not set yet; the first continue tap sets it when it hands over to
// `SelectChuChan`.
void UITutorial::ShowChuChanTutorial() {
    BeginAidTutorial();
    if (UIPlaying* screen = Screen()) screen->DisableCamMovBtn();
    ShowNurseLabel(Text::ChuChanStart);
    curTutorialStep = ChuChanStart;
}

// Has no introduction by the nurse: the bag button is lifted at once, and the tap on it ends the
// lesson through `OnOtherBtnClick`.
void UITutorial::ShowBloodBagTutorial() {
    BeginAidTutorial();
    Data().isShowBloodBagTutorial = true;
    ShowHighLightBtn(Btn::BloodBag, Gesture::Click);
    if (UIPlaying* screen = Screen()) screen->RefreshAidButtons();
    curTutorialStep = BloodBagStart;
}

// The flag is set here already, and the continue tap sets it once more before it refreshes the aid
// buttons.
void UITutorial::ShowAdrenalineTutorial() {
    BeginAidTutorial();
    if (UIPlaying* screen = Screen()) screen->DisableCamMovBtn();
    Data().isShowAdrenalineTutorial = true;
    ShowNurseLabel(Text::AdrenalineStart);
    curTutorialStep = AdrenalineStart;
}

// The camera button stays as it was, which is why this lesson can end with `tookOver` false.
void UITutorial::ShowSuperStypicTutorial() {
    BeginAidTutorial();
    Data().isShowSuperStypicTutorial = true;
    ShowNurseLabel(Text::SuperStypic);
    curTutorialStep = SuperStypicStart;
}

// The blood bag's tap ends its tutorial: its buttons go back and the overlay closes, so that later taps and
// shocks meet no leftover step.
void UITutorial::OnBloodBagTutorialEnd() {
    // Recorded before the end, while the overlay is still open.
    Data().SetHasShowBloodBagTutorial(true);
    EndAidTutorial(false);
}

// After the first purchase of a consumable: the bag tab, then the equip button of its first cell.
void UITutorial::ShowEquipToolTutorial() {
    // One below the usual tutorial depth. `ClickEquip` in `OnOtherBtnClick` later restores the
    // blocker that the last line here turns off.
    SetDepth(UIManager::TutorialDepth - 1);
    for (const DisplayBtn& entry : displayBtnList) {
        if (entry.type == Btn::BagBtn) bagBtnGo = entry.btnGo;
    }
    ShowHighLightBtn(Btn::BagBtn, Gesture::Click);
    curTutorialStep = ClickBagBtn;
    ShowBackBtn(true);
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->SetDisableDepth(UIManager::NoDisablePanelDepth);
}

// --- The camera's pose around a tutorial.

void UITutorial::SaveCamera() {
    if (engine::Object* rig = Rig()) {
        oriCamPos = rig->transform().position();
        oriCamEuler = rig->transform().eulerAngles();
    }
    // Recorded even without a camera object, because `EndAidTutorial` uses it to decide whether
    // the camera button is lit again.
    oriCamPosState = OperationCamMov::IsIn();
}

void UITutorial::RestoreCamera() {
    // Relies on an earlier `SaveCamera`. A rig that exists also means that `Current()` is not
    // null, so the last line can use it directly.
    engine::Object* rig = Rig();
    if (!rig) return;
    rig->transform().SetPosition(oriCamPos);
    rig->transform().SetEulerAngles(oriCamEuler);
    // Restored together with the pose; otherwise the camera could stand outside while the game
    // takes it to be inside.
    OperationCamMov::Current()->isIn = oriCamPosState;
}
