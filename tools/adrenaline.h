// The adrenaline pen: taken up from its aid button, it takes the view over the patient's chest and injects by
// itself in 3 seconds (1.5 while the finger rests on the operating area), with no touch needed. A finished
// injection gives 2500 health and costs one pen (during its tutorial it gives one instead); one cancelled before
// the end gives and costs nothing. Either way the camera goes back to where it was.
#pragma once

#include "platform/scene/handle.h"
#include "tools/plunger.h"
#include "tools/tool_interface.h"

class Adrenaline : public ToolInterface {
public:
    static constexpr float Health = 2500;
    static constexpr float ShowBadgeAbove = 0.001f;
    static constexpr float HeightFactor = 8.7f;  // of the pen's place a quarter up the screen
    static constexpr float Depth = 10;

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;
    void ToolSelfFunction() override { ToolFunction(); }
    void OnDestroy() override;

    // The injection's progress, 0 to 1; a value above 1 completes it.
    float Medicine() const { return medicineCeof; }
    void Medicine(float value);
    void SetMedicine(float ceof);  // poses the plunger
    void ResetPos();

    engine::Handle<engine::Object> operatePos, medicine, tuijinGo;
    Plunger plunger;
    engine::vec3 tuijinStartPos{0, 0, -1}, tuijinTargetPos{0, 0, -0.2f};
    float medicineCeof = 0;
    bool injectFinish = false;
    bool startInjection = false;

private:
    void PlacePen();
    void Complete();
    void SetToolMoveEnabled(bool enabled);
};
