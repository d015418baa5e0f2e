// The expert assistant: a paid aid that performs one step of the operation for the player with the real
// instruments. A use fades the screen to black, chooses the first step of the level's list that is not yet done in
// the scene and places the camera for it, fades back, and lets the step drive the scene until the game's own event
// for that action (a healed wound, an organ cut off, ...) calls `ExpertOptFinish`.
//
// The operation screen adds the component to its own object on the first use and calls `ToolBegin` for every use.
// A use with no step left takes no item and ends at once; a step that cannot go on (its instrument is missing from
// the level) ends rather than wait.
#pragma once

#include <memory>
#include <vector>

#include "operation/expert_link.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class Mesh;
class Object;
}  // namespace engine

class Expert;

// One kind of step; made fresh for every entry that the expert tests or chooses.
class ExpertBase {
public:
    explicit ExpertBase(Expert& expert) : expertScript(expert) {}
    virtual ~ExpertBase() = default;

    virtual void OptFinish() {}
    virtual bool CheckIfDone() { return false; }
    virtual void _Start() {}
    virtual void _Update() {}
    // The base places the camera inside the body over the wound.
    virtual void SetCameraPos();

    bool IsDone() { return isDone || CheckIfDone(); }

    Expert& expertScript;
    bool isDone = false;

protected:
    void SetCamPosOut();
    engine::vec3 GetWoundPos() const;
    engine::vec3 GetMovOutCamStandardPos(engine::vec3 point) const;
    engine::vec3 GetMovInStartPos(engine::vec3 point) const;
    engine::vec3 GetCamMovInTarPos(engine::vec3 point) const;
    engine::Handle<engine::Object> DrawExpertKnifeWound();
    engine::Handle<engine::Object> LayWound(engine::vec3 start, engine::vec3 end, int layerMask);
    static int GetToolIndex(const char* toolName);
    static void StopAllBlood();
    // Takes up the instrument by name whenever none is in hand; false when the level has no such instrument.
    bool TakeUp(int index);
};

class Expert : public engine::Component, public ExpertLink {
public:
    enum class ExpertType {
        DrawBodyWound = 1,
        Suture = 2,
        Amputation = 3,
        BreakBone = 11,
        CutOrgan = 12,
        ThrowOrgan = 13,
        DropOrgan = 14,
        DrawInsideWound = 15,
        SutureInsideWound = 16,
    };
    static constexpr float FadeSpeed = 3;  // black in a third of a second, clear in another

    void Awake() override;
    void Update() override;

    void ToolBegin();
    void ToolSelfFunction();
    std::unique_ptr<ExpertBase> GenerateExpertStep();
    std::unique_ptr<ExpertBase> GenerateExpertByType(int type);
    void ExpertOptFinish() override;
    bool IsWorking() const override { return isBegin && !isFinish; }

    std::vector<int> stepList;
    engine::Handle<engine::Object> standardWound;
    float ceof = 0;
    bool step2 = false, isEnd = false, isBegin = false, isFinish = false, isLastStep = false;
    engine::Color col{0, 0, 0, 1};
    std::unique_ptr<ExpertBase> expertBase;

private:
    void EndUse();
    std::unique_ptr<ExpertBase> endedStep_;  // kept for the frame in which it ended itself
    bool AnyStepLeft();
};
