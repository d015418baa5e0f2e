/*
 * Turns a one-finger swipe into stitches. ToolBegin makes the preview line and shows the prompts,
 * and OnDisable takes both back. In between, ToolSelfFunction records the swipe's two ends in
 * screen pixels, and both Preview and MakeStitches cast their own rays from them. The preview is
 * therefore only a picture: a swipe can stitch even when no line could be drawn.
 */
#include "tools/needle_func.h"

#include "body/body_layers.h"
#include "body/knife_wound_mgr.h"
#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(NeedleFunc);
ENGINE_COMPONENT(OnNeedleCollide);

namespace {

using engine::vec3;

constexpr float kRayLength = 100;
// Stitch rays look for the two lip layers only, unlike the preview's rays, which look for the
// body's surfaces.
constexpr int kAreaMask = Layer::Mask(Layer::LipA, Layer::LipB);

// Prefers the registry's camera and falls back to the main one. The result can still be null, so
// each caller tests it.
engine::Camera* Eye() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->mainCamera) return registry->mainCamera.get();
    return engine::Camera::main();
}

}  // namespace

void NeedleFunc::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("lineGo", lineGo);
    fields("lineRenderer", lineRenderer);
    fields("touchStartPos", touchStartPos);
    fields("touchEndPos", touchEndPos);
}

void NeedleFunc::ToolBegin() {
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) lineMat = registry->lineMat;
    lineGo = world().CreateObject("LineGo");
    lineGo->SetLayer(Layer::Prompt);
    lineRenderer = lineGo->AddComponent<engine::LineRenderer>();
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetWidth(LineWidth, LineWidth);
    lineRenderer->SetColors(engine::Color{}, engine::Color{});
    if (lineMat) lineRenderer->SetSharedMaterial(lineMat);
    // The child count is tested first because a needle without children has no child 0 to hide.
    if (transform().childCount() > 0) transform().GetChild(0)->SetActive(false);
    SetPromptAreaState(true);
    if (DataManager::Instance->curLevelIndex < 0) ShowSwipeHint();
}

// A training surgeon is shown the swipe across the first wound: from just right of its middle, a seventh of the
// screen further right, over and over.
void NeedleFunc::ShowSwipeHint() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    engine::Camera* eye = Eye();
    if (!registry || !overlay || !eye || !registry->knifeWoundContainer) return;
    const engine::Transform& wounds = registry->knifeWoundContainer->transform();
    if (wounds.childCount() == 0) return;
    // Half a unit along the world's x axis, added before the projection, so its size on the screen
    // depends on the camera.
    vec3 from = eye->WorldToScreenPoint(wounds.GetChild(0)->transform().position() + 0.5f * vec3(1, 0, 0));
    from.z = 0;
    // On a 700-pixel screen the swipe is 100 pixels long.
    vec3 to = from + vec3(float(world().device().screenWidth) / 7, 0, 0);
    overlay->SetMovStraightGesture(from, to, engine::TweenStyle::Loop);
}

void NeedleFunc::OnDisable() {
    SetPromptAreaState(false);
    // The line is an object of its own, not a child of the needle, so it has to be destroyed here.
    if (lineGo) world().Destroy(*lineGo);
}

void NeedleFunc::SetPromptAreaState(bool isActive) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->surturePromptContainer) registry->surturePromptContainer->SetActiveRecursively(isActive);
}

void NeedleFunc::ToolSelfFunction() {
    const engine::Input& input = world().input();
    // Any count but one clears the line but leaves `touchStartPos` as it was; only a new
    // touch-down moves it.
    if (input.touchCount() != 1) return ClearPreview();
    const engine::Touch& touch = input.GetTouch(0);
    vec3 at(touch.position, 0);
    switch (touch.phase) {
        case engine::TouchPhase::Began: touchStartPos = at; break;
        case engine::TouchPhase::Moved:
            touchEndPos = at;
            Preview();
            break;
        case engine::TouchPhase::Ended:
        // A cancelled touch is handled like a lift and can make stitches too.
        case engine::TouchPhase::Canceled:
            touchEndPos = at;
            MakeStitches();
            ClearPreview();
            break;
        // A finger that rests keeps the line already drawn.
        default: break;
    }
}

// The preview lies on the body; while either end is off it, the line keeps its last points.
void NeedleFunc::Preview() {
    engine::Camera* eye = Eye();
    if (!eye || !lineRenderer) return;
    engine::RaycastHit from, to;
    // Both rays must hit before the line is touched, so it never gets one new end and one old one.
    if (!engine::Physics::Raycast(eye->ScreenPointToRay(touchStartPos), from, kRayLength, Layer::Surfaces)) return;
    if (!engine::Physics::Raycast(eye->ScreenPointToRay(touchEndPos), to, kRayLength, Layer::Surfaces)) return;
    lineRenderer->SetPositions({from.point, to.point});
}

void NeedleFunc::ClearPreview() {
    // Two equal points leave nothing to see, and the renderer stays ready for the next swipe.
    if (lineRenderer) lineRenderer->SetPositions({vec3(0), vec3(0)});
}

// Every pair of areas of one wound under the swipe's two ends is a stitch; a stitch may heal the wound and take its
// areas away, so each pair is tested again before it is used.
void NeedleFunc::MakeStitches() {
    engine::Camera* eye = Eye();
    if (!eye) return;
    // Takes every area along the ray, not just the nearest, so areas that overlap on the screen
    // all count. Two hits at the start and three at the end give six pairs to test.
    auto starts = engine::Physics::RaycastAll(eye->ScreenPointToRay(touchStartPos), kRayLength, kAreaMask);
    auto ends = engine::Physics::RaycastAll(eye->ScreenPointToRay(touchEndPos), kRayLength, kAreaMask);
    for (const engine::RaycastHit& s : starts) {
        for (const engine::RaycastHit& e : ends) {
            if (!s.object || !e.object || s.object == e.object) continue;
            auto wound = s.object->transform().parent();
            // The parent must exist as well as match: two areas without a parent would otherwise
            // compare as equal.
            if (!wound || wound != e.object->transform().parent()) continue;
            // Measured in the world, not on the screen: points 0.06 apart are skipped, points 0.1
            // apart or more go on.
            if (glm::distance(s.point, e.point) < MinStitch) continue;
            if (auto mgr = wound->GetComponent<KnifeWoundMgr>()) mgr->OnSurture(s.point, e.point, s.object, e.object);
        }
    }
}

void OnNeedleCollide::Bind(engine::Fields& fields) { fields("woundMgrScript", woundMgrScript); }

void OnNeedleCollide::Start() {
    // Only the direct parent is asked. If it is missing or has no KnifeWoundMgr, the whole object
    // is destroyed, not just this component.
    auto parent = transform().parent();
    woundMgrScript = parent ? parent->GetComponent<KnifeWoundMgr>() : nullptr;
    if (!woundMgrScript) world().Destroy(gameObject());
}
