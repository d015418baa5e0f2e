/*
 * Lays a dressing along a one-finger drag and removes the healed wounds it covers. ToolBegin makes
 * a template strip; TouchDown clones it, and while the finger is down Rebuild replaces the clone's
 * mesh with a fresh one from BuildStrip. When the finger lifts, RemovalCheck compares that mesh
 * with the healed strips in cureWoundContainer through Covers, and RemoveWound eases the bleeding
 * and clears the wound with all dressings. Strips store their vertices relative to their object's
 * position, which is why positions are added back before comparing.
 */
#include "tools/bandage_func.h"

#include <algorithm>
#include <cmath>

#include "body/body_layers.h"
#include "body/knife_wound_mgr.h"
#include "body/wound_strip.h"
#include "core/data_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "guidance/ui_tutorial.h"
#include "operation/operation_camera.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/physics.h"
#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/strip_builder.h"

ENGINE_COMPONENT(BandageFunc);

namespace {

using engine::vec2;
using engine::vec3;

constexpr float kRayLength = 100;
constexpr int kMask = Layer::Mask(Layer::Skin, Layer::Clothes);
constexpr float kStep = 0.05f;  // the dressing samples the skin this often
// Shares of woundWidth, widest first: at a width of 1 the edge is sought 1, 0.9 and so on down to
// 0.3 from the centre line.
constexpr std::array<float, 8> kSideTries{1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f};
constexpr int kLowSystemMB = 350, kLowGraphicsMB = 90;
constexpr float kLineWidth = 0.6f;
constexpr float kModelScale = 0.6f;
// Used as integer divisors, so the result rounds down: a wound with loseVal 22 gives back 22 / 4 =
// 5 with the shop pad and 22 / 5 = 4 with the basic one.
constexpr int kShopShare = 4, kBasicShare = 5;      // of a healed wound's bleeding that a dressing takes back
constexpr int kNoWoundShop = 4, kNoWoundBasic = 3;  // for a healed strip without its wound component
// Covers reads the first three and the last three vertices, so with fewer than six the two ends
// would overlap.
constexpr int kMinStrip = 6;                        // vertices a dressing needs for the removal check
constexpr std::array<int, 6> kAdviceOffLevels{2, 4, 5, 6, 8, 9};
// The advice of the overlay that a dressed wound shows on levels 0, 1 and 2: the signature.
constexpr std::array<int, 3> kLastAdvice{18, 14, 1};
const vec3 kStartEuler{90, 180, 0};

engine::Camera* Eye() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->mainCamera) return registry->mainCamera.get();
    return engine::Camera::main();
}

vec3 Flat(vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void BandageFunc::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("highMeshMat", highMeshMat);
    fields("bandageMesh", bandageMesh);
    fields("woundMeshFilter", woundMeshFilter);
    fields("isLowTool", isLowTool);
    fields("cureWoundContainer", cureWoundContainer);
    fields("woundWidth", woundWidth);
}

bool BandageFunc::LowMemory() const {
    const engine::Device& device = world().device();
    return device.systemMemoryMB < kLowSystemMB || device.graphicsMemoryMB < kLowGraphicsMB;
}

