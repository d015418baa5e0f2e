/*
 * Turns a single finger on the screen into forces on loose rigid bodies, in two independent ways.
 * The container's component searches with a ray until it has a part, remembers it while exactly
 * one finger stays down, and pushes it every frame by the movement since the frame before. The
 * other component remembers nothing: it casts a ray each frame and pushes its own object when the
 * ray hits it.
 */
#include "tools/throw.h"

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(Throw);
ENGINE_COMPONENT(CanBeMovedByFinger);

void Throw::Bind(engine::Fields& fields) {
    fields("ForceVal", ForceVal);
    fields("throwLayer", throwLayer);
}

void Throw::Update() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry) return;
    canMovByFinger = !registry->curTool;
    if (!canMovByFinger) return;
    const engine::Input& input = world().input();
    // Lifting the finger or adding a second one drops the part and opens the search for a new one.
    if (input.touchCount() != 1) {
        findNewGO = true;
        hitGO = nullptr;
        return;
    }
    engine::vec3 p(input.GetTouch(0).position, 0);
    // The search repeats every frame until it succeeds, so a finger that came down beside a part
    // can still slide onto it.
    if (findNewGO) Grab(p);
    engine::Object* part = hitGO.ifAlive();
    auto body = part ? part->GetComponent<engine::Rigidbody>() : nullptr;
    // The part may have been destroyed or moved to another parent since it was grabbed; only a
    // living direct child of this object is pushed.
    if (body && part->transform().parent().ifAlive() == &gameObject()) {
        body->AddForce(Force * ExchangeScreenMov2World(p, oldPos));
    }
    // Outside the body on a regular level the camera may move again; inside it stays locked.
    OperationCamMov* camera = OperationCamMov::Current();
    if (engine::Ends(input.GetTouch(0).phase) && camera && !camera->isIn && DataManager::Instance->curLevelIndex >= 0)
        camera->UnlockFinger();
    // Stored after the force is worked out, so that the next frame measures its movement from
    // here.
    oldPos = p;
}

// A bone piece in place is no loose part, and nothing behind it can be reached.
void Throw::Grab(engine::vec3 p) {
    engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(p), hit, Reach, throwLayer)) return;
    if (hit.object->layer() == BonePieceLayer) return;
    hitGO = hit.object;
    oldPos = p;
    if (OperationCamMov* camera = OperationCamMov::Current()) camera->LockFinger();
    if (auto body = hitGO->GetComponent<engine::Rigidbody>()) {
        // A kinematic body ignores forces, so it has to be released before the first push.
        body->isKinematic = false;
        body->drag = 0;
    }
    findNewGO = false;
}

engine::vec3 Throw::ExchangeScreenMov2World(engine::vec3 current, engine::vec3 old) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::vec3(0);
    engine::vec3 d = current - old;
    engine::Transform& eye = camera->transform();
    float length = glm::length(engine::vec2(d));
    // The push goes as far against the eye's forward axis as it goes across the screen. A movement
    // of (3, 4) has length 5 and gives (3, 4, -5) on right, up and forward, normalised to about
    // (0.42, 0.57, -0.71); the finger's speed therefore does not change the strength.
    return engine::Normalized(eye.right() * d.x + eye.up() * d.y - eye.forward() * length);
}

void CanBeMovedByFinger::Start() {
    // Update can push only a rigid body, so an object that lacks one gets it here.
    if (!gameObject().GetComponent<engine::Rigidbody>()) gameObject().AddComponent<engine::Rigidbody>();
}

void CanBeMovedByFinger::Update() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    const engine::Input& input = world().input();
    engine::Camera* camera = engine::Camera::main();
    if (!screen || !screen->CanToolUsed || input.touchCount() != 1 || !camera) return;
    const engine::Touch& touch = input.GetTouch(0);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(touch.position), hit, Reach, 1 << PushLayer)) return;
    // Several objects may share the layer; each casts its own ray and reacts only to a hit on
    // itself.
    if (hit.object.ifAlive() != &gameObject()) return;
    engine::vec2 d = touch.deltaPosition;
    // Screen x and y map to world -x and -z whatever the camera's angle, and the force grows with
    // the movement: (5, -2) gives (-50, 0, 20).
    if (auto body = gameObject().GetComponent<engine::Rigidbody>()) body->AddForce(Force * engine::vec3(-d.x, 0, -d.y));
}
