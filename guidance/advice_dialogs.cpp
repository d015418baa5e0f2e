/*
 * Lets the player keep or drop the advice during an operation, or start the operation again with
 * it. Both dialogs find and wire their buttons when they start, then play the opening tween; their
 * answers change the operation screen or the level request. The warning also keeps a shared flag
 * set for as long as it exists and remembers the advice index from its opening, which undoing a
 * cut needs later.
 */
#include "guidance/advice_dialogs.h"

#include "camera/operation_cam_mov.h"
#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "guidance/advice_steps.h"
#include "guidance/ui_sb_tutorial.h"
#include "menus/level_start.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(UISBWarning);
ENGINE_COMPONENT(UISBAdvice);

namespace {

// The dialog's buttons are the children "YesBtn" and "NoBtn" of its first child, unless the template names them.
void FindButtons(engine::Object& dialog, engine::Handle<engine::Object>& yes, engine::Handle<engine::Object>& no) {
    if (dialog.transform().childCount() == 0) return;
    engine::Transform& frame = dialog.transform().GetChild(0)->transform();
    if (!yes) yes = frame.Find("YesBtn");
    if (!no) no = frame.Find("NoBtn");
}

template <class Dialog>
void Wire(Dialog& dialog, const engine::Handle<engine::Object>& obj, void (Dialog::*handler)()) {
    // A button that neither the template nor the child search supplied stays unwired, and the
    // dialog still opens.
    if (!obj) return;
    auto button = UIPanelFunc::InitSingleButton(*obj);
    button->Init(false, true, true);
    // The callback keeps a reference to the dialog, so the button must not fire once the dialog is
    // destroyed. Buttons inside the dialog go with it.
    button->OnClick = [&dialog, handler](ButtonBase&) { (dialog.*handler)(); };
}

void Close(UIPanelFunc& dialog) {
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->DisableUIPanel(dialog.curPanelType);
}

}  // namespace

void UISBWarning::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("yesBtn", yesBtn);
    fields("noBtn", noBtn);
}

void UISBWarning::PanelStart() {
    DataManager::Instance->isShowSBConfirm = true;
    // Taken at opening, because `UndoCut` goes back to this step; without an operation screen it
    // stays 0.
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) oldAdvice = screen->adviceIndex;
    if (UISBTutorial* overlay = UISBTutorial::Instance.ifAlive()) overlay->HideClickFinger();
    InitAllButton();
    // An unset `frame` passes null, and the tween is then taken from the dialog's first child.
    StartTweenScale(0.2f, frame.ifAlive());
}

void UISBWarning::InitAllButton() {
    FindButtons(gameObject(), yesBtn, noBtn);
    Wire(*this, yesBtn, &UISBWarning::OnYesBtnClick);
    Wire(*this, noBtn, &UISBWarning::OnNoBtnClick);
}

void UISBWarning::OnDestroy() {
    // Clearing the flag here rather than in the button handlers covers every way out, the back key
    // and a scene change included. The data manager may already be gone by then, hence the test.
    if (DataManager* data = DataManager::Instance.ifAlive()) data->isShowSBConfirm = false;
}

void UISBWarning::OnYesBtnClick() {
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) {
        screen->SetNeedAdvice(false);
        screen->isUsingExpert = false;
        screen->HideStepAdvice();
    }
    Platform::Flurry_AbandonAdvice(DataManager::Instance->curLevelIndex);
    Close(*this);
}

void UISBWarning::OnNoBtnClick() {
    DataManager& data = *DataManager::Instance;
    int level = data.curLevelIndex;
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen) {
        // The step back applies when the advice stands exactly at the dive and the camera is still
        // outside: with `needIn` at 4, the index goes from 4 to 3. Levels 0 and 1 are left to the
        // cut's undo, which a negative `oldBleeding` skips.
        bool backOneStep = AdviceSteps::IsGuided(level) && level > 1 && screen->adviceIndex == screen->needIn &&
                           !OperationCamMov::IsIn();
        if (backOneStep)
            screen->adviceIndex -= 1;
        else if ((level == 0 || level == 1) && data.oldBleeding >= 0)
            UndoCut();
        screen->SetNeedAdvice(true);
        screen->OnToolCancelBtnClick();
    }
    Close(*this);
}

// The cut made since the scalpel was taken goes, and the patient is as he was before it.
void UISBWarning::UndoCut() {
    DataManager& data = *DataManager::Instance;
    // Dereferenced without a test because the only caller, `OnNoBtnClick`, has already found the
    // operation screen.
    UIPlaying& screen = *UIPlaying::Instance;
    if (SelectTool* registry = SelectTool::Instance.ifAlive(); registry && registry->knifeWoundContainer) {
        engine::Transform& wounds = registry->knifeWoundContainer->transform();
        // Going from the last child down keeps the remaining indices valid even if a destroyed
        // child leaves its parent at once.
        for (int i = wounds.childCount() - 1; i >= 0; i--) world().Destroy(*wounds.GetChild(i));
    }
    screen.SetLoseHealthVal(data.oldBleeding);
    screen.SetCurHalth(data.oldHealth);
    // An index of 3 at opening goes back to 2; any other returns unchanged, so 2 stays 2.
    screen.adviceIndex = oldAdvice == 3 ? 2 : oldAdvice;
    // The count of cuts starts again from zero, in step with the wounds just removed.
    data.knifeTimes = 0;
    data.knifeTimesValid = true;
}

void UISBAdvice::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("yesBtn", yesBtn);
    fields("noBtn", noBtn);
}

void UISBAdvice::PanelStart() {
    InitAllButton();
    StartTweenScale(0.2f, frame.ifAlive());
}

void UISBAdvice::InitAllButton() {
    FindButtons(gameObject(), yesBtn, noBtn);
    Wire(*this, yesBtn, &UISBAdvice::OnYesBtnClick);
    Wire(*this, noBtn, &UISBAdvice::OnNoBtnClick);
}

// The same scene again, as the result screen replays it; the start's checks open the energy or stock dialog.
void UISBAdvice::OnYesBtnClick() {
    DataManager& data = *DataManager::Instance;
    data.milliSecPast = 0;
    LevelStart::Request request = LevelStart::RequestFor(data.curLevelIndex, LevelStart::Column::Replay);
    std::string scene = world().activeSceneName();
    // The operation scene is asked for as "CTRoom"; any other scene is requested again under its
    // own name.
    request.scene = scene == "OperationScence" ? "CTRoom" : scene;
    request.resetCTGame = true;
    request.firstPlayEvent = false;
    // The request must be complete before the check, and the start is committed only if the check
    // passes.
    if (LevelStart::Check(request, false)) LevelStart::Commit(request);
}

void UISBAdvice::OnNoBtnClick() { Close(*this); }
