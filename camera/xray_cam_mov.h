// The camera of an X-ray view: only the two-finger tilt and zoom, and while the picture shows, a zoom that moves
// the camera along its view's depth alone. Bound controls show and hide the picture.
#pragma once

#include <memory>
#include <vector>

#include "camera/camera_move_interface.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class XRayCamMov : public engine::Component {
public:
    static inline engine::Handle<XRayCamMov> Instance;

    void Bind(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnShowXRayFinish();
    void OnHideXRayBtnClick();

    std::vector<float> camPosLimit{-1000, 1000, -1000, 1000, -1000, 1000};
    std::unique_ptr<CameraMoveInterface> camMoveClass;
    engine::vec3 camXRayOriPos{-11, 26, 3.5f};
    engine::Handle<engine::Object> scenceMask, xRayMask;
};
