#include "tools/knife_func.h"

#include <algorithm>

#include "body/body_layers.h"
#include "body/knife_wound_mgr.h"
#include "body/wound_marks.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "guidance/ui_tutorial.h"
#include "operation/operation_camera.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/strip_builder.h"

ENGINE_COMPONENT(KnifeFunc);

namespace {

using engine::vec2;
using engine::vec3;
using Disease = DiseaseMgr::DiseaseType;
using Sound = AudioManager::AudioType;

constexpr float kRayLength = 100;
constexpr int kTipMask = Layer::Mask(Layer::Skin, Layer::OrganSurface, Layer::Organ, Layer::Clothes);
constexpr int kProbeMask = Layer::Mask(Layer::Skin, Layer::Obstacle, Layer::Bone, Layer::Clothes);
constexpr int kLockSteps = 4;        // coarse steps after which the direction locks
constexpr float kFineStep = 0.015f;  // world step of the fine probe
constexpr float kHalfWidthOutside = 0.2f, kHalfWidthInside = 0.4f, kHalfWidthShare = 0.1f;
constexpr float kKeepShare = 0.8f;      // a rebuild that loses more than a fifth of the strip is not taken
constexpr float kTargetReach = 0.8f;    // a cut this near the target strip earns the check mark
constexpr float kForeignBodyReach = 1;  // the large intestine's cut must be this near its mark
const vec3 kParked{100};

DataManager& Data() { return *DataManager::Instance; }

}  // namespace

void KnifeFunc::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("wound", wound);
    fields("foreignBodyGo", foreignBodyGo);
    fields("bleedingParticle", bleedingParticle);
    fields("cureWoundContainer", cureWoundContainer);
    fields("knifeWoundContainer", knifeWoundContainer);
    fields("curWound", curWound);
    fields("isLowTool", isLowTool);
    fields("rayStep", rayStep);
    fields("hasAddIndex", hasAddIndex);
}

bool KnifeFunc::OnSurface(const engine::RaycastHit& hit) {
    int layer = hit.object ? hit.object->layer() : -1;
    return layer == Layer::Skin || layer == Layer::OrganSurface || layer == Layer::Clothes;
}

engine::Camera* KnifeFunc::Eye() const {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->mainCamera) return registry->mainCamera.get();
    return engine::Camera::main();
}

int KnifeFunc::WoundVertices() const {
    return woundMeshFilter && woundMeshFilter->sharedMesh ? woundMeshFilter->sharedMesh->vertexCount() : 0;
}

void KnifeFunc::ToolBegin() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    DataManager& data = Data();
    if (screen && !OperationCamera::IsIn()) {
        data.oldBleeding = screen->LoseHealthVal();
        data.oldHealth = screen->CurHalth();
    }
    ShowGrade();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!tarArea && registry) tarArea = registry->DrawKnifeTarArea();
    if (tarArea) tarArea->SetActive(true);
    wound = engine::Templates::Load("Assistant/Wound");
    foreignBodyGo = engine::Templates::Load("ForeignBody/ring");
    surturePromtMat = engine::Material::Load("materials/SurturePrompt");
    if (registry) {
        cureWoundContainer = registry->cureWoundContainer;
        knifeWoundContainer = registry->knifeWoundContainer;
    }
    woundPos.clear(), woundNor.clear(), leftWoundPos.clear(), rightWoundPos.clear();
    woundLen = maxWoundLen = 0;
    foreignBodyNumSingleWound = 0;
    rayStep = strip_builder::CoarseStep(world().device().screenHeight);
    if (data.curLevelIndex < 0) ShowCutHint();
    AudioManager::Play(Sound::S_Knife);
}

// A training surgeon is shown the cut: a finger drawing down through the training target, over and over.
void KnifeFunc::ShowCutHint() const {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    if (!registry || !overlay) return;
    engine::vec3 at = registry->TutorialScreenPos();
    at.z = 0;
    overlay->SetMovStraightGesture(at + engine::vec3(0, CutHintReach, 0), at - engine::vec3(0, CutHintReach, 0),
                                   engine::TweenStyle::Loop);
}

// The shop's scalpel is the model's "LowKnife"; the basic one its "Knife".
void KnifeFunc::ShowGrade() {
    isLowTool = !Data().IsToolEquipped(DataManager::ShopToolType::Knife);
    if (transform().childCount() == 0) return;
    engine::Transform& model = transform().GetChild(0)->transform();
    if (auto basic = model.Find("Knife")) basic->SetActive(isLowTool);
    if (auto fine = model.Find("LowKnife")) fine->SetActive(!isLowTool);
}