void BandageFunc::ToolBegin() {
    bandageMesh = engine::Templates::Instantiate("Assistant/Bandage", world());
    bandageMesh->transform().SetPosition(vec3(0));
    // Identity, w first. The strips are cloned from this object and Covers adds only a position to
    // their vertices, so a turned template would put the edges in the wrong place.
    bandageMesh->transform().SetRotation(engine::quat(1, 0, 0, 0));
    isLowTool = !DataManager::Instance->IsToolEquipped(DataManager::ShopToolType::Bandage);
    // The shop pad is the basic pad's child: the basic pad's own renderer goes off to show it alone.
    if (transform().childCount() > 0) {
        engine::Object& pad = *transform().GetChild(0);
        if (auto renderer = pad.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(isLowTool);
        if (pad.transform().childCount() > 0) pad.transform().GetChild(0)->SetActive(!isLowTool);
        pad.transform().SetLocalScale(vec3(kModelScale));
    }
    if (!isLowTool && highMeshMat) {
        if (auto renderer = bandageMesh->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(highMeshMat);
    }
    // Added to the template so that each clone carries a line renderer; the zero width keeps the
    // template's own line from showing, and TouchDown widens the clone's.
    if (LowMemory()) bandageMesh->AddComponent<engine::LineRenderer>()->SetWidth(0, 0);
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) cureWoundContainer = registry->cureWoundContainer;
    rayStep = strip_builder::CoarseStep(world().device().screenHeight);
    woundWidth = StartWidth;
    startRotation = engine::Euler(kStartEuler);
    if (OperationCamera* camera = OperationCamera::Current()) {
        // The callback captures this object, so OnDisable must unsubscribe it; zoomSubscribed_
        // records that there is something to undo.
        camera->OnScaleChange.Subscribe(this, [this](float ceof) { OnCamScaleChange(ceof); });
        zoomSubscribed_ = true;
    }
    if (DataManager::Instance->curLevelIndex < 0) ShowDressHint();
}

// A training surgeon is shown the dressing: a finger drawing along the patient through the training target.
void BandageFunc::ShowDressHint() const {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    if (!registry || !overlay || !registry->mainCamera) return;
    auto screen = [&](vec3 p) {
        vec3 at = registry->mainCamera->WorldToScreenPoint(p);
        return vec3(at.x, at.y, 0);
    };
    vec3 along = DressHintReach * vec3(0, 0, 1);
    overlay->SetMovStraightGesture(screen(registry->tutorialPos - along), screen(registry->tutorialPos + along),
                                   engine::TweenStyle::Loop);
}

// 0 gives FarWidth and 1 gives NearWidth. BuildStrip reads the width on each rebuild, so a new
// value applies to the whole strip being drawn, not just to its next part.
void BandageFunc::OnCamScaleChange(float ceof) { woundWidth = engine::Lerp(FarWidth, NearWidth, ceof); }

void BandageFunc::OnDisable() {
    if (OperationCamera* camera = OperationCamera::Current(); camera && zoomSubscribed_)
        camera->OnScaleChange.Unsubscribe(this);
    zoomSubscribed_ = false;
    DestroyDressings();
    if (bandageMesh) world().Destroy(*bandageMesh);
}

void BandageFunc::ToolFunction() {
    const engine::Input& input = world().input();
    // A second finger freezes the strip as it is: neither the rebuild nor the lift is handled here
    // until a single touch is left.
    if (input.touchCount() != 1) return;
    const engine::Touch& touch = input.GetTouch(0);
    vec3 at(touch.position, 0);
    if (touch.phase == engine::TouchPhase::Began) TouchDown(at);
    if (!engine::Ends(touch.phase)) {
        touchEndPos = at;
        TurnModel();
        Rebuild();
        return;
    }
    if (woundMeshFilter && (!woundMeshFilter->sharedMesh || woundMeshFilter->sharedMesh->vertexCount() <= TinyStrip))
        world().Destroy(woundMeshFilter->gameObject());
    RemovalCheck();
}

void BandageFunc::ToolSelfFunction() {
    const engine::Input& input = world().input();
    if (input.touchCount() > 0 && engine::Ends(input.GetTouch(0).phase)) RemovalCheck();
}

void BandageFunc::TouchDown(vec3 screen) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!bandageMesh) return;
    // Earlier strips stay in the container; woundMeshFilter follows only the newest, and that is
    // the one RemovalCheck judges.
    auto strip = world().Clone(*bandageMesh, registry ? registry->bandageContainer : engine::Handle<engine::Object>());
    woundMeshFilter = strip->GetComponent<engine::MeshFilter>();
    if (LowMemory()) {
        bandageLineRenderer = strip->GetComponent<engine::LineRenderer>();
        if (bandageLineRenderer) {
            bandageLineRenderer->SetPositions({vec3(0), vec3(0)});
            bandageLineRenderer->SetWidth(kLineWidth, kLineWidth);
            if (auto renderer = strip->GetComponent<engine::MeshRenderer>()) {
                if (!renderer->sharedMaterials.empty())
                    bandageLineRenderer->SetSharedMaterial(renderer->sharedMaterials[0]);
                // The line stands in for the strip on screen only. The mesh is still built behind
                // it, because RemovalCheck needs its vertices.
                renderer->SetEnabled(false);
            }
        }
    }
    touchStartPos = screen;
}

void BandageFunc::TurnModel() {
    vec2 swipe = vec2(touchEndPos - touchStartPos);
    if (glm::length(swipe) <= 0) return;
    // x comes first, so the angle is measured from straight up: a swipe of (100, 0) gives 90 and
    // turns the pad by -90 about its own y axis, while one of (0, 100) leaves startRotation as it
    // is.
    float angle = std::atan2(swipe.x, swipe.y) * engine::kRad2Deg;  // from the screen's up, clockwise
    transform().SetRotation(startRotation * engine::AngleAxis(-angle, vec3(0, 1, 0)));
}

