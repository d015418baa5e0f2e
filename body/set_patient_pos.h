// The patient body that the operation scene spawns: it takes the pose of the scene kind (each pose array holds the
// world position, then the world Euler angles; an empty one keeps the template's own), registers itself with the
// scene registry, prepares the limb of an amputation with the diseased look, hides its shadow on weak devices and
// blinks while health is high. In the CT room it only lies on the bed, with its eyes closed. It also gives the
// target lines its organ rectangle (top, bottom, the two sides, the centre, in the body's own space).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "operation/patient_rect.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class SetPatientPos : public engine::Component, public PatientRect {
public:
    static constexpr float BlinkHealth = 1333;  // below it the eyes stay closed
    static constexpr float CloseTime = 0.15f;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    std::vector<engine::vec3> OrganRect() const override;

    // Set in the patient template.
    std::vector<engine::vec3> normalOperationPos, elevatorPos, ambulancePos, battleFieldPos, ctRoomPos;
    engine::vec3 chuChanLocalPos{0}, chuChanLocalEuler{0};
    engine::Handle<engine::Object> tutorialPosGo;
    std::vector<engine::vec3> organRect;
    // Worked out.
    engine::Handle<engine::Object> sickBody, sickBodyPart, amputationBlood, shadowGo;
    std::shared_ptr<engine::Material> badMat, cutMat;
    engine::Handle<engine::MeshRenderer> winkMeshRenderer;
    bool isEyeOpen = false;
    float openTime = 1;
    double timeMark = 0;
    float closeTime = CloseTime;

private:
    void TakePose(const std::vector<engine::vec3>& pose);
    void Register();
    void PrepareAmputation();
    void SetEyes(bool open);
    bool InCTRoom() const;
};
