#include "camera/camera_move_interface.h"

#include <algorithm>

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"

namespace {

constexpr float StepScale = 0.01f;  // a gesture's step vector is in pixels; this turns it into world units
constexpr float PanSpeedShare = 0.4f;
constexpr float TiltGain = 2;
constexpr float NearEnough = 0.1f;  // a timed move ends this close to its end point
constexpr float MoveOutSpeed = 5;   // world units a second backwards along the view axis
constexpr float FadeFloor = 0.01f;  // the fade sprite's alpha when it shows nothing

bool Ended(const engine::Touch& touch) { return engine::Ends(touch.phase); }

engine::vec3 Flat(engine::vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

CameraMoveInterface::CameraMoveInterface(engine::Object& camera, const std::array<float, 6>& limits)
    : camObj(&camera),
      xMinLimit(limits[0]),
      xMaxLimit(limits[1]),
      yMinLimit(limits[2]),
      yMaxLimit(limits[3]),
      zMinLimit(limits[4]),
      zMaxLimit(limits[5]) {}

engine::Transform& CameraMoveInterface::cam() const { return camObj->transform(); }

float CameraMoveInterface::Delta() const { return engine::World::current().time().deltaTime; }

void CameraMoveInterface::LockRotation() {
    lockLeftMov = lockRightMov = lockUpMov = lockDownMov = false;
    lockRotation = true;
}

void CameraMoveInterface::UnlockRotation() {
    lockLeftMov = lockRightMov = lockUpMov = lockDownMov = true;
    lockRotation = false;
}

void CameraMoveInterface::CameraMove() {
    if (!camObj) return;
    if (bMoveBack && canMovBack) GlideStep();
    if (!lockTwoFingerMov) TwoFingerMove();
    if (!lockOneFingerMov) OneFingerMove();
    if (canMoveIn) DiveStep();
    if (canMovOut) MoveOutStep();
}

// A touch that ends on one of the first levels, outside the patient, glides the camera back over the target line.
bool CameraMoveInterface::StartGlide() {
    int level = DataManager::Instance->curLevelIndex;
    // A dive or a move out owns the camera until it ends.
    if (bMoveBack || isMoving || OperationCamMov::IsIn() || level < 0 || level >= GlideLevels || !targetLine) {
        return false;
    }
    if (!hasInitTargetPos) {
        auto [start, end] = targetLine();
        targetPos = (start + end) / 2.0f;
        hasInitTargetPos = true;
    }
    bMoveBack = true;
    fMoveBackCtl = 0;
    moveStartPos = cam().position();
    // The point at the camera's height from which its present view direction passes through the target.
    engine::vec3 f = -cam().forward();
    float h = moveStartPos.y;
    if (f.y == 0) {
        moveBackPos = moveStartPos;
        return true;
    }
    moveBackPos = {targetPos.x + f.x / f.y * (h - targetPos.y), h, targetPos.z + f.z / f.y * (h - targetPos.y)};
    return true;
}

void CameraMoveInterface::GlideStep() {
    fMoveBackCtl += Delta();
    if (fMoveBackCtl > 1) {
        fMoveBackCtl = 1;
        bMoveBack = false;
    }
    cam().SetPosition(engine::Lerp(moveStartPos, moveBackPos, fMoveBackCtl * fMoveBackCtl));
}

void CameraMoveInterface::OneFingerMove() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->ToolIndex() >= 0) return;
    const engine::Input& input = engine::World::current().input();
    if (input.touchCount() != 1) return;
    if (Ended(input.GetTouch(0)) && StartGlide()) return;
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen || !screen->CanToolUsed) return;
    bMoveBack = false;
    curTouch1 = input.GetTouch(0);
    engine::vec3 v{0};
    if (curTouch1.phase == engine::TouchPhase::Began) oldTouch1 = curTouch1;
    if (curTouch1.phase == engine::TouchPhase::Moved) {
        engine::vec2 d = curTouch1.position - oldTouch1.position;
        v = Flat(-cam().right()) * d.x + Flat(-cam().up()) * d.y;
        speed = moveSpeed * PanSpeedShare;
    }
    oldTouch1 = curTouch1;
    if ((lockLeftMov && v.x > 0) || (lockRightMov && v.x < 0)) v.x = 0;
    if (locakScaling) v.y = 0;
    engine::vec3 from = cam().position();
    engine::vec3 to = from + v * StepScale * speed;
    to = {std::clamp(to.x, xMinLimit, xMaxLimit), std::clamp(to.y, yMinLimit, yMaxLimit),
          std::clamp(to.z, zMinLimit, zMaxLimit)};
    if (OperationCamMov::CurrentScence() == OperationCamMov::ScenceName::Elevator) {
        // The ray reaches as far as the new position's squared distance from the origin: any wall ahead stops it.
        float reach = glm::dot(to, to);
        if (to != from && engine::Physics::Raycast(engine::Ray(from, to - from), reach, 1 << ObstacleLayer)) return;
    }
    cam().SetPosition(to);
}

