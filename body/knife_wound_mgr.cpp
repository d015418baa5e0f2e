/*
 * Carries a wound from fresh cut to healed scar. The strip mesh holds three vertices for each
 * section: the middle, lip A and lip B. `GenerateTargetArea` lays invisible colliders along both
 * lips, and `OnSurture` turns a pair of them into a position along the cut. `SutureWound` then
 * closes the lips by moving their texture coordinates and measures how much is shut, while
 * `DrawSurturedLine` lays a thread over the skin. When enough is closed, `OnWoundIsSurtured`
 * settles the health, clears the areas and files the wound away.
 */
#include "body/knife_wound_mgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "body/body_layers.h"
#include "body/wound_strip.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "guidance/ui_tutorial.h"
#include "operation/expert_link.h"
#include "operation/operation_camera.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/data/templates.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(KnifeWoundMgr);

namespace {

using engine::vec2;
using engine::vec3;

constexpr int kCleanUpFrames = 100;    // the failed-cut check runs on every 100th frame
constexpr int kFailedCutVertices = 8;  // a strip this small is no cut
constexpr float kAreaStretch = 0.3f;   // one pair of target areas for every 0.3 of cut, times two
constexpr float kAreaDepth = 0.15f;    // half the length of an area along the cut
constexpr float kAreaWidthOutside = 2, kAreaWidthInside = 4;
constexpr float kThreadStep = 0.05f;        // the thread samples the body this often
constexpr float kThreadHalfWidth = 0.025f;  // wide enough to read as a thread from the starting camera
constexpr float kRayLength = 100;
constexpr float kPromptSearch = 1000;
constexpr const char* kThreadTemplate = "SurtureLine";
constexpr const char* kPromptName = "SurturePrompt";

DataManager& Data() { return *DataManager::Instance; }

engine::Camera* MainCamera() {
    // The registry's camera comes first; the engine's main camera stands in when there is no
    // registry or its camera has gone.
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
        if (auto* camera = registry->mainCamera.ifAlive()) return camera;
    }
    return engine::Camera::main();
}

// The surface point under `target` as the main camera sees it.
bool CastFromEye(const engine::Camera& eye, vec3 target, engine::RaycastHit& hit) {
    vec3 from = eye.transform().position();
    return engine::Physics::Raycast(engine::Ray(from, target - from), hit, kRayLength, Layer::Surfaces);
}

}  // namespace

void KnifeWoundMgr::Bind(engine::Fields& fields) {
    fields("meshFilter", meshFilter);
    fields("hitAreaList", hitAreaList);
    fields("sutureRange", sutureRange);
    fields("isRetracted", isRetracted);
    fields("forignBodyNum", forignBodyNum);
    fields("surturePercent", surturePercent);
    fields("isSutured", isSutured);
    fields("loseVal", loseVal);
    fields("cureWoundContainer", cureWoundContainer);
    fields("surtureLineList", surtureLineList);
    fields("isCorrectWound", isCorrectWound);
}

// A training operation keeps its wounds without stitching state; the expert fills its wounds before they start.
void KnifeWoundMgr::Start() {
    // Returning here leaves `stitchingReady_` as it is, so on a negative level only `ManualStart`
    // makes a wound ready.
    if (Data().curLevelIndex < 0) return;
    ExpertLink* expert = ExpertLink::Current();
    // While the expert is working, the number of foreign bodies already set must survive;
    // otherwise it starts from zero.
    if (!expert || !expert->IsWorking()) forignBodyNum = 0;
    isSutured = isRetracted = isCorrectWound = false;
    meshFilter = gameObject().GetComponent<engine::MeshFilter>();
    sutureRange = 50;
    surtureLineList.clear();
    stitchingReady_ = true;
}

// Readies a wound without looking at the level. Unlike `Start` it also empties the area list and
// takes the container for healed wounds, but it leaves `sutureRange` and the state flags alone.
void KnifeWoundMgr::ManualStart() {
    forignBodyNum = 0;
    meshFilter = gameObject().GetComponent<engine::MeshFilter>();
    hitAreaList.clear();
    surtureLineList.clear();
    stitchingReady_ = true;
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) cureWoundContainer = registry->cureWoundContainer;
}

void KnifeWoundMgr::Update() { CleanUpCheck(); }

void KnifeWoundMgr::CleanUpCheck() {
    if (Data().curLevelIndex < 0 || isCorrectWound) return;
    // Waiting until no finger is down keeps a cut that is still being drawn from being destroyed
    // for its small size.
    if (world().time().frameCount % kCleanUpFrames != 0 || world().input().touchCount() != 0) return;
    auto filter = gameObject().GetComponent<engine::MeshFilter>();
    // Eight vertices hold only two full sections, so a strip needs at least three sections, nine
    // vertices, to stay.
    if (!filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() <= kFailedCutVertices) {
        world().Destroy(gameObject());
        return;
    }
    // A wound that has passed once is not examined again.
    isCorrectWound = true;
}

