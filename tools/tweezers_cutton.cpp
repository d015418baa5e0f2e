/*
 * Casts the cotton's place from the tool camera into the main camera's scene and paints a mark
 * where the ray meets skin. Each mark is tested against the target strip, handed to the merger,
 * added to the stroke's average and counted for the training goal. Lifting the finger records the
 * average and merges again. ToolBegin has to run first, since it sets up the strip's corners, the
 * mark container and the merger that painting uses.
 */
#include "tools/tweezers_cutton.h"

#include "body/body_layers.h"
#include "body/combine_mesh.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/data/templates.h"
#include "platform/physics/physics.h"
#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/mark_merger.h"

ENGINE_COMPONENT(TweezersCutton);

namespace {

using engine::vec3;

constexpr const char* kMarkTemplate = "LazerBlack";

// Training levels have negative indices.
bool Training() { return DataManager::Instance->curLevelIndex < 0; }

bool Amputation() {
    using T = DiseaseMgr::DiseaseType;
    DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive();
    if (!disease) return false;
    T type = disease->curDiseaseType;
    // A range test, so it relies on the amputation types standing together in the enum between
    // these two.
    return type >= T::ArmLeft_Amputation && type <= T::LegRight_Amputation;
}

}  // namespace

void TweezersCutton::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("mat", mat);
    fields("cutton", cutton);
    fields("isLowTool", isLowTool);
}

void TweezersCutton::ToolBegin() {
    ShowVariant();
    TakeTargetStrip();
    if (!cutton) cutton = transform().Find("Cutton");
    ResetStroke();
    tutorialFinish = false;
    ShowTrainingHint();
    // The laser may have made the scene's container before; the swab brings the merger if it has none.
    if (!medicineContainer) medicineContainer = MarkMerger::Container(world());
    combineScript = medicineContainer->GetComponent<CombineMesh>();
    if (!combineScript) combineScript = medicineContainer->AddComponent<CombineMesh>();
}

// In training a finger rubs round over the point to be painted.
void TweezersCutton::ShowTrainingHint() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    if (Training() && registry && overlay) overlay->SetMovAroundGesture(registry->TutorialScreenPos());
}

// The shop's swab is the blue one.
void TweezersCutton::ShowVariant() {
    bool shop = DataManager::Instance->IsToolEquipped(DataManager::ShopToolType::Tweezers);
    if (auto fine = transform().Find("niezi_lan")) fine->SetActive(shop);
    if (auto basic = transform().Find("niezi_zhi")) basic->SetActive(!shop);
    isLowTool = !shop;
}

// The strip's corners are the lips of its first and last sections, all at the height of the first.
void TweezersCutton::TakeTargetStrip() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!tarArea && !Amputation() && registry) tarArea = registry->DrawBandageTarArea();
    if (!tarArea) return;
    tarArea->SetActive(true);
    auto filter = tarArea->GetComponent<engine::MeshFilter>();
    const std::vector<vec3>* v = filter && filter->sharedMesh ? &filter->sharedMesh->vertices() : nullptr;
    // The corners are taken at 1, 2, n-2 and n-1. With the smallest size let through, 7, these are
    // 1, 2, 5 and 6, four different vertices; with 4 they would be 1, 2, 2 and 3.
    if (!v || v->size() <= 6) {
        tarArea = {};
        return;
    }
    vec3 at = tarArea->transform().position();
    size_t n = v->size();
    // Only the position is added to the vertices, so a rotation or scale of the strip would not
    // reach the corners.
    tarAreaRect = {at + (*v)[1], at + (*v)[2], at + (*v)[n - 2], at + (*v)[n - 1]};
    for (size_t i = 1; i < 4; i++) tarAreaRect[i].y = tarAreaRect[0].y;
    hasStartCor = hasShowRightOpt = false;
}

// The training count restarts too, so the marks it needs must all come from one touch.
void TweezersCutton::ResetStroke() {
    cnt = medicineCnt = 0;
    averagePos = vec3(0);
}

void TweezersCutton::ToolFunction() {
    const engine::Input& input = world().input();
    if (input.touchCount() != 1) return;
    engine::TouchPhase phase = input.GetTouch(0).phase;
    // Reset before painting, so that the touch's first mark already belongs to the new stroke.
    if (phase == engine::TouchPhase::Began) ResetStroke();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->toolCamera && registry->mainCamera && cutton) {
        engine::Ray ray =
            ChangeRayFromCam1ToCam2(*registry->toolCamera, *registry->mainCamera, cutton->transform().position());
        engine::RaycastHit hit;
        // The spacing is measured from the last mark, even one of an earlier stroke. At most one
        // mark is painted a frame, so a fast stroke leaves wider gaps.
        if (engine::Physics::Raycast(ray, hit, RayLength, 1 << Layer::Skin) &&
            glm::distance(hit.point, oldPos) > MarkSpacing)
            Paint(hit.point, hit.normal);
    }
    if (!engine::Ends(phase)) return;
    // A touch that painted nothing has an average of zero, which this test keeps from being
    // recorded.
    if (glm::length(AveragePos()) > OriginSlack && registry) registry->SetAnethesiaPos(AveragePos());
    hasStartCor = false;
    if (combineScript) combineScript->CombineChildMesh(mat, true);
}

