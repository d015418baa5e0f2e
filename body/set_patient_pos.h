// The patient body's own set-up for an amputation: which limb comes off, the stump side that stays, and the
// bleeding object at the cut, which also tells the scene registry where the saw must cut.
//
// A limb has three looks of the same shape, baked as siblings: "ArmLeft" (healthy), "ArmLeftDiseased" and
// "ArmLeftCut" (severed, with the blood at its face). The diseased look is put on when the body starts and the
// severed one when the limb comes off; a look is a mesh of the limb's own, so the limb keeps its collider.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class SetPatientPos : public engine::Component {
public:
    static constexpr const char* DiseasedLook = "Diseased";
    static constexpr const char* CutLook = "Cut";

    void Bind(engine::Fields& fields) override;
    void Start() override;

    // Gives the limb and the stump side their severed look.
    void ShowCutLook();

    engine::Handle<engine::Object> sickBody, sickBodyPart, amputationBlood;

private:
    void PrepareAmputation();
    void ShowLook(const engine::Handle<engine::Object>& part, const char* look);
};
