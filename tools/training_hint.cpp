/*
 * These helpers look the overlay up on each call and do nothing, or return none or false, without
 * it, so callers need no check of their own. TapOver turns a scene point into an overlay point and
 * hands it to TapAt.
 */
#include "tools/training_hint.h"

#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

std::optional<engine::vec3> training_hint::OverlayPoint(engine::vec3 scenePoint) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    if (!registry || !overlay || !registry->mainCamera) return std::nullopt;
    engine::vec3 local = overlay->ScreenToLocal(registry->mainCamera->WorldToScreenPoint(scenePoint));
    // The depth left from the projection is dropped, so the finger stays in the overlay's plane.
    return engine::vec3(local.x, local.y, 0);
}

void training_hint::TapAt(engine::vec3 overlayPoint) {
    if (UITutorial* overlay = UITutorial::Instance.ifAlive()) overlay->SetClickGesture(overlayPoint, nullptr);
}

void training_hint::TapOver(engine::vec3 scenePoint) {
    if (auto at = OverlayPoint(scenePoint)) TapAt(*at);
}

bool training_hint::Tapping() {
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    return overlay && overlay->clickGesture && overlay->clickGesture->activeSelf();
}

void training_hint::Hide() {
    if (UITutorial* overlay = UITutorial::Instance.ifAlive()) overlay->HideGesture();
}