// The foreign bodies still lodged here may appear in a later wound.
void KnifeWoundMgr::OnDisable() {
    if (DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive()) disease->foreignBodyAppear -= forignBodyNum;
    if (!stitchingReady_) {
        engine::Log::Info("The Kinfe wound Is Disable");
        return;
    }
    // The threads are created in the world and not under the wound, so they would outlive it if
    // they were not destroyed here.
    for (auto& line : surtureLineList) {
        if (line) world().Destroy(*line);
    }
}

void KnifeWoundMgr::GenerateTargetArea() {
    // More children than foreign bodies is taken to mean that the areas exist already.
    if (transform().childCount() > forignBodyNum) return;
    auto filter = gameObject().GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const std::vector<vec3>& v = filter->sharedMesh->vertices();
    int vertexCount = int(v.size()), sections = vertexCount / 3;
    if (sections < 1) return;
    float w = OperationCamera::IsIn() ? kAreaWidthInside : kAreaWidthOutside;
    // One quad is shared by all the areas of this wound; they differ in place and layer.
    auto quad = std::make_shared<engine::Mesh>("TargetArea");
    quad->SetVertices(
        {{-w / 2, 0, kAreaDepth}, {w / 2, 0, kAreaDepth}, {-w / 2, 0, -kAreaDepth}, {w / 2, 0, -kAreaDepth}});
    quad->SetNormals(std::vector<vec3>(4, vec3(0, 1, 0)));
    quad->SetTriangles({0, 1, 2, 1, 3, 2});
    quad->RecalculateBounds();

    vec3 axis = v[size_t(vertexCount - 3)] - v[0];
    int pairs = int(glm::length(axis) / kAreaStretch);
    // A cut 2 long gives 6 pairs by length and so 24 areas; one 0.5 long gives 1 pair, and falls
    // back to just 2 areas.
    int count = 4 * pairs <= 4 ? 2 : 4 * pairs;
    int step = count == 2 ? 0 : sections / count;
    vec3 origin = transform().position();
    for (int j = 0; j < count; j++) {
        // Neighbouring areas share a section. With 100 sections and 24 areas the step is 4, so
        // areas 0 and 1 sit at section 4, areas 2 and 3 at 12, and the last two at 92. With only
        // two areas both sit at the middle section.
        int section = count == 2 ? sections / 2 : (2 * (j / 2) + 1) * step;
        size_t c = size_t(3 * section);
        bool lipA = j % 2 == 0;
        vec3 lip = v[c + (lipA ? 1 : 2)];
        auto area = world().CreateObject(std::to_string(hitAreaList.size()), gameObject().handle());
        area->AddComponent<engine::MeshFilter>()->sharedMesh = quad;
        area->AddComponent<engine::MeshCollider>()->SetMesh(*quad);
        // Even indices are lip A and odd ones lip B; `OnSurture` relies on this order to tell the
        // lips apart.
        area->SetLayer(lipA ? Layer::LipA : Layer::LipB);
        // Moving the quad out by half its width puts its inner edge on the middle of the cut, so
        // the two areas of a pair meet there without overlapping.
        area->transform().SetPosition(origin + v[c] + engine::Normalized(lip - v[c]) * (w / 2));
        area->transform().SetRotation(engine::LookRotation(axis, vec3(0, 1, 0)));
        hitAreaList.push_back(area);
    }
}

void KnifeWoundMgr::OnSurture(vec3 lineS, vec3 lineE, const engine::Handle<engine::Object>& sGo,
                              const engine::Handle<engine::Object>& eGo) {
    // A wound takes no stitch until its last foreign body is out.
    if (forignBodyNum != 0 || hitAreaList.size() < 2 || !meshFilter) return;
    int b = 0, a = 0;
    for (size_t i = 0; i < hitAreaList.size(); i++) {
        if (hitAreaList[i] == sGo) b = int(i);
        if (hitAreaList[i] == eGo) a = int(i);
    }
    if ((a + b) % 2 == 0) return;  // both on one lip
    int n = int(hitAreaList.size());
    // This is the middle of the stitched pair as a share of the cut. With 24 areas, indices 10 and
    // 11 give 5/12 + 1/24, about 0.46; with 2 areas the result is 0.5. A slanted stitch from 10 to
    // 13 lands on 5/12 + 1/24 as well, through the integer division.
    float ceof = float((a + b) / 4) / float(n / 2) + 1.0f / float(n);
    // Closing comes before drawing, because the thread's label shows the percentage computed here.
    SutureWound(ceof);
    DrawSurturedLine(lineS, lineE);
    AudioManager::Play(AudioManager::AudioType::S_DropMeat);
    // The nurse's finger showed the first stitch; it has been made.
    if (Data().curLevelIndex < 0) {
        if (UITutorial* overlay = UITutorial::Instance.ifAlive()) overlay->HideGesture();
    }
}

