// The swab forceps. The cotton tip paints medicine on the skin, a mark every 0.1 along the stroke; the marks gather
// in the scene's mark container and are merged into one mesh from time to time. The stroke's running average is
// recorded as an anaesthesia point (a wrong cut near one costs less). Outside the amputations a target strip shows
// where to paint: the first mark in it starts a three-second timer that ends in a tick, once a selection.
//
// The target strip and the mark container belong to the scene: the first swab of a scene makes them, the later
// ones reuse them.
#pragma once

#include <array>
#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/scene/routine.h"
#include "tools/tool_interface.h"

namespace engine {
class Material;
}
class CombineMesh;

class TweezersCutton : public ToolInterface {
public:
    static constexpr float MarkSpacing = 0.1f;
    static constexpr float AverageReach = 2.0f;  // a stroke's point this far from its average starts a new one
    static constexpr float OriginSlack = 0.2f;   // an average this near the world's origin was never painted
    static constexpr float RightOptSeconds = 3;
    static constexpr int TutorialMarks = 30;
    static constexpr float TutorialReach = 1.0f;
    static constexpr float RayLength = 100;
    static constexpr int RightOptAdvice = 1;

    static inline engine::Handle<engine::Object> tarArea;
    static inline engine::Handle<engine::Object> medicineContainer;

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;
    void OnDisable() override;

    bool IsMedcineInTarArea(engine::vec3 point) const;
    engine::Routine StartShowRightOptTimer();
    void GetOperatePos(engine::vec3 point);
    void CheckIfTutorialFinish();

    engine::vec3 AveragePos() const { return cnt == 0 ? averagePos : averagePos / float(cnt); }
    void SetAveragePos(engine::vec3 value) {
        averagePos += value;
        cnt++;
    }

    std::shared_ptr<engine::Material> mat;
    engine::Handle<engine::Object> cutton;
    engine::vec3 averagePos{0};
    int cnt = 0;
    bool isLowTool = false;
    std::array<engine::vec3, 4> tarAreaRect{};
    engine::vec3 oldPos{0};
    engine::Handle<CombineMesh> combineScript;
    int medicineCnt = 0;
    bool tutorialFinish = false;
    bool hasStartCor = false;
    bool hasShowRightOpt = false;

private:
    void ShowVariant();
    void ShowTrainingHint();
    void TakeTargetStrip();
    void Paint(engine::vec3 point, engine::vec3 normal);
    void PlayTick();
    void ResetStroke();
};
