// The operation screen's side of the step advice: the level's advised steps, the box that names the step's tool,
// the window of steps inside the patient, the advice overlay and the nurse button.
#include "camera/operation_cam_mov.h"
#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/advice_steps.h"
#include "guidance/ui_sb_tutorial.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/atlas.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "tools/tool_fun_mgr.h"

namespace {

constexpr float BoxAwayY = 400;  // the box is away while it sits above this
constexpr int IconWidth = 100;
constexpr int LaserDownAdvice = 12;  // level 0: "Put down the laser machine ..."

UISBTutorial* Overlay() { return UISBTutorial::Instance.ifAlive(); }

}  // namespace

// The training operations and level 4's expert tutorial hold the clock until their tutorials start it.
void UIPlaying::PrepareTutorial() {
    const DataManager& data = *DataManager::Instance;
    int level = data.curLevelIndex;
    bool training = level < 0;  // both training operations and the CT room's
    if (training || (level == 4 && !data.HasShowExpertTutorial())) b_SinglerTimer = false;
    UITutorial::Attach(*this);
}

// The guided levels and level 3 get the advice overlay.
void UIPlaying::OpenAdviceOverlay() {
    const DataManager& data = *DataManager::Instance;
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui || (!data.IsTutorialLevel() && data.curLevelIndex != 3)) return;
    ui->EnableUIPanel(UIPanelType::SBTutorial);
    if (auto parent = transform().parent()) {
        if (auto overlay = parent->transform().Find("SBTutorial")) sbTutorial = overlay->GetComponent<UIPanelFunc>();
    }
    if (auto* overlay = dynamic_cast<UISBTutorial*>(sbTutorial.ifAlive())) overlay->Init();
    if (nurse) {
        auto button = InitSingleButton(*nurse);
        button->OnClick = [this](ButtonBase&) { OnNurseBtnClick(); };
        button->Init(false, true, true);
    }
}

// The level's advice begins: its steps are read and level 0's overlay greets the player at once (the other levels
// are greeted when their arrival intro hands over the camera).
void UIPlaying::GetAdviceList() {
    int level = DataManager::Instance->curLevelIndex;
    if (level == 0) {
        if (UISBTutorial* overlay = Overlay()) overlay->ShowAdvice(0, true, 0, false);
    }
    adviceIndex = 0;
    if (adviceTweenPos) adviceTweenPos->gameObject().SetActive(false);
    SetNeedAdvice(AdviceSteps::IsGuided(level) || level == 3);
    if (auto lists = AdviceSteps::Read(level)) {
        toolAdviceList.clear();
        toolDescriptionList.clear();
        for (int tool : lists->tools) toolAdviceList.push_back(ToolType(tool));
        for (int text : lists->descriptions) toolDescriptionList.push_back(OperateDescriptin(text));
    }
    AdviceSteps::Window window = AdviceSteps::WindowOf(level);
    needIn = window.needIn;
    needOut = window.needOut;
}

void UIPlaying::SetNeedAdvice(bool value) {
    needAdvice = value;
    int level = DataManager::Instance->curLevelIndex;
    if (nurse) nurse->SetActive(!value && level >= 0 && level <= 2);
}

bool UIPlaying::AdviceStepOutOfPlace() const {
    return AdviceSteps::OutOfPlace(adviceIndex, {needIn, needOut}, OperationCamMov::IsIn());
}

void UIPlaying::ShowNextAdvice(bool isStart) {
    if (!needAdvice || DataManager::Instance->isShowAEDTutorial || AdviceStepOutOfPlace()) return;
    if (!isStart) adviceIndex++;
    if (adviceIndex < 0 || size_t(adviceIndex) >= toolAdviceList.size()) return;
    FillAdviceBox();
    if (UISBTutorial* overlay = Overlay()) overlay->SetToolHighLight(toolAdviceList[size_t(adviceIndex)]);
    if (adviceTweenPos) {
        adviceTweenPos->ResetToBeginning();
        adviceTweenPos->PlayForward();
    }
}

