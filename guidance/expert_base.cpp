// What every expert step shares: where the camera goes for it, the expert's own incision, and the instrument it takes.
#include "body/blood_particle_mgr.h"
#include "body/body_layers.h"
#include "body/knife_wound_mgr.h"
#include "body/wound_marks.h"
#include "camera/operation_cam_mov.h"
#include "core/disease_mgr.h"
#include "guidance/expert.h"
#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/data/templates.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"

using engine::vec3;
using Disease = DiseaseMgr::DiseaseType;

namespace {

constexpr vec3 InsideAngles{90, 180, 0};
constexpr vec3 OutsideAngles{70, 180, 0};
// Added to the world height after the point is transformed, so a reference point at y 3 puts the
// camera at y 17.
constexpr float InsideHeight = 14;  // above the reference body's point
constexpr vec3 BrainInsideShift{0, 0, -3};
constexpr float WoundWidth = 0.2f;
constexpr float WoundDrop = 0.1f;
// The brain's incision runs across the forehead, in the patient body's own space.
constexpr vec3 BrainCutStart{0.2729f, 7.0545f, 0.573362f}, BrainCutEnd{-0.525f, 7.0545f, 0.5773362f};

Disease Case() { return DiseaseMgr::Instance->curDiseaseType; }
SelectTool* Registry() { return SelectTool::Instance.ifAlive(); }

// The point of the line through `t` along `f` that lies at the camera's height `h`.
vec3 AtHeight(vec3 t, vec3 f, float h) {
    // A level view direction never reaches another height, and the division below would be by
    // zero, so the point is taken straight above or below.
    if (f.y == 0) return {t.x, h, t.z};
    // Only the ratios of `f` matter, so its length is free. With t (0, 5, 0), f (0, -2, 1) and h
    // 15 the result is (0, 15, -5), from where looking along `f` meets `t`.
    return {t.x + f.x / f.y * (h - t.y), h, t.z + f.z / f.y * (h - t.y)};
}

// Null means that the case is not an amputation, which GetCamMovInTarPos uses to choose its way of
// calculating.
const char* AmputationAnchor(Disease disease) {
    switch (disease) {
        case Disease::ArmLeft_Amputation: return "ArmLeftBlood";
        case Disease::ArmRight_Amputation: return "ArmRightBlood";
        case Disease::LegLeft_Amputation: return "LegLeftBlood";
        case Disease::LegRight_Amputation: return "LegRightBlood";
        default: return nullptr;
    }
}

}  // namespace

void ExpertBase::SetCameraPos() {
    OperationCamMov* camera = OperationCamMov::Current();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!camera) return;
    // Switches off the glide back that the end of an earlier use may have switched on.
    camera->SetMovBackState(false);
    camera->LockFinger();
    vec3 w = GetWoundPos();
    if (screen) {
        if (screen->redArea) screen->redArea->SetActive(false);
        if (screen->camMovBtnPlusSprite) screen->camMovBtnPlusSprite->gameObject().SetActive(false);
        screen->EnableCamMovBtn();
    }
    // Has to be worked out before the camera is turned and moved below, because it reads the
    // camera's present direction and height.
    vec3 out = GetMovOutCamStandardPos(w);
    // A jump in from outside leaves the pose that the way out will come back to.
    if (!camera->isIn) GetMovInStartPos(w);
    vec3 in = GetCamMovInTarPos(w);
    if (Case() == Disease::Brain_Change) in += BrainInsideShift;
    camera->SetTarMovOutPos(out, false);
    if (screen) screen->camStartPos = out;
    camera->transform().SetEulerAngles(InsideAngles);
    camera->OnMovInFinish(false);
    if (screen) screen->isIn = true;
    // Written after OnMovInFinish, so this position stands whatever that call does to the camera.
    camera->transform().SetPosition(in);
    if (screen) screen->OnMovOutBtnClick.Subscribe(camera, [camera] { camera->CanMoveOut(); });
}

void ExpertBase::SetCamPosOut() {
    OperationCamMov* camera = OperationCamMov::Current();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!camera) return;
    camera->UnlockFinger();
    vec3 w = GetWoundPos();
    // The turn comes before GetMovInStartPos, which reads the main camera's direction and stores
    // its angles as the start of the move in.
    camera->transform().SetEulerAngles(OutsideAngles);
    camera->transform().SetPosition(GetMovInStartPos(w));
    camera->OnMovOutFinish(true);
    if (screen) {
        screen->isIn = false;
        if (screen->camMovBtnPlusSprite) screen->camMovBtnPlusSprite->gameObject().SetActive(true);
        screen->DisableCamMovBtn();
    }
}

vec3 ExpertBase::GetWoundPos() const {
    // A standard wound, when there is one, takes precedence over the target line. Otherwise the
    // line's middle is used: ends at x 1 and x 3 give x 2.
    if (expertScript.standardWound) return expertScript.standardWound->transform().position();
    vec3 start{0}, end{0};
    if (SelectTool* registry = Registry()) registry->GetTarAreaStartEndPos(start, end);
    return (start + end) * 0.5f;
}

vec3 ExpertBase::GetMovOutCamStandardPos(vec3 point) const {
    OperationCamMov* camera = OperationCamMov::Current();
    if (!camera) return point;
    return AtHeight(point, camera->transform().forward(), camera->transform().position().y);
}

