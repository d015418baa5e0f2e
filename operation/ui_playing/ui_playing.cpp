// The operation screen's life: its fields, its start, its frame step and its end.
#include "operation/ui_playing/ui_playing.h"

#include "body/bad_organ.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "operation/select_tool.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"

// Runs the operation screen from waking to being disabled, handing the detailed work to methods
// that share this one object's fields. Starting clears the last operation's flags, finds the
// cameras and scene parts, fills the vitals, wires the buttons and only then starts the tool bar
// and the overlays. After that a frame step drives vitals, models, clock and counters, gated by
// canTimerWork and canResponse. Stacked panels switch the tool camera through events, and
// disabling the screen drops its subscriptions to the panel and player data managers.
ENGINE_COMPONENT(UIPlaying);

// The keys are plain strings that repeat the members' spelling, odd ones included, so renaming a
// member does not change its key.
void UIPlaying::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    BindVitals(fields);
    BindClockAndResult(fields);
    BindFeedback(fields);
    BindCaseSheet(fields);
    BindToolBar(fields);
    BindGauge(fields);
    fields("uiCamera", uiCamera);
    fields("toolCamera", toolCamera);
    fields("toolContainer", toolContainer);
    fields("cashNum", cashNum);
    fields("energyNumLabel", energyNumLabel);
    fields("isCashChange", isCashChange);
    fields("isEnergyChange", isEnergyChange);
    fields("cashCeof", cashCeof);
    fields("energyCeof", energyCeof);
    fields("startCash", startCash);
    fields("startEnergy", startEnergy);
    fields("CanToolUsed", CanToolUsed);
    fields("canMovCam", canMovCam);
    fields("needAdvice", needAdvice);
    fields("adviceIndex", adviceIndex);
    fields("toolAdviceList", toolAdviceList);
    fields("needIn", needIn);
    fields("needOut", needOut);
    fields("adviceTweenPos", adviceTweenPos);
    fields("adviceSprite", adviceSprite);
    fields("adviceLabel", adviceLabel);
    fields("nurse", nurse);
    fields("isExpertOperate", isExpertOperate);
    fields("sbTutorial", sbTutorial);
    fields("redArea", redArea);
    fields("caseResArea", caseResArea);
    fields("expertPanel", expertPanel);
}

void UIPlaying::BindVitals(engine::Fields& fields) {
    fields("startHealth", startHealth);
    fields("curHealth", curHealth);
    fields("oldHealthVal", oldHealthVal);
    fields("displayCurHealthCtl", displayCurHealthCtl);
    fields("canDisplayCurHealth", canDisplayCurHealth);
    fields("loseHeathVal", loseHeathVal);
    fields("oldLoseHealthVal", oldLoseHealthVal);
    fields("loseHPCtlFloat", loseHPCtlFloat);
    fields("canDisplayLoseHealth", canDisplayLoseHealth);
    fields("healthSlider", healthSlider);
    fields("healthVal", healthVal);
    fields("loseHealth", loseHealth);
    fields("hpSlider", hpSlider);
}

void UIPlaying::BindClockAndResult(engine::Fields& fields) {
    fields("canTimerWork", canTimerWork);
    fields("b_SinglerTimer", b_SinglerTimer);
    fields("b_SingleBleeding", b_SingleBleeding);
    fields("oldTimerState", oldTimerState);
    fields("milliSecFromStart", milliSecFromStart);
    fields("timeFromStartLabel", timeFromStartLabel);
    fields("handleFail", handleFail);
    fields("hasSendLevelFail", hasSendLevelFail);
    fields("isObserving", isObserving);
    fields("canResponse", canResponse);
    fields("isSettled", isSettled);
    fields("loseHealthTime", loseHealthTime);
    fields("observingLabel", observingLabel);
    fields("observingStr", observingStr);
}

void UIPlaying::BindFeedback(engine::Fields& fields) {
    fields("completePercentGo", completePercentGo);
    fields("completePercetnSprite", completePercetnSprite);
    fields("completePercentLabel", completePercentLabel);
    fields("completePerResetTime", completePerResetTime);
    fields("hookSprite", hookSprite);
    fields("hookTweenScale", hookTweenScale);
    fields("hookTweeenPosition", hookTweeenPosition);
    fields("bleedingTweenPos", bleedingTweenPos);
    fields("bleedingTweenScale", bleedingTweenScale);
    fields("sliderTweenPos", sliderTweenPos);
    fields("sliderTweenScale", sliderTweenScale);
}

// The first screen to wake holds Instance; a later one does not take it over while it is set.
void UIPlaying::PanelAwake() {
    if (!Instance) Instance = this;
    Register(*this, *this);
    curPanelType = UIPanelType::Playing;
}

// The order matters. FindSceneParts must come before anything that uses the cameras, and
// InitAllButton before StartToolBar, because it empties the cell lists and sets lastBtnIndex to
// -1, while StartToolBar starts the routine that fills them two frames later.
void UIPlaying::PanelStart() {
    ResetOperationData();
    FindSceneParts();
    hasSendLevelFail = false;
    FindSignature();
    canTimerWork = true;
    isObserving = false;
    StartVitals();
    InitAllButton();
    StartToolBar();
    DrawStomachTarArea();
    // This has to be set before the PanelUpdate call below, which otherwise returns right after
    // the vitals.
    canResponse = true;
    b_SinglerTimer = b_SingleBleeding = true;
    PrepareTutorial();
    if (observingLabel) observingLabel->gameObject().SetActive(false);
    SubscribePanels();
    Platform::HideFeatureView();
    InitGauge();
    if (AudioManager* audio = AudioManager::Instance.ifAlive()) audio->PlayMusic(AudioManager::AudioType::M_Play);
    if (auto hook = transform().Find("Hook")) hookSprite = hook->GetComponent<engine::Sprite>();
    // Only the sprite is switched off; its object stays active.
    if (hookSprite) hookSprite->SetEnabled(false);
    // Time runs at normal speed from here, whatever scale was in force before.
    world().time().timeScale = 1;
    // One frame step is run by hand, so the vitals, clock and counters have been through a step
    // before the case sheet and advice open.
    PanelUpdate();
    OpenCaseSheetAtStart();
    OpenAdviceOverlay();
    // ShowAfterIntro is the counterpart: it turns the aid buttons on again together with the
    // drawer's arrow and the case button.
    HideAidsUntilIntro();
    GetAdviceList();
}