// The template's first child is the mark itself; the rest of the copy only serves to place it.
void TweezersCutton::Paint(vec3 point, vec3 normal) {
    auto copy = engine::Templates::Instantiate(kMarkTemplate, world());
    copy->transform().SetPosition(point);
    copy->transform().SetRotation(engine::LookRotation(normal));
    if (IsMedcineInTarArea(point)) {
        hasStartCor = true;
        if (!hasShowRightOpt) StartRoutine(StartShowRightOptTimer());
        // Set when the timer starts, not when it ends, so marks painted during the wait cannot
        // start another.
        hasShowRightOpt = true;
    }
    oldPos = point;
    if (copy->transform().childCount() > 0) {
        auto mark = copy->transform().GetChild(0);
        if (auto renderer = mark->GetComponent<engine::MeshRenderer>(); renderer && mat)
            renderer->SetSharedMaterial(mat);
        // The mark must leave the copy before the copy is destroyed, or it would go with it.
        mark->transform().SetParent(medicineContainer);
        if (combineScript) combineScript->CombineChildMesh(mat, false);
    }
    world().Destroy(copy);
    GetOperatePos(point);
    // Comes after the average is updated, because the training check reads it.
    CheckIfTutorialFinish();
}

// Each point counts twice in the running average, the first after a restart once.
void TweezersCutton::GetOperatePos(vec3 point) {
    SetAveragePos(point);
    // Along one axis, points 0 and 1 give a sum of 2 over 4 counts. A point at 4 makes that 6 over
    // 5, an average of 1.2, which is 2.8 away: 1.2 is recorded, the far point included, and the
    // new average starts at 4.
    if (glm::distance(point, AveragePos()) > AverageReach) {
        if (SelectTool* registry = SelectTool::Instance.ifAlive()) registry->SetAnethesiaPos(AveragePos());
        averagePos = vec3(0);
        cnt = 0;
    }
    SetAveragePos(point);
}

// Inside unless all four corners lie to one side of the point.
bool TweezersCutton::IsMedcineInTarArea(vec3 p) const {
    if (hasShowRightOpt) return false;
    // On weak devices the first mark counts wherever it falls on the skin.
    if (DataManager::Instance->IsLowPerformance()) return true;
    if (!tarArea || hasStartCor) return false;
    // Height is ignored; only the place seen from above matters.
    p.y = tarAreaRect[0].y;
    std::array<vec3, 4> d;
    for (size_t i = 0; i < 4; i++) d[i] = p - tarAreaRect[i];
    for (size_t i = 0; i < 4; i++) {
        for (size_t j = i + 1; j < 4; j++) {
            // True when two corners are seen at least a right angle apart. For a square from (0,0)
            // to (2,2), the point (1,1) has opposite corners at a product of -2 and passes, while
            // at (5,1) every product is positive. The reach extends slightly past the edges:
            // (2.5,1) still passes, at -0.75.
            if (glm::dot(d[i], d[j]) <= 0) return true;
        }
    }
    return false;
}

engine::Routine TweezersCutton::StartShowRightOptTimer() {
    co_await engine::Seconds(RightOptSeconds);
    // Only the moment the wait ends is tested: a finger lifted and put back in time still earns
    // the tick. Without one touch there is no tick, and the flag set in Paint stays set.
    if (world().input().touchCount() != 1) co_return;
    hasShowRightOpt = true;
    PlayTick();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen && screen->needAdvice) screen->adviceIndex = RightOptAdvice;
}

// The tick shows where the tool camera shows the cotton (and hides the target strip).
void TweezersCutton::PlayTick() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (screen && registry && registry->toolCamera && cutton)
        screen->PlayHookAnimation(registry->toolCamera->WorldToScreenPoint(cutton->transform().position()));
}

void TweezersCutton::CheckIfTutorialFinish() {
    if (!Training() || tutorialFinish) return;
    medicineCnt++;
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // Both conditions must hold: the average lies within 1 of the training point and the touch has
    // made more than 30 marks, so the 31st is the earliest that can finish.
    if (!registry || glm::distance(AveragePos(), registry->tutorialPos) >= TutorialReach ||
        medicineCnt <= TutorialMarks)
        return;
    AudioManager::Play(AudioManager::AudioType::S_Right);
    tutorialFinish = true;
    UITutorial::Finish(UITutorial::SelectTweezers);
    // Keeps later marks from starting the strip's timer.
    hasShowRightOpt = true;
    PlayTick();
}

void TweezersCutton::OnDisable() {
    // The strip is shared by later swabs, so it is hidden rather than destroyed; TakeTargetStrip
    // shows it again.
    if (tarArea) tarArea->SetActive(false);
}