// Put away with the finger still down (the pause, the cancel button under a second finger), the cut ends where it
// stands, as a lift would end it: otherwise its wound would stay without stitch areas and could never be closed.
// Only hidden for a moment, the scalpel goes on with the same cut; taken away by what its own cut set off (the
// training's nurse), the cut is the nurse's to finish.
void KnifeFunc::OnDisable() {
    if (woundMgrScript && curWound && !endingCut_ && !cutting_ && gameObject().destroying()) TouchUp();
    Data().oldBleeding = -1;
    AudioManager::Stop(Sound::S_Open);
    woundPos.clear(), woundNor.clear(), leftWoundPos.clear(), rightWoundPos.clear();
    if (tarArea) tarArea->SetActive(false);
}

void KnifeFunc::ToolFunction() {
    cutting_ = true;
    Cut();
    cutting_ = false;
}

void KnifeFunc::Cut() {
    const engine::Input& input = world().input();
    engine::Camera* eye = Eye();
    if (input.touchCount() == 1 && eye) {
        isTouching = true;
        const engine::Touch& touch = input.GetTouch(0);
        vec3 at(touch.position, 0);
        if (touch.phase == engine::TouchPhase::Began)
            TouchDown(at);
        else
            woundScreenEndPos = at;
        engine::Ray ray = eye->ScreenPointToRay(woundScreenEndPos);
        if (engine::Ends(touch.phase)) TouchUp();
        PlaceTip(ray, touch.phase);
    } else {
        AudioManager::Stop(Sound::S_Open);
        Park();
        isTouching = false;
        SetTipEffect(false);
    }
    if (!isTouching) return AudioManager::Stop(Sound::S_Open);
    if (curWound && woundMeshFilter)
        woundMeshFilter->sharedMesh = DrawWoundMesh(woundScreenStartPos, woundScreenEndPos);
}

void KnifeFunc::ToolSelfFunction() {
    if (world().input().touchCount() == 0) Park();
}

void KnifeFunc::TouchDown(vec3 screen) {
    woundScreenStartPos = woundScreenEndPos = screen;
    curWound = engine::Templates::Instantiate(wound, world(), knifeWoundContainer);
    woundMeshFilter = curWound->GetComponent<engine::MeshFilter>();
    if (!woundMeshFilter) woundMeshFilter = curWound->AddComponent<engine::MeshFilter>();
    woundMgrScript = curWound->GetComponent<KnifeWoundMgr>();
    if (woundMgrScript) {
        woundMgrScript->SetEnabled(true);
        woundMgrScript->cureWoundContainer = cureWoundContainer;
    }
    lockWoundDir = false;
    maxWoundLen = 0;
    foreignBodyNumSingleWound = 0;
    UIPlaying* screenPanel = UIPlaying::Instance.ifAlive();
    canLoseBlood = screenPanel && screenPanel->CanToolUsed;
}

// What the lift sets off (a tutorial's next step) may put the scalpel away: the cut is not ended twice.
void KnifeFunc::TouchUp() {
    endingCut_ = true;
    bool finished = curWound && woundMgrScript && WoundVertices() > FinishedVertices;
    if (finished) {
        woundMgrScript->GenerateTargetArea();
        GenerateSurturePromptArea(*woundMeshFilter->sharedMesh);
        KnifeTutorialFinish();
        CountExtraCut();
    }
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    bool nearTarget = tarArea && curWound &&
                      glm::distance(curWound->transform().position(), tarArea->transform().position()) < kTargetReach;
    if (screen && finished && !OperationCamera::IsIn() && nearTarget && Eye())
        screen->PlayHookAnimation(Eye()->WorldToScreenPoint(curWound->transform().position()));
    Park();
    AudioManager::Stop(Sound::S_Open);
    CheckTutorialOperate();
    if (canLoseBlood) CheckOperate();
    canLoseBlood = false;
    foreignBodyNumSingleWound = 0;
    isTouching = false;
    woundMgrScript = nullptr;
    woundMeshFilter = nullptr;
    endingCut_ = false;
}

// The blade's tip follows the finger's ray on the body until the cut's direction locks; then the strip places it.
void KnifeFunc::PlaceTip(const engine::Ray& ray, engine::TouchPhase phase) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, kRayLength, kTipMask)) {
        if (!lockWoundDir) {
            transform().SetPosition(hit.point);
            transform().SetUp(-hit.normal);
        }
        if (phase == engine::TouchPhase::Moved) AudioManager::Play(Sound::S_Open);
        SetTipEffect(true);
    } else {
        AudioManager::Stop(Sound::S_Open);
        Park();
        SetTipEffect(false);
    }
    if (engine::Ends(phase)) AudioManager::Stop(Sound::S_Open);
}

void KnifeFunc::Park() { transform().SetPosition(kParked); }

void KnifeFunc::SetTipEffect(bool on) {
    if (auto* particles = bleedingParticle.ifAlive()) particles->emission.enabled = on;
}

