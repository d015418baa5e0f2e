// A world for the menus: the start-up services over a save in memory, a widget root, stand-in dialogs for the
// screens that the menus open, and a scene list that only records which scene was asked for.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/button_base.h"
#include "core/ui_manager.h"
#include "menus/menu_seams.h"
#include "platform/data/templates.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widgets.h"
#include "tests/core/core_world.h"
#include "tests/core/screen_folder.h"

namespace tests {

// Records the scene that the loading scene was asked to go on to, and builds nothing.
class RecordingScenes : public engine::SceneSource {
public:
    int SceneCount() const override { return 1; }
    int SceneIndex(std::string_view name) const override { return name == "Loading" ? 0 : -1; }
    std::string SceneName(int) const override { return "Loading"; }
    float Prepare(int) override { return 1; }
    void Build(int, engine::World&) override {}
};

// A dialog of another part of the game: a bare screen.
class StandInScreen : public UIPanelFunc {};

// The operation screen as the result screen sees it.
class FakeOperation : public FakePlaying, public FinishedOperation {
public:
    int LoseHealthVal() const override { return bleeding; }
    void PauseTimer() override { FakePlaying::PauseTimer(); }
    void OnToolCancelBtnClick() override { FakePlaying::OnToolCancelBtnClick(); }
    void HideExpertPanel() override {}
    void HideAdvice() override {}
    bool InBattlefield() const override { return false; }
    int bleeding = 0;
};

class MenusWorld {
public:
    // Dialogs of other parts of the game stand in as bare screens; the menus' own dialogs come without widgets,
    // or from the resources with `ownDialogs`.
    explicit MenusWorld(bool ownDialogs = false) {
        for (auto name : {"Energy", "Cash", "Shop", "Rating", "Sale"}) WriteScreen(name, "StandInScreen");
        if (!ownDialogs) {
            WriteScreen("Warning", "UIWarning");
            WriteScreen("Notice", "UINotice");
        }
        w.world.SetSceneSource(&scenes);
        w.world.Provide(std::make_unique<engine::Widgets>());
        root = w.world.CreateObject("UI Root");
        root->AddComponent<engine::UIRoot>();
        w.StartServices();
        w.Frames();
        w.data().SetIsFirstPlay(false);
        w.data().SetIsFirstBackMainTable(false);
    }
    void WriteScreen(const std::string& name, const std::string& type) { folder.WriteScreen(name, type); }

    UIManager& ui() { return *UIManager::Instance; }
    DataManager& data() { return w.data(); }
    DiseaseMgr& disease() { return *DiseaseMgr::Instance; }
    GameStore store() { return GameStore::Current(); }
    bool Open(UIPanelType type) { return ui().GetPanelDepth(type) != UIManager::NoPanelDepth; }
    // The scene that the last level start asked for.
    int Loaded() { return ui().loadLevel; }
    void SetStars(int level, int stars) { data().SetLevelStar(level, stars); }
    void Unlock(int level) { store().Mark(key_family::Unlock(level)); }
    // An equipped shop scalpel that has never been bought has no stock.
    void UseUpScalpel() { data().SetToolEquipped(DataManager::ShopToolType::Knife); }
    FakeOperation& Operation() {
        if (!operation) operation = w.world.CreateObject("Playing")->AddComponent<FakeOperation>();
        return *operation;
    }
    static void Click(engine::Object& obj) {
        auto button = obj.GetComponent<ButtonBase>();
        button->OnClick(*button);
    }

    ScreenFolder folder;
    RecordingScenes scenes;
    CoreWorld w;
    engine::Handle<engine::Object> root;
    engine::Handle<FakeOperation> operation;
};

}  // namespace tests
