// A patient's body as signed-distance fields in the patient's local space: y to the head (forehead 7.05,
// shoulders 4.2, navel -0.1, hips -1.6, feet -9), z out of the chest (skin top about 0.9, table top -0.97), x to the
// screen's left. The head is sculpted in a space of its own and tilted 20 degrees towards the camera.
#pragma once

#include <glm/glm.hpp>

#include "art/modelling/sdf.h"
#include "art/patients/patient_look.h"

namespace art {

class BodyShape {
public:
    explicit BodyShape(const PatientLook& look);

    // From head space (centre of the skull, face along +z) to local space, and back.
    const glm::mat4& headPose() const { return headPose_; }
    const glm::mat4& headPoseInverse() const { return headPoseInverse_; }

    float Head(glm::vec3 h) const;  // in head space
    float Ears(glm::vec3 h) const;  // in head space, part of Head
    float Trunk(glm::vec3 p) const;
    float Legs(glm::vec3 p) const;
    float Arms(glm::vec3 p) const;
    float Hands(glm::vec3 p) const;  // part of Arms
    float Body(glm::vec3 p) const;   // trunk, legs and arms
    float Skin(glm::vec3 p) const;   // the body and the head

    // How far the arms stand out from the body, for the cut planes of the forearms.
    float armOffset() const { return armOffset_; }
    const PatientLook& look() const { return look_; }

private:
    float ChestMuscles(glm::vec3 mirrored) const;
    float SurfaceDetail(glm::vec3 p, glm::vec3 mirrored) const;

    PatientLook look_;
    float female_, width_, armOffset_;
    glm::mat4 headPose_, headPoseInverse_;
};

}  // namespace art
