// The operation screen's side of the step advice and the advice overlay; the advice itself comes with them.
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

// The training operations and level 4's expert tutorial hold the clock until their tutorials start it.
void UIPlaying::PrepareTutorial() {
    const DataManager& data = *DataManager::Instance;
    int level = data.curLevelIndex;
    bool training = level == TrainingLevelA || level == TrainingLevelB;
    if (training || (level == 4 && !data.HasShowExpertTutorial())) b_SinglerTimer = false;
    UITutorial::Attach(*this);
}

// The guided levels and level 3 get the advice overlay; its own start (`Init`) comes with the advice mode.
void UIPlaying::OpenAdviceOverlay() {
    const DataManager& data = *DataManager::Instance;
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui || (!data.IsTutorialLevel() && data.curLevelIndex != 3)) return;
    ui->EnableUIPanel(UIPanelType::SBTutorial);
    if (auto parent = transform().parent()) {
        if (auto overlay = parent->transform().Find("SBTutorial")) sbTutorial = overlay->GetComponent<UIPanelFunc>();
    }
}

// The guided levels' first advice and the level's advice list are set here by the step advice.
void UIPlaying::StartAdvice() {}

// The old organ is out: the expert is no longer in use and the step advice hides.
void UIPlaying::OnCanDropNewOrgan() {}