void CameraMoveInterface::TwoFingerMove() {
    const engine::Input& input = engine::World::current().input();
    if (input.touchCount() != 2) return;
    if ((Ended(input.GetTouch(1)) || Ended(input.GetTouch(0))) && StartGlide()) return;
    bMoveBack = false;
    curTouch1 = input.GetTouch(0);
    curTouch2 = input.GetTouch(1);
    engine::vec3 v{0};
    float pitch = cam().eulerAngles().x;
    if (curTouch1.phase == engine::TouchPhase::Moved && curTouch2.phase == engine::TouchPhase::Moved) {
        engine::vec2 d1 = curTouch1.position - oldTouch1.position, d2 = curTouch2.position - oldTouch2.position;
        if (glm::dot(d1, d2) > 0) {
            Tilt(pitch);
        } else {
            v = cam().forward();
            float now = glm::distance(curTouch1.position, curTouch2.position);
            float before = glm::distance(oldTouch1.position, oldTouch2.position);
            speed = moveSpeed * (now - before);
        }
    }
    oldTouch1 = curTouch1;
    oldTouch2 = curTouch2;
    if ((lockDownMov && v.y < 0) || (lockUpMov && v.y > 0)) v.z = 0;
    if ((lockLeftMov && v.x > 0) || (lockRightMov && v.x < 0)) v.x = 0;
    if (locakScaling) v.y = 0;
    engine::vec3 to = cam().position() + v * StepScale * speed;
    to.x = std::clamp(to.x, xMinLimit, xMaxLimit);
    to.z = std::clamp(to.z, zMinLimit, zMaxLimit);
    if (to.y > yMaxLimit || to.y < yMinLimit) return;
    if (OnCamMove.hasSubscribers() && std::abs(to.y) > 0.001f)
        OnCamMove.Raise((to.y - yMinLimit) / (yMaxLimit - yMinLimit));
    engine::vec3 euler = cam().eulerAngles();
    cam().SetPosition(to);
    cam().SetEulerAngles({std::clamp(pitch, xMinEulerLimit, xMaxEulerLimit), euler.y, euler.z});
}

// Both fingers moving up tilt the camera down, towards looking straight at the patient.
void CameraMoveInterface::Tilt(float& pitch) {
    float now = (curTouch1.position.y + curTouch2.position.y) / 2;
    float before = (oldTouch1.position.y + oldTouch2.position.y) / 2;
    pitch += Delta() * (now - before) * TiltGain;
}

// A glide still under way would pull the camera back over the target line after it has arrived inside.
void CameraMoveInterface::StartMovIn(engine::vec3, engine::vec3 tarPos, engine::vec3 midPos) {
    lockOneFingerMov = lockTwoFingerMov = true;
    bMoveBack = false;
    tarMovInPos = tarPos;
    t = 0;
    tarMovOutPos = startMovInPos = cam().position();
    startMovInEulerAngle = cam().eulerAngles();
    midMovInPos = midPos;
    movInAngle = {90, 180, 0};
    canMoveIn = isMoving = true;
}

void CameraMoveInterface::StartMovOut() {
    bMoveBack = false;
    t = 0;
    canMovOut = isMoving = true;
}

void CameraMoveInterface::DiveStep() {
    if (OperationCamMov* owner = OperationCamMov::Instance.ifAlive()) movInAngle.z = owner->moveInZAngle;
    cam().SetPosition(engine::Lerp(startMovInPos, midMovInPos, t));
    engine::vec3 e = startMovInEulerAngle + (movInAngle - startMovInEulerAngle) * std::clamp(t, 0.0f, 1.0f);
    cam().SetEulerAngles(e);
    t += Delta();
    if (t > 1) {
        cam().SetPosition(tarMovInPos);
        cam().SetEulerAngles(movInAngle);
    }
    SetFade(engine::Lerp(FadeFloor, 1.0f, t));
    ray = engine::Ray(cam().position(), cam().forward());
    bool blocked = engine::Physics::Raycast(ray, hit, NearEnough);
    if (t > 1 || glm::distance(cam().position(), tarMovInPos) < NearEnough || blocked) EndDive();
}

// The finger gestures stay locked while the camera is inside; the move out releases them.
void CameraMoveInterface::EndDive() {
    cam().SetPosition(tarMovInPos);
    cam().SetEulerAngles(movInAngle);
    isMoving = canMoveIn = false;
    SetFade(FadeFloor);
    MovInFinish.Raise(true);
}

void CameraMoveInterface::MoveOutStep() {
    cam().SetPosition(cam().position() - cam().forward() * Delta() * MoveOutSpeed);
    t += Delta();
    if (t > 1) {
        cam().SetPosition(tarMovOutPos);
        cam().SetEulerAngles(startMovInEulerAngle);
    }
    SetFade(engine::Lerp(FadeFloor, 1.0f, t));
    if (glm::distance(cam().position(), tarMovOutPos) >= NearEnough) return;
    lockOneFingerMov = lockTwoFingerMov = false;
    isMoving = canMovOut = false;
    SetFade(FadeFloor);
    MovOutFinish.Raise(false);
}

// The operation screen's full-screen black sprite fades in as a timed move goes on.
void CameraMoveInterface::SetFade(float alpha) const {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen || !screen->backButton) return;
    screen->backButton->SetColor({0, 0, 0, alpha});
}
