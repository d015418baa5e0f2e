// The scalpel's judgement of a finished cut: its right and wrong costs, the blood spot it leaves inside the patient,
// the guided levels' advice and warning, the extra-cut count of the first levels and the training cut's rule.
#include <algorithm>

#include "body/body_layers.h"
#include "body/knife_wound_mgr.h"
#include "body/wrong_blood_mgr.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/operation_camera.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/knife_func.h"

namespace {

using engine::vec2;
using engine::vec3;

constexpr float kRayLength = 100;
constexpr int kRightMask = Layer::Mask(Layer::Skin, Layer::OrganSurface);
constexpr int kWrongMask = Layer::Mask(Layer::Organ);
constexpr int kBloodMask = Layer::Mask(Layer::OrganSurface, Layer::Bone, Layer::Organ);
constexpr float kTargetReach = 0.8f;  // a cut farther than this from the target strip deviates
constexpr float kStomachReach = 1.5f;
constexpr float kTutorialReach = 1;
constexpr float kPointReach = 5, kNearPointReach = 1;  // of the anaesthesia and disinfection points
constexpr float kBloodSpotStep = 5;                    // screen pixels between the wrong cut's blood probes
constexpr float kLowEmission = 2;

DataManager& Data() { return *DataManager::Instance; }

bool NearAny(const std::vector<vec3>& points, vec3 p, float reach) {
    return std::any_of(points.begin(), points.end(), [&](vec3 q) { return glm::distance(p, q) < reach; });
}

}  // namespace

bool KnifeFunc::IsRightOperate() {
    engine::Camera* eye = Eye();
    if (!curWound || !eye || WoundVertices() <= FinishedVertices) return false;
    vec3 from = eye->transform().position();
    return engine::Physics::Raycast(engine::Ray(from, curWound->transform().position() - from), kRayLength, kRightMask);
}

bool KnifeFunc::IsBadOperate() {
    engine::Camera* eye = Eye();
    return eye && engine::Physics::Raycast(eye->ScreenPointToRay(woundScreenEndPos), kRayLength, kWrongMask);
}

void KnifeFunc::RightOptPunish() {
    if (!curWound) return;
    int bleeding = isLowTool ? 20 : 15;
    float base = isLowTool ? 200 : 100;
    GenerateWrongBlood(bleeding, woundScreenStartPos, woundScreenEndPos, false);
    float f = 1;
    if (SelectTool* registry = SelectTool::Instance.ifAlive(); registry && !OperationCamera::IsIn()) {
        vec3 at = curWound->transform().position();
        const DataManager& data = Data();
        if (NearAny(registry->disinfectionPosList, at, kPointReach))
            f = data.IsToolEquipped(DataManager::ShopToolType::Tweezers) ? 0.75f : 0.8f;
        if (NearAny(registry->anesthesiaPosList, at, kPointReach))
            f -= data.IsToolEquipped(DataManager::ShopToolType::NeedleA) ? 0.5f : 0.4f;
    }
    PayCut(base * f, bleeding, false);
}

// Outside the patient a wrong cut costs nothing; inside, a numbed or cleaned place costs less.
void KnifeFunc::WrongOptPunish() {
    if (!OperationCamera::IsIn()) return;
    float g = 1;
    if (SelectTool* registry = SelectTool::Instance.ifAlive(); registry && curWound) {
        vec3 at = curWound->transform().position();
        if (NearAny(registry->anesthesiaPosList, at, kNearPointReach)) g = 0.5f;
        if (NearAny(registry->disinfectionPosList, at, kNearPointReach)) g -= 0.25f;
    }
    int bleeding = isLowTool ? 25 : 20;
    GenerateWrongBlood(bleeding, woundScreenStartPos, woundScreenEndPos, true);
    PayCut(g * (isLowTool ? 500.0f : 300.0f), bleeding, true);
}

void KnifeFunc::PayCut(float health, int bleeding, bool) {
    if (woundMgrScript) woundMgrScript->loseVal = bleeding;
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) {
        screen->SetCurHalth(screen->CurHalth() - health);
        screen->SetLoseHealthVal(screen->LoseHealthVal() + bleeding);
    }
    DataManager& data = Data();
    data.undoHealth = int(health);
    data.undoBleeding = bleeding;
    data.undoWound = curWound;
}

