// The patient body's own set-up for an amputation: which limb comes off, the stump side that stays, and the
// bleeding object at the cut, which also tells the scene registry where the saw must cut. The limb shows its
// diseased look from the start.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace engine {
class Material;
}

class SetPatientPos : public engine::Component {
public:
    void Start() override;

    engine::Handle<engine::Object> sickBody, sickBodyPart, amputationBlood;
    std::shared_ptr<engine::Material> badMat, cutMat;  // materials of the looks, where the patient has them

private:
    void PrepareAmputation();
};
