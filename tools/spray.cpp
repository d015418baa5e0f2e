/*
 * Casts a ray from the nozzle rather than the finger and turns the result into a hit or a miss for
 * the bleeding around it. A hit plays the puff and passes its point to the stump or the organ
 * sources, depending on the case, and also to the blood spots; a miss stops the puff and resets
 * the same targets. ToolBegin has to run first, since it finds the nozzle and the scripts the
 * later frames use. The stump's remaining share is kept in ceof, which falls from 1 to 0 as
 * spraying goes on.
 */
#include "tools/spray.h"

#include "body/bleeding_emitter.h"
#include "body/blood_particle_mgr.h"
#include "body/set_patient_pos.h"
#include "body/wrong_blood_mgr.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/animation.h"
#include "platform/animation/method_registry.h"
#include "platform/physics/physics.h"
#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/tool_finish.h"
#include "tools/training_hint.h"

ENGINE_COMPONENT(Spray);
ENGINE_COMPONENT(SprayEmission);
// The puff clip's events reach the two emission methods through this registration, not through a
// call from Spray.
ENGINE_METHOD(SprayEmission, EnableSprayEmite);
ENGINE_METHOD(SprayEmission, DisableSprayEmite);

namespace {

// As a bit mask, -5 has all bits set except bit 2, so one layer is left out of the cast.
constexpr int kEveryLayerButIgnore = -5;
constexpr engine::vec3 kModelPos{0, 1, 0}, kModelEuler{340, 320, 102};
constexpr engine::vec3 kToolScale{2};

// Null when there is no patient script, no stump blood object or no particle system on it; both
// stump methods then do nothing.
engine::ParticleSystem* StumpBlood(SetPatientPos* patient) {
    if (!patient || !patient->amputationBlood) return nullptr;
    return patient->amputationBlood->GetComponent<engine::ParticleSystem>().ifAlive();
}

}  // namespace

void Spray::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("isLowTool", isLowTool);
    fields("lowToolMat", lowToolMat);
    fields("ceof", ceof);
}

bool Spray::IsAmputationOperate() {
    using D = DiseaseMgr::DiseaseType;
    D type = DiseaseMgr::Instance->curDiseaseType;
    return type == D::ArmLeft_Amputation || type == D::ArmRight_Amputation || type == D::LegLeft_Amputation ||
           type == D::LegRight_Amputation;
}

void Spray::ToolBegin() {
    // Settled before FindParts, which picks the model's material by it. It also decides how much
    // the stopped stump takes off the bleeding rate.
    isLowTool = !DataManager::Instance->IsToolEquipped(DataManager::ShopToolType::Spray);
    ShowFinish(gameObject(), !isLowTool);
    FindParts();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // The patient script is looked up for amputations alone; in other cases the organ sources are
    // sprayed instead.
    if (IsAmputationOperate() && registry && registry->patientBody) {
        patientScript = registry->patientBody->GetComponent<SetPatientPos>();
    }
    if (registry && registry->wrongOptBloodContainer) {
        wrongBloodMgrScript = registry->wrongOptBloodContainer->GetComponent<WrongBloodMgr>();
    }
    if (wrongBloodMgrScript) wrongBloodMgrScript->GetAllScripts();
    if (DataManager::Instance->curLevelIndex < 0) ShowHint();
}

// A training surgeon is shown where to spray: a finger tapping on the training heart's bleeding.
void Spray::ShowHint() {
    BloodParticleMgr* organs = BloodParticleMgr::Instance.ifAlive();
    // The hint uses the second entry, so the list needs at least two.
    if (!organs || organs->organBloodList.size() < 2 || !organs->organBloodList[1]) return;
    training_hint::TapOver(organs->organBloodList[1]->transform().position());
}

// The model is the first child; its first child puffs, and the nozzle is the first child of that.
void Spray::FindParts() {
    if (transform().childCount() == 0) return;
    engine::Object& model = *transform().GetChild(0);
    if (auto renderer = model.GetComponent<engine::MeshRenderer>(); renderer && isLowTool && lowToolMat) {
        renderer->SetSharedMaterial(lowToolMat);
    }
    model.transform().SetLocalPosition(kModelPos);
    model.transform().SetLocalEulerAngles(kModelEuler);
    transform().SetLocalScale(kToolScale);
    // Leaving early here keeps operatePos empty, and ToolFunction then returns before it casts.
    if (model.transform().childCount() == 0) return;
    engine::Object& head = *model.transform().GetChild(0);
    sprayAni = head.GetComponent<engine::Animation>();
    if (head.transform().childCount() > 0) operatePos = head.transform().GetChild(0);
}

