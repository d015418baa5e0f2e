// Touches turned into camera motion for one camera object: a one-finger pan over the patient, a two-finger tilt
// (both fingers moving the same way) or zoom along the view axis (fingers apart or together), the locks with which
// instruments, tutorials and the X-ray view restrict them, the re-centring glide of the first three levels, and the
// two timed moves of an operation: the dive into the opened wound and the move back out.
//
// A plain class, not a component: a camera component makes one when it starts, calls `CameraMove` once per late
// frame and drops it when disabled. The camera moves only while fingers move; there is no inertia. Angles are Euler
// degrees as the scene reports them (0 to 360); positions are world space.
#pragma once

#include <array>
#include <functional>
#include <utility>

#include "platform/input/input.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/scene/ray.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

class CameraMoveInterface {
public:
    using OnCamMoveFloatDelegate = engine::Event<float>;
    using OnCamMoveDelegate = engine::Event<bool>;
    // The start and end of the case's first target line, which the glide of the first levels centres on.
    using TargetLine = std::function<std::pair<engine::vec3, engine::vec3>()>;

    static constexpr int ObstacleLayer = 16;  // what stops a pan in the elevator
    static constexpr int GlideLevels = 3;     // levels 0 to 2 glide back to the target line

    CameraMoveInterface(engine::Object& camera, const std::array<float, 6>& limits);

    void CameraMove();
    void OneFingerMove();
    void TwoFingerMove();
    // `startPos` is not used: the dive starts from the camera's pose when it begins.
    void StartMovIn(engine::vec3 startPos, engine::vec3 tarPos, engine::vec3 midPos);
    void StartMovOut();

    void LockLeft() { lockLeftMov = true; }
    void UnlockLeft() { lockLeftMov = false; }
    void LockRight() { lockRightMov = true; }
    void UnlockRight() { lockRightMov = false; }
    void LockUp() { lockUpMov = true; }
    void UnlockUp() { lockUpMov = false; }
    void LockDown() { lockDownMov = true; }
    void UnlockDown() { lockDownMov = false; }
    void LockScaling() { locakScaling = true; }
    void UnlockScaling() { locakScaling = false; }
    void LockOneFingerMov() { lockOneFingerMov = true; }
    void UnlockOneFingerMov() { lockOneFingerMov = false; }
    void LockTwoFingerMov() { lockTwoFingerMov = true; }
    void UnlockTwoFingerMov() { lockTwoFingerMov = false; }
    void LockRotation();
    void UnlockRotation();

    engine::Handle<engine::Object> camObj;
    float xMinLimit, xMaxLimit, yMinLimit, yMaxLimit, zMinLimit, zMaxLimit;
    float xMinEulerLimit = 20, xMaxEulerLimit = 70;
    float yMinEulerLimit = 140, yMaxEulerLimit = 220;  // kept with the pitch range; no gesture turns the yaw
    float moveSpeed = 4, speed = 0;

    bool lockLeftMov = false, lockRightMov = false, lockUpMov = false, lockDownMov = false;
    bool locakScaling = false, lockOneFingerMov = false, lockTwoFingerMov = false;
    bool lockRotation = true;

    engine::Touch curTouch1, curTouch2, oldTouch1, oldTouch2;

    bool canMoveIn = false, canMovOut = false, isMoving = false;
    float t = 0;
    engine::vec3 tarMovInPos{0}, midMovInPos{0}, startMovInPos{0}, startMovInEulerAngle{0};
    engine::vec3 movInAngle{90, 180, 0};
    engine::vec3 tarMovOutPos{0};
    engine::Ray ray;
    engine::RaycastHit hit;

    bool hasInitTargetPos = false, bMoveBack = false, canMovBack = true;
    engine::vec3 targetPos{0}, moveStartPos{0}, moveBackPos{0};
    float fMoveBackCtl = 0;
    TargetLine targetLine;  // set by the owner; without it the glide never starts

    OnCamMoveFloatDelegate OnCamMove;
    OnCamMoveDelegate MovInFinish, MovOutFinish;

private:
    engine::Transform& cam() const;
    bool StartGlide();
    void GlideStep();
    void Tilt(float& pitch);
    void DiveStep();
    void MoveOutStep();
    void EndDive();
    void SetFade(float alpha) const;
    float Delta() const;
};
