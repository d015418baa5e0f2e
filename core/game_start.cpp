/*
 * Leads from the first scene to the main table. GameStart notes the scene clock in Start and
 * leaves a routine to drop the splash, then its Update waits for the clock to pass that mark and
 * makes a single attempt to open MainUI. FakeLoading has no such wait and loads the Loading scene
 * from its Start.
 */
#include "core/game_start.h"

#include "core/achievement_mgr.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "core/ui_panel_func.h"
#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(GameStart);
ENGINE_COMPONENT(FakeLoading);

namespace {
engine::Routine HideSplashAfterFirstFrame() {
    co_await engine::EndOfFrame();
    Platform::HideFakeLoading();
}
}  // namespace

void GameStart::Start() {
    startTime_ = world().time().time;
    UIPanelFunc::Widen(gameObject());
    if (auto* audio = AudioManager::Instance.ifAlive()) audio->StopAllMusics();
    StartRoutine(HideSplashAfterFirstFrame());
}

void GameStart::Update() {
    if (loaded_ || world().time().time <= startTime_) return;
    // Set before the checks, so a failed start logs its error once and not every frame.
    loaded_ = true;
    DataManager* data = DataManager::Instance.ifAlive();
    AchievementMgr* achievements = AchievementMgr::Instance.ifAlive();
    // A missing AchievementMgr does not block the start, but a missing DataManager does.
    if (!data || !data->tablesRead() || (achievements && !achievements->tableRead())) {
        engine::Log::Error("the game cannot start: its tables could not be read");
        return;
    }
    if (auto* ui = UIManager::Instance.ifAlive()) ui->LoadScence("MainUI");
}

void FakeLoading::Bind(engine::Fields& fields) { fields("panel", panel); }

void FakeLoading::Start() {
    if (panel) UIPanelFunc::Widen(*panel);
    Platform::HideFeatureView();
    world().LoadScene("Loading");
}
