// The expert's lesson: the first time level 4 is played the nurse holds the clock, introduces the expert and lifts
// its button, which lends one use. That use ends the lesson and the overlay goes, as nothing more waits on it.
#include <algorithm>

#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"

namespace {

using Text = UITutorial::LabelTextType;
using Btn = UITutorial::DisplayBtnType;
using Gesture = UITutorial::GestureType;

constexpr int kExpertLessonLevel = 4;

UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }
DataManager& Data() { return *DataManager::Instance; }

engine::Object* ExpertButton(UIPlaying& screen) {
    return screen.expertBtnSprite ? &screen.expertBtnSprite->gameObject() : nullptr;
}

}  // namespace

void UITutorial::StartExpertTutorial() {
    UIPlaying* screen = Screen();
    UIManager* ui = UIManager::Instance.ifAlive();
    const DataManager& data = Data();
    if (!screen || !ui || data.curLevelIndex != kExpertLessonLevel || data.HasShowExpertTutorial()) return;
    ui->EnableUIPanel(UIPanelType::Tutorial);
    UITutorial* overlay = Instance.ifAlive();
    engine::Object* button = ExpertButton(*screen);
    if (!overlay || !button) return;
    overlay->SetDisplayBtn(Btn::Expert, *button);
    overlay->ShowExpertTutorial();
}

void UITutorial::ShowExpertTutorial() {
    UIPlaying* screen = Screen();
    HideGesture();
    if (screen && screen->profile && screen->profile->activeSelf()) screen->OnProfileCrossBtnClick(nullptr);
    Data().isShowExpertTutorial = true;
    ShowBackBtn(true);
    ShowNurseLabel(Text::Expert);
    curTutorialStep = ExpertStart;
    if (screen) {
        screen->RefreshAidButtons();
        screen->SinglePauseTimer();
    }
}

// The nurse steps aside for the expert's button. A tap that the button refused (the camera was still gliding) gave
// it back; the next tap on the dark layer lifts it again, so the lesson cannot stall.
void UITutorial::OnExpertStartTap() {
    UIPlaying* screen = Screen();
    engine::Object* button = screen ? ExpertButton(*screen) : nullptr;
    if (!button) return;
    HideNurseLabel();
    if (button->transform().parent().ifAlive() == &gameObject()) return;
    bool registered = std::any_of(displayBtnList.begin(), displayBtnList.end(),
                                  [](const DisplayBtn& entry) { return entry.type == Btn::Expert; });
    if (!registered) SetDisplayBtn(Btn::Expert, *button);
    ShowHighLightBtn(Btn::Expert, Gesture::Click);
}

// The expert's first use on level 4: the lesson is over once the tap that started it has been handled.
void UITutorial::ExpertBegan() {
    UITutorial* overlay = Instance.ifAlive();
    if (!overlay || overlay->curTutorialStep != ExpertStart || Data().curLevelIndex != kExpertLessonLevel) return;
    if (UIPlaying* screen = Screen()) screen->SingleStartTimer();
    Data().SetHasShowExpertTutorial(true);
    overlay->HideGesture();
    overlay->ShowBackBtn(false);
    overlay->curTutorialStep = ExpertEnd;
    overlay->StartRoutine(overlay->CloseAfterFrame());
}

engine::Routine UITutorial::CloseAfterFrame() {
    co_await engine::EndOfFrame();
    GiveAllBtnBack();
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->DisableUIPanel(UIPanelType::Tutorial);
}