void Spray::ToolFunction() {
    const engine::Input& input = world().input();
    if (input.touchCount() != 1) return StopPuff();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->toolCamera || !registry->mainCamera || !operatePos) return;
    // The nozzle's place is carried over from the tool camera to the main camera, so the ray
    // starts from where the nozzle appears and meets the body there.
    ray = ChangeRayFromCam1ToCam2(*registry->toolCamera, *registry->mainCamera, operatePos->transform().position());
    if (engine::Physics::Raycast(ray, hit, engine::Physics::kUnlimited, kEveryLayerButIgnore)) {
        Hit();
    } else {
        Missed();
    }
    if (engine::Ends(input.GetTouch(0).phase)) {
        StopPuff();
        // Lifting the finger counts as a miss for the blood spots, even when this same frame hit
        // something.
        if (wrongBloodMgrScript) wrongBloodMgrScript->ResetBloodParticle();
    }
}

void Spray::Hit() {
    PlayPuff();
    if (IsAmputationOperate()) {
        SetAmputationBlood(hit.point);
    } else if (BloodParticleMgr* organs = BloodParticleMgr::Instance.ifAlive()) {
        organs->SetBloodCeof(hit.point);
    }
    if (wrongBloodMgrScript) wrongBloodMgrScript->SetSprayPos(hit.point);
}

void Spray::Missed() {
    StopPuff();
    if (IsAmputationOperate()) {
        ResetAmputationBlood();
    } else if (BloodParticleMgr* organs = BloodParticleMgr::Instance.ifAlive()) {
        organs->ResetBloodEmission();
    }
    if (wrongBloodMgrScript) wrongBloodMgrScript->ResetBloodParticle();
}

void Spray::PlayPuff() {
    // Called on each frame with a hit, so a clip already running is left to play on.
    if (sprayAni && !sprayAni->isPlaying()) sprayAni->Play();
}

void Spray::StopPuff() {
    if (sprayAni && sprayAni->isPlaying()) sprayAni->Stop();
}

void Spray::SetAmputationBlood(engine::vec3 point) {
    engine::ParticleSystem* blood = StumpBlood(patientScript.ifAlive());
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // Once the stump has stopped emitting, this returns early, so the reduction of the health loss
    // below is applied a single time.
    if (!blood || !bleeding::Emitting(*blood) || !registry) return;
    if (glm::length(point - registry->amputationPos) >= StumpReach) return;
    // Counts spraying time, not frames: two seconds in reach bring the share from 1 to 0.6, which
    // gives an emission rate of 6 and a progress of 0.4.
    ceof -= world().time().deltaTime / StumpSeconds;
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (ceof < 0) {
        // The last step can overshoot zero; clamping makes the progress label end at exactly 1.
        ceof = 0;
        bleeding::SetEmitting(*blood, false);
        if (screen) screen->SetLoseHealthVal(screen->LoseHealthVal() - (isLowTool ? BasicStumpRate : StumpRate));
    } else {
        blood->emissionRate = ceof * StumpFullRate;
    }
    if (screen) screen->SetCompletePercentLabel(1 - ceof);
}

void Spray::ResetAmputationBlood() {
    engine::ParticleSystem* blood = StumpBlood(patientScript.ifAlive());
    // Restores the visible flow but leaves ceof alone. After a miss at a share of 0.6 the rate
    // shows 10, and the next hit in reach brings it back to just under 6. A stump that has stopped
    // stays stopped.
    if (blood && bleeding::Emitting(*blood)) blood->emissionRate = StumpFullRate;
}

void SprayEmission::Bind(engine::Fields& fields) { fields("sprayEmitter", sprayEmitter); }

void SprayEmission::EnableSprayEmite() {
    bleeding::SetEmitting(sprayEmitter, true);
    AudioManager::Play(AudioManager::AudioType::S_Spray);
}

void SprayEmission::DisableSprayEmite() { bleeding::SetEmitting(sprayEmitter, false); }