void BandageFunc::Rebuild() {
    if (!woundMeshFilter) return;
    woundMeshFilter->sharedMesh = BuildStrip(touchStartPos, touchEndPos);
}

// Works in two passes: rays through the drag find a coarse run on the body, then the line between
// the run's ends is resampled every kStep for centres and normals, from which the edges are
// sought. Too few points in either pass, or no camera, returns an empty mesh with the strip at the
// world origin.
std::shared_ptr<engine::Mesh> BandageFunc::BuildStrip(vec3 screenStart, vec3 screenEnd) {
    auto mesh = std::make_shared<engine::Mesh>("Bandage");
    engine::Camera* eye = Eye();
    engine::Object* strip = woundMeshFilter ? &woundMeshFilter->gameObject() : nullptr;
    auto toOrigin = [&] {
        if (strip) strip->transform().SetPosition(vec3(0));
        return mesh;
    };
    if (!eye) return toOrigin();
    vec3 eyePos = eye->transform().position();
    strip_builder::Probe probe{[eyePos](vec3 p) { return engine::Ray(eyePos, p - eyePos); }, kMask, {}, kRayLength};
    vec2 delta = vec2(screenEnd - screenStart);
    vec2 d = engine::Normalized(delta);
    std::vector<engine::Ray> coarse;
    // Rounds down and starts at the touch: a 100-pixel drag with a step of 8 casts 12 rays, at 0
    // to 88 pixels.
    for (int i = 0; i < int(glm::length(delta) / rayStep); i++)
        coarse.push_back(eye->ScreenPointToRay(vec2(screenStart) + d * (rayStep * float(i))));
    std::vector<vec3> run = strip_builder::CoarseRun(coarse, probe);
    if (run.size() < 3) return toOrigin();
    strip_builder::Axis axis{run.front(), run.back()};
    wound_strip::Sections s;
    strip_builder::Resample(axis, kStep, probe, s);
    strip_builder::RunningMeans(s.normals);
    // Each side tries nearer and nearer the centre; off the body on the − side the dressing ends.
    engine::RaycastHit hit;
    vec3 w = axis.direction();
    auto trySide = [&](vec3 centre, vec3 side, std::vector<vec3>& out) {
        for (float f : kSideTries) {
            if (engine::Physics::Raycast(probe.rayTo(centre + side * (woundWidth * f)), hit, kRayLength, kMask)) {
                out.push_back(hit.point);
                return true;
            }
        }
        return false;
    };
    for (size_t k = 0; k < s.centres.size(); k++) {
        // Perpendicular to both the normal and the drawn line: normal (0, 1, 0) and direction (0,
        // 0, 1) give (1, 0, 0).
        vec3 side = glm::cross(s.normals[k], w);
        // This side goes first, so a miss ends the strip before the section has put a point on
        // either edge.
        if (!trySide(s.centres[k], -side, s.lipB)) break;
        trySide(s.centres[k], side, s.lipA);
    }
    woundPos = s.centres, woundNor = s.normals, leftWoundPos = s.lipB, rightWoundPos = s.lipA;
    if (s.count() < 3) return toOrigin();
    vec3 middle = wound_strip::Middle(s.centres);
    // The object sits at the middle of the strip and Write is given the same point, so vertex plus
    // position gives the world place again.
    if (strip) strip->transform().SetPosition(middle);
    wound_strip::Write(*mesh, s, middle, wound_strip::Band, true);
    if (bandageLineRenderer) bandageLineRenderer->SetPositions({s.centres.front(), s.centres.back()});
    return mesh;
}

