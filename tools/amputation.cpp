/*
 * Severs the current patient's limb and supplies the checks and costs a saw needs around that.
 * CutOff works on the patient body that SelectTool holds: it changes the look, lifts the limb,
 * records its resting height and hands it to physics. Pay and TouchFarFromCut keep no state here;
 * the last skin point belongs to the caller.
 */
#include "tools/amputation.h"

#include "body/bleeding_emitter.h"
#include "body/body_layers.h"
#include "body/leaving_part.h"
#include "body/limb_looks.h"
#include "body/rest_height.h"
#include "body/set_patient_pos.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace {
using D = DiseaseMgr::DiseaseType;
D Case() { return DiseaseMgr::Instance->curDiseaseType; }
// The severed look: the cut material where the patient has one, and the limb's baked severed twin.
void ShowCutLook(SetPatientPos& patient) {
    for (auto* part : {&patient.sickBody, &patient.sickBodyPart}) {
        // Either part may be unset; then there is no renderer to change. A patient without cutMat
        // keeps the material it has.
        auto renderer = *part ? (*part)->GetComponent<engine::MeshRenderer>() : nullptr;
        if (renderer && patient.cutMat) renderer->SetSharedMaterial(patient.cutMat);
        limb_looks::Show(patient.gameObject(), *part, limb_looks::Cut);
    }
}

}  // namespace

bool amputation::IsArmCase() { return Case() == D::ArmLeft_Amputation || Case() == D::ArmRight_Amputation; }

bool amputation::IsAmputationCase() {
    return IsArmCase() || Case() == D::LegLeft_Amputation || Case() == D::LegRight_Amputation;
}

bool amputation::CutOff() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    SetPatientPos* patient =
        registry && registry->patientBody ? registry->patientBody->GetComponent<SetPatientPos>().ifAlive() : nullptr;
    // Leaves before changing anything, so a false result means the scene is as it was.
    if (!patient || !patient->sickBody) return false;
    ShowCutLook(*patient);
    engine::Object& limb = *patient->sickBody;
    engine::vec3 rest = limb.transform().position();
    engine::vec3 away = patient->amputationBlood ? patient->amputationBlood->transform().forward() : engine::vec3(0);
    limb.transform().SetPosition(rest + engine::vec3(0, LimbLift, 0) + LimbClear * away);
    // rest was read before the lift, so a limb at height 1 raised to 2 still records 1. A repeated
    // cut keeps the first record rather than one measured while the limb floats.
    if (!limb.GetComponent<RestHeight>()) limb.AddComponent<RestHeight>()->height = rest.y;
    bleeding::SetEmitting(patient->amputationBlood, true);
    auto body = leaving_part::Leave(limb, Layer::Throw);
    // Gravity pulls and the heavy drag slows the fall; a kinematic body would not respond to
    // either.
    body->useGravity = true;
    body->isKinematic = false;
    body->drag = LimbDrag;
    DataManager::Instance->SetisKeyStepFinish(true);
    return true;
}

void amputation::Pay(float health, int bleeding) {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen) return;
    screen->SetCurHalth(screen->CurHalth() - health);
    screen->SetLoseHealthVal(screen->LoseHealthVal() + bleeding);
}

bool amputation::TouchFarFromCut(std::optional<engine::vec3>& lastSkinPoint, engine::vec3 cut, float radius) {
    constexpr float kReach = 100;
    SelectTool* registry = SelectTool::Instance.ifAlive();
    const engine::Input& input = engine::World::current().input();
    if (input.touchCount() == 0 || !registry || !registry->mainCamera) return false;
    engine::RaycastHit skin;
    engine::Ray ray = registry->mainCamera->ScreenPointToRay(engine::vec3(input.GetTouch(0).position, 0));
    // A miss keeps the earlier point, and so does lifting the finger. With radius 2 and a last hit
    // 3 from the cut, sliding off the body still counts as far; a distance of exactly 2 does not.
    if (engine::Physics::Raycast(ray, skin, kReach, Layer::Mask(Layer::Skin))) lastSkinPoint = skin.point;
    return lastSkinPoint && glm::length(*lastSkinPoint - cut) > radius;
}
