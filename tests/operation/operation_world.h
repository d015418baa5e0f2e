// A world for an operation: the start-up services over a save in memory and a scripted host, stand-in screens for
// the dialogs that an operation opens, stand-in instruments under "Tools/" that count what their driver asks of
// them, and the operation camera for the kind of scene.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/core_world.h"
#include "../platform/prefs/temp_folder.h"
#include "camera/operation_cam_mov.h"
#include "core/ui_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/data/scenes.h"
#include "platform/data/templates.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widgets.h"
#include "tools/tool_interface.h"

namespace tests {

// An instrument that counts its driver's calls and answers the cost rule's questions as told.
class ProbeTool : public ToolInterface {
public:
    void ToolBegin() override { begins++; }
    void ToolFunction() override { functions++; }
    void ToolSelfFunction() override { selfFunctions++; }
    void Check() { CheckOperate(); }
    bool right = false, bad = false;
    int begins = 0, functions = 0, selfFunctions = 0, rightCosts = 0, wrongCosts = 0, badAsked = 0;

protected:
    bool IsRightOperate() override { return right; }
    bool IsBadOperate() override {
        badAsked++;
        return bad;
    }
    void RightOptPunish() override { rightCosts++; }
    void WrongOptPunish() override { wrongCosts++; }
};

class StandInDialog : public UIPanelFunc {};

// The scene's own camera component serves the tests as it is.
using FakeCamera = OperationCamMov;

// The templates of the scene's fourteen tool-bar models, with the kind of each.
inline const std::vector<std::pair<std::string, int>> kSceneTools{
    {"Bandage", 9},         {"Hammer", 8},    {"jiguang", 6},   {"Knife", 2},   {"Retractor", 5},
    {"Needle", 4},          {"zhuanlun1", 1}, {"Saw", 10},      {"Drill", 11},  {"Syrine", 12},
    {"TweezersCutton", 13}, {"Spray", 15},    {"Tweezers", 14}, {"ChuChan", 16}};

class OperationWorld : public CoreWorld {
public:
    explicit OperationWorld(int level = 10, int patient = 1) {
        for (auto name : {"Reborn", "FinishFail", "FinishWin", "Pause", "SBConfirm", "Shop"}) {
            Write("templates/UIPrefabs/" + std::string(name) + ".yaml",
                  "layer: 5\ncomponents:\n  - Panel: {}\n  - StandInDialog: {}\n");
        }
        for (auto& [name, kind] : kSceneTools) {
            Write("templates/Tools/" + name + ".yaml",
                  "components:\n  - ProbeTool: {}\n  - ToolFunMgr: {curType: " + std::to_string(kind) + "}\n");
        }
        saved = engine::Resources::roots();
        auto roots = saved;
        roots.insert(roots.begin(), folder.Path());
        engine::Resources::SetRoots(roots);
        world.Provide(std::make_unique<engine::Widgets>());
        world.Provide(std::make_unique<engine::Physics>());  // the scene's loose parts look under the finger
        StartServices();
        Frames();
        data().SetIsFirstPlay(false);
        data().curLevelIndex = level;
        DiseaseMgr::Instance->patientIndex = patient;
    }
    ~OperationWorld() {
        engine::Templates::Forget();
        engine::Resources::SetRoots(saved);
    }
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((folder / file).parent_path());
        std::ofstream(folder / file) << text;
    }

    // The operation scene, as the loading screen would switch to it.
    void LoadOperation(const char* scene = "OperationScence") {
        world.SetSceneSource(&scenes);
        world.LoadScene(scene);
        Frames();
    }
    // A regular level opens with the case sheet; the surgeon reads it and closes it before working.
    void CloseCaseSheet() {
        playing().OnProfileCrossBtnClick(nullptr);
        Frames();
    }
    // The player drops the advice of a guided level, so that nothing covers the operating area.
    void DropAdvice() {
        playing().SetNeedAdvice(false);
        if (auto* nurse = UISBTutorial::Instance.ifAlive()) nurse->HideAdvice();
        Seconds(0.5f);
    }
    // Only the operation screen, under a widget root of its own: enough for the vitals, the clock and the result.
    void StartScreenOnly() {
        // Level 1's screen lays its stomach strip by rays when it starts.
        if (!world.Find<engine::Physics>()) world.Provide(std::make_unique<engine::Physics>());
        auto root = world.CreateObject("UI Root");
        root->AddComponent<engine::UIRoot>();
        world.CreateObject("UIPlaying", root)->AddComponent<UIPlaying>();
        Frames();
    }
    // The operation camera for the scene kind; it must exist before the operation starts.
    OperationCamMov& Camera(OperationCamMov::ScenceName kind) {
        auto camera = world.CreateObject("Camera Rig")->AddComponent<OperationCamMov>();
        camera->curScence = kind;
        return *camera;
    }

    // The camera button pressed with the targets that an opened wound gives, bound as the retractor binds it; the
    // dive takes a second.
    void Dive() {
        auto& cam = *OperationCamMov::Instance;
        playing().OnMovInBtnClick.Subscribe(
            &cam, [&cam](engine::vec3 s, engine::vec3 t, engine::vec3 m) { cam.CanMoveIn(s, t, m); });
        playing().OnMovOutBtnClick.Subscribe(&cam, [&cam] { cam.CanMoveOut(); });
        playing().camTarPos = {-85, 21.3f, -21};
        playing().camMidPos = {-11, 10, -1.9f};
        playing().EnableCamMovBtn();
        playing().OnCamMovBtnClick();
        Seconds(1.5f);
    }

    // A player who has been through the aids' one-time tutorials: a fall in health or a rise in bleeding starts
    // none of them.
    void SeenAidTutorials() {
        for (auto seen : {&DataManager::SetHasShowChuChanTutorial, &DataManager::SetHasShowBloodBagTutorial,
                          &DataManager::SetHasShowAdrenalineTutorial, &DataManager::SetHasShowSuperStypicTutorial})
            (data().*seen)(true);
    }
    UIPlaying& playing() { return *UIPlaying::Instance; }
    UIManager& ui() { return *UIManager::Instance; }
    bool Open(UIPanelType type) { return ui().GetPanelDepth(type) != UIManager::NoPanelDepth; }
    void Seconds(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); i++) world.Frame(1 / 60.f);
    }
    int Reported(const std::string& event) const {
        int n = 0;
        for (auto& call : host->calls) {
            if (call.method == "flurryLogEventMap" && call.args.size() > 1 && call.args[1] == engine::HostValue(event))
                n++;
        }
        return n;
    }

    TempFolder folder;
    std::vector<std::filesystem::path> saved;
    engine::YamlScenes scenes;
};

}  // namespace tests