// At each end of a healed wound the dressing's two edges must lie on the two sides of the wound's centre line.
bool BandageFunc::Covers(const engine::Mesh& healed, vec3 healedPos, const engine::Mesh& g, vec3 gPos) {
    // Vertices come in threes, a centre then its two edges, so hv[0] and hv[hl - 3] are the end
    // centres. Both meshes need at least kMinStrip vertices, which RemovalCheck ensures; with
    // fewer than three, hl - 3 would wrap around.
    const auto& hv = healed.vertices();
    const auto& gv = g.vertices();
    size_t hl = hv.size(), gl = gv.size();
    vec3 c1 = Flat(hv[0] + healedPos), c2 = Flat(hv[hl - 3] + healedPos);
    vec3 dA1 = Flat(hv[1] - hv[0]), dB1 = Flat(hv[2] - hv[0]);
    vec3 dA2 = Flat(hv[hl - 2] - hv[hl - 3]), dB2 = Flat(hv[hl - 1] - hv[hl - 3]);
    vec3 gA1 = Flat(gv[1] + gPos), gB1 = Flat(gv[2] + gPos), gA2 = Flat(gv[gl - 2] + gPos),
         gB2 = Flat(gv[gl - 1] + gPos);
    // A dressing may be drawn against the wound's direction, which swaps its edges, so the side
    // vectors are swapped too. Each product is a sign test: with the side vector (1, 0, 0), an
    // edge offset of (0.4, 0, 2) passes with 0.4 and (-0.1, 0, 2) fails. An edge exactly on the
    // centre line passes.
    bool same = glm::dot(Flat(gv[gl - 3] - gv[0]), c2 - c1) >= 0;
    return glm::dot(gA1 - c1, same ? dB1 : dA2) >= 0 && glm::dot(gB1 - c1, same ? dA1 : dB2) >= 0 &&
           glm::dot(gA2 - c2, same ? dB2 : dA1) >= 0 && glm::dot(gB2 - c2, same ? dA2 : dB1) >= 0;
}

// Both the lift and the pointer's release ask for the check in the same frame; one dressing is judged once.
void BandageFunc::RemovalCheck() {
    int64_t frame = world().time().frameCount;
    if (frame == lastCheckFrame_) return;
    lastCheckFrame_ = frame;
    if (!woundMeshFilter || !woundMeshFilter->sharedMesh || woundMeshFilter->sharedMesh->vertexCount() < kMinStrip)
        return;
    if (!cureWoundContainer) return;
    // The dressing goes with the first wound it covers; it still judges the rest.
    std::shared_ptr<engine::Mesh> dressing = woundMeshFilter->sharedMesh;
    vec3 at = woundMeshFilter->transform().position();
    engine::Transform& healed = cureWoundContainer->transform();
    for (int i = 0; i < healed.childCount(); i++) {
        auto h = healed.GetChild(i);
        auto filter = h->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() < kMinStrip) continue;
        if (!Covers(*filter->sharedMesh, h->transform().position(), *dressing, at)) continue;
        RemoveWound(*h);
        i--;  // the removed wound left the list at once
    }
}

void BandageFunc::RemoveWound(engine::Object& healed) {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen) {
        auto mgr = healed.GetComponent<KnifeWoundMgr>();
        int taken =
            mgr ? mgr->loseVal / (isLowTool ? kBasicShare : kShopShare) : (isLowTool ? kNoWoundBasic : kNoWoundShop);
        screen->SetLoseHealthVal(screen->LoseHealthVal() - taken);
        if (engine::Camera* eye = Eye())
            screen->PlayHookAnimation(eye->WorldToScreenPoint(healed.transform().position()));
    }
    int level = DataManager::Instance->curLevelIndex;
    bool adviceOff = std::find(kAdviceOffLevels.begin(), kAdviceOffLevels.end(), level) != kAdviceOffLevels.end();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // Has to be read before DestroyDressings empties the container. For a second wound under the
    // same dressing it is false, as the first removal took the strips.
    bool dressed = registry && registry->bandageContainer && registry->bandageContainer->transform().childCount() > 0;
    DestroyDressings();
    world().Destroy(healed);
    UITutorial::Finish(UITutorial::SelectBandage);
    // The last advice (sign the case sheet) shows while advice mode is still on; only then does the mode end.
    ShowLastAdvice(level);
    if (screen && adviceOff && dressed) screen->SetNeedAdvice(false);
}

void BandageFunc::ShowLastAdvice(int level) {
    UISBTutorial* overlay = UISBTutorial::Instance.ifAlive();
    // Levels index the table directly: level 1 shows advice 14, while a negative level or level 3
    // onwards shows none.
    if (!overlay || level < 0 || level >= int(kLastAdvice.size())) return;
    overlay->ShowAdvice(0, true, kLastAdvice[size_t(level)], true);
}

void BandageFunc::DestroyDressings() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->bandageContainer) return;
    engine::Transform& strips = registry->bandageContainer->transform();
    // Backwards, because a destroyed child leaves the list at once: the indices still to visit do
    // not shift.
    for (int i = strips.childCount() - 1; i >= 0; i--) world().Destroy(*strips.GetChild(i));
}
