/*
 * Drives the X-ray camera through a controller that Start builds and Update feeds with the
 * two-finger gesture. Showing the picture puts the camera at a fixed place, turns the masks on and
 * swaps the controller's locks; hiding it reverses masks and locks but leaves the camera where it
 * is. Without a controller the place and the masks still change.
 */
#include "camera/xray_cam_mov.h"

#include <array>

#include "platform/animation/method_registry.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

ENGINE_COMPONENT(XRayCamMov);
ENGINE_METHOD(XRayCamMov, OnShowXRayFinish);

void XRayCamMov::Bind(engine::Fields& fields) {
    fields("camPosLimit", camPosLimit);
    fields("scenceMask", scenceMask);
    fields("xRayMask", xRayMask);
}

void XRayCamMov::Awake() {
    if (!Instance) Instance = this;
}

void XRayCamMov::Start() {
    std::array<float, 6> limits{};
    // A list shorter than six leaves the remaining limits at 0; entries past the sixth are
    // ignored.
    for (size_t i = 0; i < limits.size() && i < camPosLimit.size(); i++) limits[i] = camPosLimit[i];
    camMoveClass = std::make_unique<CameraMoveInterface>(gameObject(), limits);
    camXRayOriPos = {-11, 26, 3.5f};
}

void XRayCamMov::Update() {
    if (camMoveClass) camMoveClass->TwoFingerMove();
}

// Dropping the controller ends the gestures; Update and the lock changes check for it first.
void XRayCamMov::OnDisable() { camMoveClass.reset(); }

// While the picture shows, a zoom keeps the camera's sideways place and height.
void XRayCamMov::OnShowXRayFinish() {
    transform().SetPosition(camXRayOriPos);
    if (scenceMask) scenceMask->SetActive(true);
    if (xRayMask) xRayMask->SetActive(true);
    if (!camMoveClass) return;
    camMoveClass->lockLeftMov = camMoveClass->lockRightMov = camMoveClass->locakScaling = true;
    camMoveClass->lockOneFingerMov = false;
}

void XRayCamMov::OnHideXRayBtnClick() {
    if (scenceMask) scenceMask->SetActive(false);
    if (xRayMask) xRayMask->SetActive(false);
    if (!camMoveClass) return;
    camMoveClass->lockOneFingerMov = true;
    camMoveClass->lockLeftMov = camMoveClass->lockRightMov = camMoveClass->locakScaling = false;
}