// With the camera inside, a section counts as open until its lips pass the middle; outside, from halfway shut.
float KnifeWoundMgr::OpenThreshold() { return OperationCamera::IsIn() ? 0 : -0.425f; }

void KnifeWoundMgr::SutureWound(float ceof) {
    if (!meshFilter) return;
    engine::Mesh& mesh = meshFilter->mesh();
    std::vector<vec2> uv = mesh.uv();
    int n = int(uv.size()) / 3;
    if (n == 0) return;
    // Keeps the centre of the stitch out of the outer tenths of the cut.
    float c = std::clamp(std::clamp(ceof, 0.0f, 1.0f), 0.1f, 0.9f);
    int e = int(c * float(n));
    vec2 relaxed = isRetracted ? wound_strip::Retracted : wound_strip::Open;
    vec2 shut = wound_strip::Stitched;
    int open = 0;
    for (int f = 0; f < n; f++) {
        float& lipA = uv[size_t(3 * f + 1)].x;
        float& lipB = uv[size_t(3 * f + 2)].x;
        // A stitch near either end shuts that end's quarter, however long the wound.
        if ((e < n / 3 && f < n / 4) || (e > n - n / 3 && f > n - n / 4)) lipA = shut.x, lipB = shut.y;
        int g = std::abs(f - e);
        if (g < sutureRange) {
            // A quarter sine eases the lips from shut at the stitch to relaxed at the edge of its
            // range. With a range of 50, distance 0 gives 0, distance 25 about 0.72 and distance
            // 49 about 1.
            float h = std::sin(float(g) / float(sutureRange - 1) * 1.57f);
            // Lip A may only go down and lip B only up, so a new stitch cannot reopen what an
            // earlier one has closed.
            lipA = std::min(lipA, engine::Lerp(shut.x, relaxed.x, h));
            lipB = std::max(lipB, engine::Lerp(shut.y, relaxed.y, h));
        }
        // Lip A alone is judged, after this stitch has been applied, so the count covers the whole
        // wound and not just the sections in range.
        if (lipA > OpenThreshold()) open++;
    }
    mesh.SetUv(std::move(uv));
    // With 100 sections of which 30 are still open, this gives 0.7.
    surturePercent = 1 - float(open) / float(n);
    bool tiny = surturePercent < 0.01f;
    // A stitch that closes next to nothing still reports 2 percent.
    if (tiny) surturePercent = 0.02f;
    // A wound with just two areas heals at its first stitch, whatever share is closed.
    if (!((!tiny && surturePercent > HealedShare) || hitAreaList.size() == 2)) return;
    surturePercent = 1;
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) {
        int level = Data().curLevelIndex;
        if (level == 0) screen->adviceIndex = 9;
        if (level == 1 || level == 6) screen->adviceIndex = OperationCamera::IsIn() ? 7 : 9;
        if (level == 2) screen->adviceIndex = 7;
    }
    OnWoundIsSurtured();
    UITutorial::Finish(UITutorial::SelectNeedle);
}

