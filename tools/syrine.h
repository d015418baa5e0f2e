// The syringe: injects narcotic into the skin or an organ, marking an anaesthesia point that softens the cost of
// a wrong cut near it.
//
// A steady touch on the body starts the injection; a touch that slides more than an eighth of the screen's width
// from where it began does not, and sends the plunger back. Once started, the injection runs to its end whether
// or not the finger stays (twice as fast while it does), records the point, and puts the syringe away: every
// injection is one selection. An injection costs nothing.
#pragma once

#include "platform/physics/raycast_hit.h"
#include "platform/scene/handle.h"
#include "platform/scene/ray.h"
#include "tools/plunger.h"
#include "tools/tool_interface.h"

class Syrine : public ToolInterface {
public:
    static constexpr float RayLength = 100;
    static constexpr float ShowBadgeAbove = 0.001f;

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;
    void ToolSelfFunction() override { ToolFunction(); }

    // The injection's progress, 0 to 1; setting a value above 1 completes the injection.
    float Medicine() const { return medicineCeof; }
    void Medicine(float value);
    void SetMedicine(float ceof);  // poses the plunger and the liquid

    engine::Handle<engine::Object> operatePos, medicine, tuijinGo;
    engine::Ray ray;
    engine::RaycastHit hit;
    Plunger plunger;
    float medicineCeof = 0;
    bool injectFinish = false;
    bool isLowTool = false;
    bool startInjection = false;
    engine::vec3 touchStartPos{0};
    engine::vec3 localPos{0};  // the training target in the tutorial overlay's space

private:
    void ChooseLook();
    bool AimHits();
    void StartInjection();
    void Complete();
    void SetToolMoveEnabled(bool enabled);
    static bool Training();
    enum class Hint { Show, Again, Hide };
    void ShowHint(Hint hint);
};
