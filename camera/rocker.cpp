/*
 * Finds the camera, the knob and the background by their place in the scene tree, puts itself at a
 * fixed part of the screen and then polls the touches every frame. Start has to run first, since
 * it subscribes to the knob's press events and derives the travel limit. Update moves the knob off
 * its centre only while such a press is held.
 */
#include "camera/rocker.h"

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

ENGINE_COMPONENT(Rocker);

namespace {

constexpr float KnobReach = 0.4f;                  // of the background's height
constexpr engine::vec2 ScreenPlace{0.75f, 0.16f};  // of the screen's width and height

}  // namespace

void Rocker::Start() {
    if (auto parent = transform().parent()) {
        if (auto grand = parent->transform().parent()) {
            if (auto camera = grand->transform().Find("Camera")) UICam = camera->GetComponent<engine::Camera>();
        }
    }
    rocker = transform().GetChild(0);
    if (rocker) {
        engine::EventListener::Get(*rocker).onPress.Subscribe(
            this, [this](bool pressed) { TouchEventListener(*rocker, pressed); });
    }
    uiCommon.WidthAdapting(gameObject(), true);
    backGroundUISprite = gameObject().GetComponent<engine::Sprite>();
    if (rocker) rockerUISprite = rocker->GetComponent<engine::Sprite>();
    const engine::Device& device = world().device();
    if (UICam) {
        engine::vec3 at{ScreenPlace.x * float(device.screenWidth), ScreenPlace.y * float(device.screenHeight), 0};
        transform().SetPosition(UICam->ScreenToWorldPoint(at));
    }
    touchPos = {-1, -1, 0};
    // A background 200 high gives a limit of 80; without the sprite the limit stays 0 and the knob
    // cannot leave the centre.
    if (backGroundUISprite) posLimit = KnobReach * float(backGroundUISprite->height());
    if (rockerUISprite) {
        if (auto collider = rocker->GetComponent<engine::WidgetCollider>()) collider->SetAutoSize(true);
    }
}

void Rocker::TouchEventListener(engine::Object&, bool isTouched) { isTouchingRocker = isTouched; }

void Rocker::Update() {
    if (!rocker) return;
    const engine::Input& input = world().input();
    // No finger or a second one lets go of the knob, and the hold does not resume when one finger
    // remains: a new press event has to set it.
    if (input.touchCount() != 1) {
        rocker->transform().SetLocalPosition({0, 0, 0});
        isTouchingRocker = false;
        return;
    }
    if (!isTouchingRocker || !UICam) return;
    engine::vec2 p = input.GetTouch(0).position;
    touchPos = {p.x, p.y, 0};
    touchWorldPos = UICam->ScreenToWorldPoint(touchPos);
    // The knob is this object's child, so the finger is brought into this object's space; depth is
    // dropped so that it adds nothing to the distance.
    engine::vec3 local = transform().InverseTransformPoint(touchWorldPos);
    local.z = 0;
    centerOffset = glm::length(local);
    // With a limit of 80, a finger at (120, 90) is 150 away, so the knob goes to (64, 48).
    engine::vec3 knob = centerOffset <= posLimit ? local : engine::Normalized(local) * posLimit;
    rocker->transform().SetLocalPosition(knob);
}

bool Rocker::IsRockerActive() const { return backGroundUISprite && backGroundUISprite->enabled(); }

void Rocker::HideRocker() { uiCommon.HideUI(gameObject(), true); }

void Rocker::ShowRocker() { uiCommon.ShowUI(gameObject(), true); }