// The thread follows the body between the two hit points, sampled by rays from the eye, a hair wide on each side.
void KnifeWoundMgr::DrawSurturedLine(vec3 startPos, vec3 endPos) {
    auto thread = engine::Templates::Instantiate(kThreadTemplate, world());
    // Listed before any early return, so that `OnDisable` destroys the thread even when it gets no
    // mesh.
    surtureLineList.push_back(thread);
    engine::Camera* eye = MainCamera();
    int steps = int(glm::length(endPos - startPos) / kThreadStep);
    // Anything under three samples, roughly 0.15 of length, gets neither a mesh nor a percentage
    // label.
    if (steps < 3 || !eye) return;
    vec3 d = engine::Normalized(endPos - startPos);
    std::vector<vec3> centres, normals, edgeA, edgeB;
    engine::RaycastHit hit;
    for (int i = 0; i < steps; i++) {
        // Misses before the first hit are passed over, but a miss after it ends the thread, so the
        // centres form one unbroken run.
        if (CastFromEye(*eye, startPos + d * (kThreadStep * float(i)), hit)) {
            centres.push_back(hit.point);
            normals.push_back(hit.normal);
        } else if (!centres.empty()) {
            break;
        }
    }
    // Horizontal and at right angles to the thread, so the two edges lie on either side of it.
    vec3 side = engine::Normalized(glm::cross(d, vec3(0, 1, 0)));
    for (vec3 p : centres) {
        if (CastFromEye(*eye, p - side * kThreadHalfWidth, hit)) edgeA.push_back(hit.point);
        if (CastFromEye(*eye, p + side * kThreadHalfWidth, hit)) edgeB.push_back(hit.point);
    }
    // Edge rays can miss too, so the shortest list sets the number of sections and keeps every
    // index valid.
    int k = int(std::min({centres.size(), edgeA.size(), edgeB.size()}));
    if (k < 3) return;
    std::vector<vec3> vertices, norms;
    std::vector<vec2> uv;
    vec3 mean(0);
    for (int s = 0; s < k; s++) {
        // A running mean of the normals so far smooths the shading: section 0 uses its own normal,
        // section 1 the average of the first two.
        mean = (mean * float(s) + normals[size_t(s)]) / float(s + 1);
        // The texture's end pieces keep to the outermost sections while the middle stays at 0.4,
        // whatever the length. Five sections get 0, 0.1, 0.4, 0.9 and 1.
        float u = s == 0 ? 0 : s == 1 ? 0.1f : s == k - 1 ? 1 : s == k - 2 ? 0.9f : 0.4f;
        vertices.insert(vertices.end(), {centres[size_t(s)], edgeA[size_t(s)], edgeB[size_t(s)]});
        norms.insert(norms.end(), 3, mean);
        uv.insert(uv.end(), {vec2(u, 0.5f), vec2(u, 0), vec2(u, 1)});
    }
    std::vector<uint32_t> triangles;
    // Four triangles join each section to the next, two on either side of the centre line. The
    // loop stops one section early because each step reads the vertices up to c + 5.
    for (uint32_t c = 0; c < uint32_t(3 * (k - 1)); c += 3)
        triangles.insert(triangles.end(), {c, c + 3, c + 4, c, c + 4, c + 1, c, c + 2, c + 5, c, c + 5, c + 3});
    auto filter = thread->GetComponent<engine::MeshFilter>();
    if (!filter) filter = thread->AddComponent<engine::MeshFilter>();
    engine::Mesh& mesh = filter->mesh();
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(norms));
    mesh.SetUv(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive())
        screen->SetCompletePercentLabel(eye->WorldToViewportPoint((startPos + endPos) / 2.0f), surturePercent, true);
}

void KnifeWoundMgr::OnWoundIsSurtured() {
    // Further stitches can reach this point again, and must not charge the health cost or finish
    // the expert's step twice.
    if (healed_) return;
    healed_ = true;
    if (ExpertLink* expert = ExpertLink::Current()) expert->ExpertOptFinish();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen && !OperationCamera::IsIn()) screen->adviceIndex = int(screen->toolAdviceList.size()) - 1;
    // Counting down keeps the remaining indices valid even if a child leaves the list as it is
    // destroyed.
    for (int i = transform().childCount() - 1; i >= 0; i--) world().Destroy(*transform().GetChild(i));
    if (screen) {
        // The wound's own share of the health loss is taken back, and then the healing is charged
        // once.
        screen->SetLoseHealthVal(screen->LoseHealthVal() - loseVal);
        screen->SetCurHalth(screen->CurHalth() - HealHealthCost);
    }
    isSutured = true;
    // With the list empty, `OnSurture` turns away any later stitch.
    hitAreaList.clear();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // The registry's container is used only when none has been set, for instance by `ManualStart`.
    if (!cureWoundContainer && registry) cureWoundContainer = registry->cureWoundContainer;
    if (cureWoundContainer) transform().SetParent(cureWoundContainer);
    RemoveNearestPrompt();
}

// The stitch prompt that the scalpel left for this wound is the one nearest to it.
void KnifeWoundMgr::RemoveNearestPrompt() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // Without a registry or a prompt container there is nothing to remove.
    if (!registry || !registry->surturePromptContainer) return;
    engine::Transform& prompts = registry->surturePromptContainer->transform();
    engine::Handle<engine::Object> nearest;
    float best = kPromptSearch;
    for (int i = 0; i < prompts.childCount(); i++) {
        auto prompt = prompts.GetChild(i);
        if (prompt->name() != kPromptName) continue;
        float d = glm::distance(prompt->transform().position(), transform().position());
        // The strict comparison ignores prompts 1000 or more away, and on a tie the earlier child
        // wins.
        if (d < best) best = d, nearest = prompt;
    }
    if (nearest) world().Destroy(*nearest);
}
