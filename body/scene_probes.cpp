/*
 * Two independent probes. The line probe sets up a two-point renderer in `Start`, hidden, and
 * `Update` then decides each frame whether to show it: `Aim` finds the ends, `Flicker` the alpha,
 * and the renderer gets both before it is enabled. The rotation probe does its whole work in
 * `Start`.
 */
#include "body/scene_probes.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(LineRendererTest);
ENGINE_COMPONENT(TestQua);

void LineRendererTest::Bind(engine::Fields& fields) {
    fields("cam", cam);
    fields("lineRenderer", lineRenderer);
}

void LineRendererTest::Start() {
    // A renderer set in the scene wins, then one already on the object; a new one is added only
    // when both are missing.
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    if (!lineRenderer) lineRenderer = gameObject().AddComponent<engine::LineRenderer>();
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetWidth(Width, Width);
    lineRenderer->SetSharedMaterial(engine::Material::Load(Material));
    lineRenderer->SetEnabled(false);
}

void LineRendererTest::Update() {
    if (!lineRenderer) return;
    const engine::Input& input = world().input();
    // A touch can still be listed in the frame it ends, so the count alone would leave the line up
    // one frame too long.
    bool down = input.touchCount() > 0 && input.GetTouch(0).phase != engine::TouchPhase::Ended &&
                input.GetTouch(0).phase != engine::TouchPhase::Canceled;
    engine::vec3 from, to;
    // The order matters: `down` is tested first, so touch 0 is read only when there is one.
    if (!down || !Aim(input.GetTouch(0).position, from, to)) {
        lineRenderer->SetEnabled(false);
        return;
    }
    Flicker(world().time().deltaTime);
    lineRenderer->SetPositions({from, to});
    engine::Color red{1, 0, 0, alpha};
    lineRenderer->SetColors(red, red);
    lineRenderer->SetEnabled(true);
}

bool LineRendererTest::Aim(engine::vec2 screen, engine::vec3& from, engine::vec3& to) const {
    engine::Camera* eye = engine::Camera::main();
    engine::Camera* view = cam ? cam->GetComponent<engine::Camera>().ifAlive() : nullptr;
    engine::RaycastHit hit;
    // A `cam` that is gone or carries no camera ends like a miss, and the line stays hidden.
    if (!eye || !view || !engine::Physics::Raycast(eye->ScreenPointToRay(screen), hit)) return false;
    // The same screen point at the same depth, as `cam` sees it.
    auto carry = [eye, view](engine::vec3 p) { return view->ScreenToWorldPoint(eye->WorldToScreenPoint(p)); };
    from = carry(hit.point + hit.normal * Reach);
    to = carry(hit.point);
    return true;
}

void LineRendererTest::Flicker(float dt) {
    // A frame of 1/60 s moves alpha by about 0.67, so from 0 it runs 0.67, 1, 0.33, 0: the clamps
    // turn it round at both ends.
    alpha += (rising ? dt : -dt) * FlickerSpeed;
    if (alpha >= 1) alpha = 1, rising = false;
    if (alpha <= 0) alpha = 0, rising = true;
}

void TestQua::Start() {
    engine::quat q = transform().rotation();
    engine::vec3 e = transform().eulerAngles();
    engine::Log::Info("{} turns by the quaternion ({}, {}, {}, {}), Euler ({}, {}, {})", gameObject().name(), q.w, q.x,
                      q.y, q.z, e.x, e.y, e.z);
}
