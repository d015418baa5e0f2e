/*
 * `Start` sets the body up in a fixed order: eyes, pose and registration, then the amputation,
 * whose saw position is read from the posed body. Other code gets the results through
 * `SelectTool`, which may be absent; the body is then still posed and its limb prepared. After
 * that `Update` only runs the eyes, with `isEyeOpen`, `timeMark` and `openTime` as the state of
 * the blink.
 */
#include "body/set_patient_pos.h"

#include <array>
#include <string>

#include "body/limb_looks.h"
#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(SetPatientPos);

namespace {

using Case = DiseaseMgr::DiseaseType;
using Scence = OperationCamMov::ScenceName;

// One amputation case with the names of its objects in the patient's tree: the part that comes
// off, the part it leaves, and the object that marks where it bleeds.
struct Limb {
    Case disease;
    const char *limb, *stump, *blood;
};
constexpr std::array<Limb, 4> kLimbs{{
    {Case::ArmLeft_Amputation, "ArmLeft", "BodyLeft", "ArmLeftBlood"},
    {Case::ArmRight_Amputation, "ArmRight", "BodyRight", "ArmRightBlood"},
    {Case::LegLeft_Amputation, "LegLeft", "LegLeftUp", "LegLeftBlood"},
    {Case::LegRight_Amputation, "LegRight", "LegRightUp", "LegRightBlood"},
}};

// The eyelids of the patient models: the open pair and the closed pair, swapped by a blink.
constexpr std::array<const char*, 2> kOpenLids{"EyelidLeft", "EyelidRight"};
constexpr std::array<const char*, 2> kClosedLids{"EyelidLeftClosed", "EyelidRightClosed"};

// Searches the whole tree under `root`, at any depth, and keeps the first match. Objects already
// destroyed are passed over, and the handle is empty when nothing matches.
engine::Handle<engine::Object> Below(engine::Object& root, std::string_view name) {
    engine::Handle<engine::Object> found;
    root.ForEachInTree([&](engine::Object& o) {
        if (!found && !o.destroyed() && o.name() == name) found = o.handle();
    });
    return found;
}

}  // namespace

void SetPatientPos::Bind(engine::Fields& fields) {
    fields("normalOperationPos", normalOperationPos);
    fields("elevatorPos", elevatorPos);
    fields("ambulancePos", ambulancePos);
    fields("battleFieldPos", battleFieldPos);
    fields("ctRoomPos", ctRoomPos);
    fields("chuChanLocalPos", chuChanLocalPos);
    fields("chuChanLocalEuler", chuChanLocalEuler);
    fields("tutorialPosGo", tutorialPosGo);
    fields("organRect", organRect);
}

std::vector<engine::vec3> SetPatientPos::OrganRect() const { return organRect; }

bool SetPatientPos::InCTRoom() const { return OperationCamMov::CurrentScence() == Scence::CTRoom; }

void SetPatientPos::Start() {
    sickBody = sickBodyPart = nullptr;
    auto head = transform().Find("Head");
    winkMeshRenderer = head ? head->GetComponent<engine::MeshRenderer>() : nullptr;
    // The head's renderer is preferred, the body's own is the fallback. With neither, the eyes are
    // never touched, here or in `Update`.
    if (!winkMeshRenderer) winkMeshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (winkMeshRenderer) SetEyes(true);
    // Leaving here keeps a CT patient out of the registry and skips the amputation and the shadow.
    if (InCTRoom()) return TakePose(ctRoomPos);
    // `Register` has to come first because it also poses the body; `PrepareAmputation` reads a
    // world position that would otherwise belong to the template's pose.
    Register();
    PrepareAmputation();
    if (!shadowGo) shadowGo = transform().Find("Shadow");
    if (shadowGo && DataManager::Instance->IsLowPerformance()) shadowGo->SetActive(false);
}

void SetPatientPos::TakePose(const std::vector<engine::vec3>& pose) {
    // A pose needs both entries, so an array with a single one also leaves the body where it is.
    if (pose.size() < 2) return;
    transform().SetPosition(pose[0]);
    transform().SetEulerAngles(pose[1]);
}

void SetPatientPos::Register() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry) {
        registry->patientBody = gameObject().handle();
        registry->chuChanLocalPos = chuChanLocalPos;
        registry->chuChanLocalEuler = chuChanLocalEuler;
    }
    // The scene kind's number is the index, so this order must match the order of `ScenceName`. A
    // new kind needs its entry here and a larger array.
    const std::array<const std::vector<engine::vec3>*, 5> poses{&ambulancePos, &battleFieldPos, &ctRoomPos,
                                                                &normalOperationPos, &elevatorPos};
    TakePose(*poses[size_t(OperationCamMov::CurrentScence())]);
    if (registry && DataManager::Instance->curLevelIndex < 0 && tutorialPosGo) {
        // Worked out after the pose is taken, since the point is carried into the world by the
        // body's transform.
        registry->tutorialPos = transform().TransformPoint(tutorialPosGo->transform().localPosition());
    }
}

// The limb to take off and the side it leaves, in the diseased look; the saw cuts where the limb bleeds.
void SetPatientPos::PrepareAmputation() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // Cleared before the case is looked up, so a patient without an amputation leaves zero and not
    // an earlier patient's position.
    if (registry) registry->amputationPos = engine::vec3(0);
    Case disease = DiseaseMgr::Instance->curDiseaseType;
    const Limb* limb = nullptr;
    for (const Limb& l : kLimbs) {
        if (l.disease == disease) limb = &l;
    }
    if (!limb) return;
    sickBody = transform().Find(limb->limb);
    sickBodyPart = transform().Find(limb->stump);
    amputationBlood = Below(gameObject(), limb->blood);
    if (registry && amputationBlood) registry->amputationPos = amputationBlood->transform().position();
    limb_looks::Show(gameObject(), sickBody, limb_looks::Diseased);
}

void SetPatientPos::Update() {
    if (!winkMeshRenderer) return;
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // Without the playing screen the starting health stands in.
    float health = screen ? screen->CurHalth() : UIPlaying::StartHealth;
    // This repeats every frame while health is low, which is harmless because `SetEyes` moves
    // `timeMark` only on a change.
    if (health < BlinkHealth || InCTRoom()) return SetEyes(false);
    double now = world().time().time;
    // With an `openTime` of 3, eyes opened at 10 s close in the first frame after 13 s and open
    // again about 0.15 s later.
    if (!isEyeOpen && now - timeMark > closeTime)
        SetEyes(true);
    else if (isEyeOpen && now - timeMark > openTime)
        SetEyes(false);
}

// Open eyes stay open a whole number of seconds from 1 to 5; closed ones 0.15 s. The models close their eyes by
// showing their closed eyelids.
void SetPatientPos::SetEyes(bool open) {
    // Drawn anew at each opening, so the blinks do not fall into a steady beat.
    if (open) openTime = float(world().random().Range(1, 6));
    if (open != isEyeOpen) timeMark = world().time().time;
    isEyeOpen = open;
    for (size_t i = 0; i < kOpenLids.size(); i++) {
        // The two pairs are switched in opposite ways, and a model that lacks a lid is simply
        // passed over.
        if (auto lid = transform().Find(kOpenLids[i])) lid->SetActive(open);
        if (auto lid = transform().Find(kClosedLids[i])) lid->SetActive(!open);
    }
}
