// The end of an operation: the observation after signing, the result screens, the pause button and the back key.
#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"

namespace {

constexpr float kDotSeconds = 0.5f;
constexpr int kDotKinds = 3;
constexpr const char* kCheckClip = "CheckOperation";

int Level() { return DataManager::Instance->curLevelIndex; }
bool HasPanel(UIPanelType type) {
    UIManager* ui = UIManager::Instance.ifAlive();
    return ui && ui->GetPanelDepth(type) != UIManager::NoPanelDepth;
}

}  // namespace

bool UIPlaying::IsSettled() const {
    return isSettled || HasPanel(UIPanelType::GameWin) || HasPanel(UIPanelType::GameFail);
}

bool UIPlaying::RebornOpen() const { return HasPanel(UIPanelType::Reborn); }

void UIPlaying::HideExpertPanel() {
    if (expertPanel) expertPanel->SetActiveRecursively(false);
}

// The advice overlay has nothing more to advise once the result shows.
void UIPlaying::HideAdvice() {
    if (UIPanelFunc* advice = sbTutorial.ifAlive()) advice->gameObject().SetActive(false);
}

void UIPlaying::OpenResult(UIPanelType type) {
    if (IsSettled()) return;
    isSettled = true;
    UIManager::Instance->EnableUIPanel(type);
}

void UIPlaying::StartCheckOperationResult() {
    CloseCaseSheet();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->mainCamera) {
        if (auto clip = registry->mainCamera->gameObject().GetComponent<engine::Animation>()) clip->Play(kCheckClip);
    }
    loseHealthTime = 0;
    if (Level() == TrainingLevelA || Level() == TrainingLevelB) {
        ShowCaseButton();
        // Lifted buttons live under the overlay: they go home before it closes.
        if (UITutorial* overlay = UITutorial::Instance.ifAlive()) overlay->GiveAllBtnBack();
        if (UIManager* ui = UIManager::Instance.ifAlive()) ui->DisableUIPanel(UIPanelType::Tutorial);
        // The sheet was one of them, and coming back shows it again: above the result screen on "Ex. 2".
        CloseCaseSheet();
    }
    StartRoutine(ObservationTicks());
    if (observingLabel) observingLabel->gameObject().SetActive(true);
    isObserving = true;
    StartRoutine(ObservingDots());
}

// Each tick takes the bleeding rate once through the setter, so the early levels' softening applies. The single
// precision sum of the ticks stays below 3 after 30 of them: there are 31.
engine::Routine UIPlaying::ObservationTicks() {
    do {
        co_await engine::Seconds(ObservationTick);
        SetCurHalth(CurHalth() + float(LoseHealthVal()) * -0.1f * 10);
        loseHealthTime += ObservationTick;
    } while (loseHealthTime < ObservationLength);
    // A revive offer that is still open decides first; its outcome may settle the operation.
    co_await engine::Until([this] { return !RebornOpen(); });
    FinishObservation();
}

void UIPlaying::FinishObservation() {
    if (IsSettled()) return;
    bool keyStep = DataManager::Instance->isKeyStepFinish();
    if ((CurHalth() > 0 && keyStep) || Level() < 0) return OpenResult(UIPanelType::GameWin);
    if (CurHalth() > 0) Platform::Flurry_LevelUncomplete(Level());
    OpenResult(UIPanelType::GameFail);
}

engine::Routine UIPlaying::ObservingDots() {
    for (;;) {
        dotCount_ = dotCount_ % kDotKinds + 1;
        if (observingLabel) observingLabel->SetText(observingStr + std::string(size_t(dotCount_), '.'));
        co_await engine::Seconds(kDotSeconds);
    }
}

void UIPlaying::OnPauseBtnClick(ButtonBase*) {
    if (!canResponse) return;
    OnToolCancelBtnClick();
    world().time().timeScale = 0;
    oldTimerState = canTimerWork;
    PauseTimer();
    Platform::Flurry_LevelPause(Level());
    UIManager* ui = UIManager::Instance.ifAlive();
    if (Level() < 0 && ui && ui->tutorialPanel) ui->tutorialPanel->SetDepth(1);
    HideDrawer();
    if (ui) ui->EnableUIPanel(UIPanelType::Pause);
    if (CaseSheetOpen()) CloseCaseSheet();
}

// Not while a tutorial or the advice overlay leads the player; in the CT room after a won scan it closes the sheet.
void UIPlaying::OnEscapeKeyBtnClick() {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!canResponse || Level() < 0 || (ui && ui->tutorialPanel) || sbTutorial) return;
    const DataManager& data = *DataManager::Instance;
    bool ctWon =
        OperationCamMov::CurrentScence() == OperationCamMov::ScenceName::CTRoom && data.winCTGame && data.finishCTGame;
    if (ctWon && CaseSheetOpen()) return CloseCaseSheet();
    OnPauseBtnClick(nullptr);
}
