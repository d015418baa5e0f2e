// A world with what the start-up object carries: the player data, the case, the host bridge, the achievements and
// the screen registry, over a save in memory, a scripted host and a clock that the test moves.
#pragma once

#include <memory>

#include "core/achievement_mgr.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "core/platform.h"
#include "core/playing_screen.h"
#include "core/ui_manager.h"
#include "platform/host/fake_host.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace tests {

// 2026-03-01 10:00:00 local time, in seconds since the year 1.
constexpr int64_t kMorning = 63907956000;

class CoreWorld {
public:
    explicit CoreWorld(bool withHost = true) {
        world.rethrowErrors = true;
        world.MakeCurrent();
        world.Provide(std::make_unique<engine::PrefsStore>([](std::string_view) {}));
        world.SetLocalClock([this] { return seconds * 10'000'000; });
        if (!withHost) return;
        auto fake = std::make_unique<engine::FakeHost>();
        host = fake.get();
        world.Provide<engine::Host>(std::move(fake));
    }

    engine::PrefsStore& store() { return world.Get<engine::PrefsStore>(); }

    // The start-up object with the services; they wake at once and start in the next frame.
    void StartServices() {
        startup = world.CreateObject("UIManager");
        startup->AddComponent<UIManager>();
        startup->AddComponent<DataManager>();
        startup->AddComponent<DiseaseMgr>();
        startup->AddComponent<Platform>();
        startup->AddComponent<AchievementMgr>();
    }
    DataManager& data() { return *DataManager::Instance; }
    void Frames(int n = 1) {
        for (int i = 0; i < n; i++) world.Frame(1 / 60.f);
    }

    int64_t seconds = kMorning;
    engine::World world;
    engine::FakeHost* host = nullptr;
    engine::Handle<engine::Object> startup;
};

// Stands in for the operation screen and counts what the services ask of it.
class FakePlaying : public engine::Component, public PlayingScreen {
public:
    void Awake() override { Register(*this, *this); }
    void StartTimer() override { timerStarts++; }
    void OnKeyStepFinish() override { keySteps++; }
    void OnCanDropNewOrgan() override {}
    void RefreshAidButtons() override { aidRefreshes++; }
    void PauseTimer() override { pauses++; }
    void OnToolCancelBtnClick() override { toolsDropped++; }
    int timerStarts = 0, keySteps = 0, aidRefreshes = 0, pauses = 0, toolsDropped = 0;
};

}  // namespace tests
