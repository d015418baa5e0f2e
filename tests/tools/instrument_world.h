// An operation with the real instruments of bleeding, bones and limbs in place of the stand-ins: the scene, a
// patient and case, a stand-in camera that says whether it is inside, and a finger that holds an instrument on the
// operating area.
#pragma once

#include <filesystem>
#include <string>

#include "../operation/operation_world.h"
#include "core/disease_mgr.h"
#include "platform/animation/animation_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace tests {

class InstrumentWorld : public OperationWorld {
public:
    using D = DiseaseMgr::DiseaseType;

    InstrumentWorld(int level, int patient, D disease, bool inside = false) : OperationWorld(level, patient) {
        for (auto name : {"Syrine", "Spray", "Saw", "zhuanlun1", "Drill", "Hammer", "ChuChan"}) {
            std::filesystem::remove(folder / ("templates/Tools/" + std::string(name) + ".yaml"));
        }
        world.Provide(std::make_unique<engine::Physics>());
        world.Provide(std::make_unique<engine::AnimationSystem>());
        DiseaseMgr::Instance->curDiseaseType = disease;
        LoadOperation();
        OperationCamMov::Current()->isIn = inside;
        Frames(3);
        CloseCaseSheet();
        playing().SinglePauseBleeding();  // so that health shows the costs alone
    }

    SelectTool& registry() { return *SelectTool::Instance; }
    engine::Camera& mainCamera() { return *registry().mainCamera; }

    // Takes up the instrument of that name from the tool bar.
    engine::Handle<engine::Object> Take(const std::string& name) {
        auto& list = registry().toolList;
        for (size_t i = 0; i < list.size(); i++) {
            if (list[i]->name() == name) registry().SetToolIndex(int(i));
        }
        return registry().curTool;
    }
    template <class T>
    T& Tool() {
        return *registry().curTool->GetComponent<T>();
    }

    // Where a finger must rest for an instrument that follows it to show its tip at `screen`: the tool rides
    // above the finger by the finger-following rule.
    static engine::vec2 FingerFor(engine::vec3 screen) { return {screen.x, 348 + 0.87f * (screen.y - 400)}; }
    engine::vec2 FingerOver(engine::vec3 world) { return FingerFor(mainCamera().WorldToScreenPoint(world)); }

    void Press(engine::vec2 at) {
        world.input().FingerDown(0, at);
        playing().CanToolUsed = true;
    }
    void Lift(engine::vec2 at) {
        world.input().FingerUp(0, at);
        Frames();
        playing().CanToolUsed = false;
    }
};

}  // namespace tests