void UIPlaying::ShowAdvice() {
    if (!needAdvice || adviceIndex < 0 || size_t(adviceIndex) >= toolAdviceList.size()) return;
    UISBTutorial* overlay = Overlay();
    int level = DataManager::Instance->curLevelIndex;
    if (toolAdviceList[size_t(adviceIndex)] == ToolType::Heart) {
        if (level == 0 && overlay) overlay->ShowAdvice(0, true, adviceIndex + 7, true);
        return;
    }
    if (AdviceStepOutOfPlace()) return;
    FillAdviceBox();
    if (adviceTweenPos) {
        adviceTweenPos->ResetToBeginning();
        adviceTweenPos->PlayForward();
    }
    if (!overlay || (level != 0 && level != 1)) return;
    AdviceSteps::OverlayAdvice advice = AdviceSteps::ForDrawer(level, adviceIndex);
    if (advice.advice >= 0)
        overlay->ShowAdvice(0, true, advice.advice, true);
    else if (advice.toolSlot >= 0)
        overlay->SetToolHighLight(advice.toolSlot);
}

// The box names the step's tool by its icon, as wide as the drawer's, and by the step's text.
void UIPlaying::FillAdviceBox() {
    if (!adviceTweenPos) return;
    adviceTweenPos->gameObject().SetActive(true);
    size_t step = size_t(adviceIndex);
    if (engine::Sprite* icon = adviceSprite.ifAlive()) {
        // The icon's lookup also names the tool in hand; the hand keeps its own name.
        OperateDescriptin inHand = Description();
        std::string handName = descriptionLabel ? descriptionLabel->text() : std::string();
        icon->SetSpriteName(ToolFunMgr::GetToolNameByType(toolAdviceList[step]));
        SetDescription(inHand);
        if (descriptionLabel) descriptionLabel->SetText(handName);
        if (const engine::AtlasSprite* art = icon->GetAtlasSprite(); art && art->size.x > 0)
            icon->SetDimensions(IconWidth, int(float(IconWidth) * art->size.y / art->size.x));
    }
    if (engine::Label* text = adviceLabel.ifAlive(); text && step < toolDescriptionList.size()) {
        size_t at = size_t(int(toolDescriptionList[step])) - 1;
        text->SetText(at < operateDescription.size() ? operateDescription[at] : "");
    }
}

void UIPlaying::HideStepAdvice() {
    if (!adviceTweenPos || !adviceTweenPos->gameObject().activeSelf()) return;
    if (adviceTweenPos->transform().localPosition().y > BoxAwayY) return;
    adviceTweenPos->PlayReverse();
    StartRoutine(DeactivateAdviceBox(UISBTutorial::Duration));
}

engine::Routine UIPlaying::DeactivateAdviceBox(float delay) {
    co_await engine::RealSeconds(delay);
    if (adviceTweenPos && adviceTweenPos->tweenFactor() <= 0) adviceTweenPos->gameObject().SetActive(false);
}

void UIPlaying::ShowZoomAdviceOnce() {
    UISBTutorial* overlay = Overlay();
    UIManager* ui = UIManager::Instance.ifAlive();
    if (DataManager::Instance->curLevelIndex != 0 || hasShownTwoFinger || !overlay || (ui && ui->PanelNum() > 0))
        return;
    hasShownTwoFinger = true;
    overlay->ShowAdvice(0, true, 4, true);
}

void UIPlaying::AdviseToolCancel() {
    UISBTutorial* overlay = Overlay();
    if (DataManager::Instance->curLevelIndex == 0 && overlay && overlay->CurIndex() == LaserDownAdvice + 1)
        adviceIndex = 6;
}

// The nurse offers to start the operation again with her advice.
void UIPlaying::OnNurseBtnClick() {
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->EnableUIPanel(UIPanelType::SBAdvice);
}

// The old organ is out: the expert is no longer in use and the step advice hides.
void UIPlaying::OnCanDropNewOrgan() {
    isUsingExpert = false;
    HideStepAdvice();
}