// Besides returning a position this stores the main camera's angles in the operation camera. Some
// callers want only that and drop the result, so the call is not redundant there.
vec3 ExpertBase::GetMovInStartPos(vec3 point) const {
    OperationCamMov* camera = OperationCamMov::Current();
    SelectTool* registry = Registry();
    engine::Camera* eye = registry ? registry->mainCamera.ifAlive() : nullptr;
    if (!camera || !eye) return point;
    camera->SetStartMovInAngle(eye->transform().eulerAngles());
    return AtHeight(point, eye->transform().forward(), camera->transform().position().y);
}

// The patient's point carried onto the reference body, whose inside the camera looks at from above.
vec3 ExpertBase::GetCamMovInTarPos(vec3 w) const {
    SelectTool* registry = Registry();
    if (!registry || !registry->patientBody || !registry->comPatientBody) return w;
    // Limbs are not carried onto the reference body: the camera goes over the limb's anchor at its
    // present height, or over the wound point if the anchor is not found.
    if (const char* anchor = AmputationAnchor(Case())) {
        auto limb = registry->patientBody->transform().Find(anchor);
        return GetMovInStartPos(limb ? limb->transform().position() : w);
    }
    const auto& p = registry->patientOrganRect;
    const auto& c = registry->comOrganRect;
    vec3 local = registry->patientBody->transform().InverseTransformPoint(w);
    // Flattens the point onto the depth of the first corner, so the depth of the wound does not
    // enter the offset.
    local.z = p[0].z;
    vec3 d = local - p[4];
    // Tells which part of the outline holds the point, since the distances from p[4] to p[0] and
    // to p[1] may differ and each part needs its own vertical scale.
    bool bottom = SelectTool::IsInRect(p[4], p[1], p[2], p[3], local);
    size_t side = bottom ? 1 : 0;
    float width = glm::distance(p[2], p[3]), height = glm::distance(p[4], p[side]);
    // The offset grows by the ratio of the two bodies: with widths 4 and 6, an offset of 1 becomes
    // 1.5. A zero width leaves it unscaled rather than dividing by zero.
    if (width > 0) d.x *= glm::distance(c[2], c[3]) / width;
    if (height > 0) d.y *= glm::distance(c[4], c[side]) / height;
    vec3 reference = registry->comPatientBody->transform().TransformPoint(c[4] + d);
    return reference + vec3(0, InsideHeight, 0);
}

engine::Handle<engine::Object> ExpertBase::DrawExpertKnifeWound() {
    SelectTool* registry = Registry();
    if (!registry) return nullptr;
    vec3 start{0}, end{0};
    if (Case() == Disease::Brain_Change && registry->patientBody) {
        start = registry->patientBody->transform().TransformPoint(BrainCutStart);
        end = registry->patientBody->transform().TransformPoint(BrainCutEnd);
    } else {
        registry->GetTarAreaStartEndPos(start, end);
    }
    auto wound = LayWound(start, end, Layer::Mask(Layer::Skin, Layer::Clothes));
    // Called only to store the main camera's angles for the move in; the returned position is not
    // needed.
    if (wound) GetMovInStartPos(wound->transform().position());
    return wound;
}

// An incision drawn along a line on the surfaces of `layerMask`, as the scalpel would leave it: a copy of the wound
// template, lowered a little into the body, with its stitch target areas and its suture prompts.
engine::Handle<engine::Object> ExpertBase::LayWound(vec3 start, vec3 end, int layerMask) {
    SelectTool* registry = Registry();
    if (!registry) return nullptr;
    auto wound = engine::Templates::Instantiate("Assistant/Wound", expertScript.world(), registry->knifeWoundContainer);
    // The wound is placed at the line's middle before the mesh is drawn for it, and lowered only
    // afterwards, so the surfaces are sampled along the original line.
    wound->transform().SetPosition((start + end) * 0.5f);
    auto filter = wound->GetComponent<engine::MeshFilter>();
    if (!filter) filter = wound->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = UIPlaying::DrawMesh(*filter, start, end, WoundWidth, true, layerMask);
    wound->transform().SetPosition(wound->transform().position() - vec3(0, WoundDrop, 0));
    if (auto mgr = wound->GetComponent<KnifeWoundMgr>()) {
        mgr->SetEnabled(true);
        // The container for healed wounds is handed over before the target areas are generated.
        mgr->cureWoundContainer = registry->cureWoundContainer;
        mgr->GenerateTargetArea();
    }
    if (filter->sharedMesh)
        wound_marks::GenerateSurturePromptArea(*wound, *filter->sharedMesh,
                                               engine::Material::Load("materials/SurturePrompt"));
    return wound;
}

// The result is a position in generateList, the first whose name matches. The -1 for a missing
// instrument can go straight to TakeUp, which refuses negative numbers.
int ExpertBase::GetToolIndex(const char* toolName) {
    SelectTool* registry = Registry();
    if (!registry) return -1;
    for (size_t i = 0; i < registry->generateList.size(); i++) {
        const GenerateToolByName* tool = registry->generateList[i].ifAlive();
        if (tool && tool->toolName == toolName) return int(i);
    }
    return -1;
}

void ExpertBase::StopAllBlood() {
    if (BloodParticleMgr* blood = BloodParticleMgr::Instance.ifAlive()) blood->DisableAllBlood();
}

bool ExpertBase::TakeUp(int index) {
    SelectTool* registry = Registry();
    if (index < 0 || !registry) return false;
    // An instrument already in hand is kept, and the result is still true, so true does not prove
    // that the one at `index` is held.
    if (!registry->curTool) registry->SetToolIndex(index);
    return true;
}