std::shared_ptr<engine::Mesh> KnifeFunc::DrawWoundMesh(vec3 screenStart, vec3 screenEnd) {
    auto mesh = std::make_shared<engine::Mesh>("KnifeWound");
    engine::Camera* eye = Eye();
    OperationCamera* camera = OperationCamera::Current();
    // While the view moves the finger no longer points along the cut: the strip made so far stays, with whatever
    // lies in it, rather than vanishing at the lift.
    if ((camera && camera->isMoving()) || !eye) {
        bool made = woundMeshFilter && woundMeshFilter->sharedMesh;
        return made ? woundMeshFilter->sharedMesh : mesh;
    }
    Disease disease = DiseaseMgr::Instance->curDiseaseType;
    bool foreignCase = disease == Disease::ForeignBody || disease == Disease::Dachang_ForeignBody;
    vec3 eyePos = eye->transform().position();
    strip_builder::Probe probe{[eyePos](vec3 p) { return engine::Ray(eyePos, p - eyePos); },
                               kProbeMask | (foreignCase ? Layer::Mask(Layer::OrganSurface) : 0), OnSurface,
                               kRayLength};
    woundPos.clear(), woundNor.clear(), leftWoundPos.clear(), rightWoundPos.clear();

    vec2 delta = vec2(screenEnd - screenStart);
    vec2 d = lockWoundDir ? vec2(woundDir) : engine::Normalized(delta);
    maxWoundLen = std::max(glm::dot(delta, d), maxWoundLen);
    int steps = int(maxWoundLen / rayStep);
    if (steps >= kLockSteps && !lockWoundDir) {
        woundDir = vec3(d, 0);
        lockWoundDir = true;
    }
    std::vector<engine::Ray> coarse;
    for (int i = 0; i < steps; i++)
        coarse.push_back(eye->ScreenPointToRay(vec2(screenStart) + d * (rayStep * float(i))));
    std::vector<vec3> run = strip_builder::CoarseRun(coarse, probe);
    if (run.size() < 3) {
        if (curWound) curWound->transform().SetPosition(vec3(0));
        return mesh;
    }
    strip_builder::Axis axis{run.front(), run.back()};
    woundLen = axis.length();
    float half = std::min(OperationCamera::IsIn() ? kHalfWidthInside : kHalfWidthOutside, kHalfWidthShare * woundLen);
    wound_strip::Sections s;
    strip_builder::Resample(axis, kFineStep, probe, s);
    strip_builder::RunningMeans(s.normals);
    strip_builder::CastLips(axis, half, false, probe, s);
    woundPos = s.centres, woundNor = s.normals, leftWoundPos = s.lipA, rightWoundPos = s.lipB;
    int sections = s.count();
    if (sections <= 2) {
        if (curWound) curWound->transform().SetPosition(vec3(0));
        return mesh;
    }
    // A rebuild that loses too much of the strip (an edge ray slipped off the body) keeps the strip and its place.
    std::shared_ptr<engine::Mesh> current = woundMeshFilter ? woundMeshFilter->sharedMesh : nullptr;
    if (current && current->vertexCount() > 0 && 3 * sections < int(kKeepShare * float(current->vertexCount())))
        return current;
    vec3 middle = wound_strip::Middle(s.centres);
    if (curWound) curWound->transform().SetPosition(middle);
    wound_strip::Write(*mesh, s, middle, wound_strip::JustCut, false, true);
    if (lockWoundDir) {
        transform().SetPosition(mesh->vertices()[size_t(3 * sections - 6)] + middle);
        transform().SetRight(-axis.direction());
    }
    SelectTool* registry = SelectTool::Instance.ifAlive();
    bool nearMark = registry && curWound &&
                    glm::distance(curWound->transform().position(), registry->foreignBodyPos) < kForeignBodyReach;
    if (disease == Disease::ForeignBody || (disease == Disease::Dachang_ForeignBody && nearMark))
        GenerateForeignBody(*mesh);
    if (mesh->vertexCount() > MaxTutorialVerticesLength) KnifeTutorialFinish();
    return mesh;
}

void KnifeFunc::GenerateSurturePromptArea(const engine::Mesh& woundMesh) {
    if (curWound) wound_marks::GenerateSurturePromptArea(*curWound, woundMesh, surturePromtMat);
}

void KnifeFunc::GenerateForeignBody(const engine::Mesh& mesh) {
    DiseaseMgr& disease = *DiseaseMgr::Instance;
    if (!OperationCamera::IsIn() || disease.foreignBodyAppear >= disease.foreignBodyNum || !woundMgrScript) return;
    if (wound_marks::GenerateForeignBody(*curWound, mesh, foreignBodyNumSingleWound, foreignBodyGo))
        foreignBodyNumSingleWound++;
}