// These flags live in the player data, which outlives the scene, so without this reset a second
// operation would begin with the first one's values, such as a used AED.
void UIPlaying::ResetOperationData() {
    DataManager& data = *DataManager::Instance;
    data.isBoneFlys = data.usedAED = false;
    data.isShowAEDTutorial = data.isShowAdrenalineTutorial = data.isShowSuperStypicTutorial = false;
    data.knifeTimes = 0;
    data.knifeTimesValid = true;
    data.SetcanDropNewOrgan(false);
    BadOrgan::getCurDarkCtl = false;  // the first diseased organ of this operation drives the pulse
}

// Parts are looked up by name or tag, and a missing one is tolerated. The areas, the expert panel
// and the tool container take whatever the search returns, even nothing, while a camera field
// keeps its bound value when no camera object is found.
void UIPlaying::FindSceneParts() {
    redArea = transform().Find("RedArea");
    caseResArea = transform().Find("CaseRedArea");
    // The braces copy the two handles, but SetActive still reaches the objects they point to.
    for (auto& area : {redArea, caseResArea}) {
        if (area) area->SetActive(false);
    }
    expertPanel = transform().Find("ExpertPanel");
    if (expertPanel) expertPanel->SetActiveRecursively(false);
    // The screen's camera is a sibling of this object, so the search starts from the parent.
    if (auto parent = transform().parent()) {
        if (auto camera = parent->transform().Find("Camera")) uiCamera = camera->GetComponent<engine::Camera>();
    }
    if (auto camera = world().FindWithTag("ToolCamera")) toolCamera = camera->GetComponent<engine::Camera>();
    toolContainer = world().FindWithTag("Tools");
}

// Puts health at StartHealth with a full bar (fill 1) and no loss. The name "nothing" gives the
// empty hand its faint palm and the frame without a name strip.
void UIPlaying::StartVitals() {
    startHealth = curHealth = StartHealth;
    SetCurHalth(StartHealth);
    SetLoseHealthVal(0);
    if (healthSlider) healthSlider->SetFillAmount(1);
    DataManager::Instance->SetisKeyStepFinish(false);
    SetSelectedToolName("nothing");
}

// Every button of the screen is wired here once; the clock and its registry switches are set up with them.
void UIPlaying::InitAllButton() {
    InitToolBarButtons();
    InitCamMovBtn();
    InitClock();
    InitCaseSheetButtons();
    WireAidButtons();
    FindBanner();
}

// Passing this as the subscriber is what lets UnsubscribeAll remove the handlers later. Without a
// UIManager the screen runs on, but stacked panels then do not switch the tool camera.
void UIPlaying::SubscribePanels() {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui) return;
    ui->OnGeneratePanel.Subscribe(this, [this] { OnGeneratePanel(); });
    ui->OnDisablePanel.Subscribe(this, [this] { OnDisablePanel(); });
}

void UIPlaying::PanelUpdate() {
    float dt = world().time().deltaTime;
    // Vitals come before the canResponse test, so the patient's state goes on changing while the
    // screen takes no input; clearing canTimerWork is what stops them.
    if (canTimerWork) VitalsStep();
    if (!canResponse) return;
    // Done every frame because the models are placed from their cells' screen positions, which
    // change as the drawer slides or scrolls.
    PlaceToolModels();
    AnimateRateLabel(dt);
    BadgeExpiry();
    CTBedStep();
    // The clock needs both switches, so b_SinglerTimer can hold it while the vitals run on.
    if (canTimerWork && b_SinglerTimer) ClockStep();
    DefibrillatorStep();
    CountUpCash();
    SignatureStep();
}

// The registry and the player data outlive the scene, so nothing of this screen stays subscribed to them.
void UIPlaying::OnDisable() {
    UnsubscribeAll();
    // Instance is cleared only if it is this screen, so disabling one that never held it leaves
    // the holder in place.
    if (Instance.get() == this) Instance = nullptr;
}

// Each manager is checked first, as either may already be gone when the scene is torn down.
void UIPlaying::UnsubscribeAll() {
    if (UIManager* ui = UIManager::Instance.ifAlive()) {
        ui->OnGeneratePanel.Unsubscribe(this);
        ui->OnDisablePanel.Unsubscribe(this);
    }
    if (DataManager* data = DataManager::Instance.ifAlive()) {
        // These two pair with the subscriptions made in InitToolBarButtons; their handlers capture
        // this, so they must not outlive the screen.
        data->OnCashChange.Unsubscribe(this);
        data->OnEnergyChange.Unsubscribe(this);
    }
    timersSubscribed_ = false;
}

// A stacked screen hides the instrument in hand; the instrument comes back when the stack is empty.
void UIPlaying::OnGeneratePanel() {
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) registry->DisableToolCamera();
}

void UIPlaying::OnDisablePanel() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    UIManager* ui = UIManager::Instance.ifAlive();
    // With two panels stacked, closing one leaves PanelNum at 1 and the tool camera untouched; it
    // is enabled again only when the count is 0.
    if (registry && ui && ui->PanelNum() == 0) registry->EnableToolCamera();
}