// Inside the patient a cut leaves a bleeding spot: on the organ that a wrong cut crossed, or mid-way along a right one.
void KnifeFunc::GenerateWrongBlood(int num, vec3 screenStart, vec3 screenEnd, bool isBadOpt) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    engine::Camera* eye = Eye();
    if (!OperationCamera::IsIn() || !registry || !registry->wrongOptBloodPrb || !eye) return;
    auto spot = engine::Templates::Instantiate(registry->wrongOptBloodPrb, world(), registry->wrongOptBloodContainer);
    if (Data().IsLowPerformance()) {
        if (auto particles = spot->GetComponentInChildren<engine::ParticleSystem>(true))
            particles->emissionRate = kLowEmission;
    }
    auto mark = spot->GetComponent<MarkNum>();
    if (!mark) mark = spot->AddComponent<MarkNum>();
    mark->num = float(num);
    mark->isHammer = false;
    engine::RaycastHit hit;
    if (isBadOpt) {
        vec2 delta = vec2(screenEnd - screenStart);
        vec2 d = engine::Normalized(delta);
        int count = std::max(1, int(glm::length(delta) / kBloodSpotStep));
        for (int i = 0; i < count; i++) {
            if (!engine::Physics::Raycast(eye->ScreenPointToRay(vec2(screenStart) + d * (kBloodSpotStep * float(i))),
                                          hit, kRayLength, kBloodMask))
                continue;
            int layer = hit.object->layer();
            if (layer != Layer::Organ && layer != Layer::OrganSurface) continue;
            spot->transform().SetPosition(hit.point);
            spot->transform().SetForward(hit.normal);
            return;
        }
        return;
    }
    if (WoundVertices() > FinishedVertices) {
        const engine::Mesh& mesh = *woundMeshFilter->sharedMesh;
        size_t at = size_t(3 * (mesh.vertexCount() / 6));
        spot->transform().SetPosition(mesh.vertices()[at] + curWound->transform().position());
        spot->transform().SetForward(mesh.normals()[at]);
    } else if (engine::Physics::Raycast(eye->ScreenPointToRay(screenStart), hit, kRayLength,
                                        Layer::Mask(Layer::OrganSurface))) {
        spot->transform().SetPosition(hit.point);
        spot->transform().SetForward(hit.normal);
    }
}

// On the guided levels a cut away from the target (or one too many) opens the warning; a good one moves the advice.
void KnifeFunc::CheckTutorialOperate() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen || !screen->needAdvice) return;
    bool deviates = Deviates();
    if (WoundVertices() <= FinishedVertices || !screen->needAdvice) return;
    if (deviates) {
        if (UIManager* ui = UIManager::Instance.ifAlive()) ui->EnableUIPanel(UIPanelType::SBConfirm);
        return;
    }
    if (!OperationCamera::IsIn()) {
        screen->adviceIndex = 3;
    } else if (!hasAddIndex) {
        hasAddIndex = true;
        screen->adviceIndex++;
    }
}

bool KnifeFunc::Deviates() const {
    int level = Data().curLevelIndex;
    if (level < 0 || level > 2 || !tarArea || !curWound || WoundVertices() <= FinishedVertices) return false;
    vec3 at = curWound->transform().position();
    int times = Data().knifeTimes;
    if (OperationCamera::IsIn()) {
        UIPlaying* screen = UIPlaying::Instance.ifAlive();
        if (!screen || !screen->stomachTarArea) return false;
        return times > 2 || glm::distance(at, screen->stomachTarArea->transform().position()) > kStomachReach;
    }
    return times > 1 || glm::distance(at, tarArea->transform().position()) > kTargetReach;
}

// The first levels count extra incisions once; the one too many is reported.
void KnifeFunc::CountExtraCut() {
    DataManager& data = Data();
    int level = data.curLevelIndex;
    if (level < 0 || level > 2 || !data.knifeTimesValid) return;
    data.knifeTimes++;
    if (data.knifeTimes == (level == 1 ? 3 : 2)) {
        data.knifeTimesValid = false;
        Platform::Flurry_SpecialKnife(level);
    }
}

// The training cut ends itself once it is long enough near the training point; the tutorial then moves on.
void KnifeFunc::KnifeTutorialFinish() {
    if (Data().curLevelIndex >= 0 || !curWound) return;
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || glm::distance(curWound->transform().position(), registry->tutorialPos) >= kTutorialReach) return;
    if (WoundVertices() < MaxTutorialVerticesLength) return;
    CheckOperate();
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->OnToolCancelBtnClick();
    UITutorial::Finish(UITutorial::SelectKnife);
}
