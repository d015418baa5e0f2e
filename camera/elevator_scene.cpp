/*
 * Runs the elevator's set: an intro event handler, a pair of doors, their trigger and a flickering
 * light. The clip's event enables the camera component and moves the scene's leaf objects to
 * another layer. The trigger only clears the doors' closing flag; the doors' own update moves
 * them, and once they are open it sets the flag again and restarts their wait. The light keeps its
 * own clock and drives the patient's shadow along with itself.
 */
#include "camera/elevator_scene.h"

#include <cmath>

#include "body/set_patient_pos.h"
#include "camera/operation_cam_mov.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/method_registry.h"
#include "platform/data/templates.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(ElevatorAniEvent);
ENGINE_COMPONENT(ElevatorDoor);
ENGINE_COMPONENT(ElevatorDoorHit);
ENGINE_COMPONENT(ElevatorLight);
ENGINE_METHOD(ElevatorAniEvent, EnableMovScript);
ENGINE_METHOD(ElevatorAniEvent, PlayArriveSound);

namespace {

// Only objects without children change layer; those above them are just walked through and keep
// theirs.
void SetLayerOfLeaves(engine::Object& o, int layer) {
    if (o.transform().childCount() == 0) return o.SetLayer(layer);
    for (int i = 0; i < o.transform().childCount(); i++) SetLayerOfLeaves(*o.transform().GetChild(i), layer);
}

}  // namespace

// --- ElevatorAniEvent

void ElevatorAniEvent::Bind(engine::Fields& fields) {
    fields("camMovScript", camMovScript);
    fields("scenceGo", scenceGo);
}

void ElevatorAniEvent::Start() {
    if (!DataManager::Instance->IsLowPerformance()) engine::Templates::Instantiate(SetTemplate, world());
}

void ElevatorAniEvent::PlayArriveSound() { AudioManager::Play(AudioManager::AudioType::S_Elevator); }

// The advice overlay greets the player on level 2 once the doors have opened.
void ElevatorAniEvent::EnableMovScript() {
    if (auto* camera = camMovScript.ifAlive()) camera->SetEnabled(true);
    UIManager* ui = UIManager::Instance.ifAlive();
    if (DataManager::Instance->curLevelIndex == 2 && (!ui || ui->PanelNum() == 0)) UISBTutorial::Advise(0, false);
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->SetAidBtnActive(true);
    if (scenceGo) {
        for (int i = 0; i < scenceGo->transform().childCount(); i++)
            SetLayerOfLeaves(*scenceGo->transform().GetChild(i), PlainLayer);
    }
}

// --- ElevatorDoor

void ElevatorDoor::Bind(engine::Fields& fields) {
    fields("leftDoor", leftDoor);
    fields("rightDoor", rightDoor);
}

void ElevatorDoor::Start() {
    b_CloseDoor = true;
    closeTime = world().time().time;
    Onece = false;
}

void ElevatorDoor::Update() {
    if (!leftDoor || !rightDoor) return;
    double now = world().time().time;
    float x = leftDoor->transform().localPosition().x;
    if (!b_CloseDoor) {
        // Onece is armed when the doors reach the open end, so the chime sounds once as the next
        // opening begins; the first opening after Start is silent here.
        if (Onece) {
            Onece = false;
            AudioManager::Play(AudioManager::AudioType::S_Elevator);
        }
        // The opening speed shrinks to zero at 8.1, so the doors only creep towards it; testing
        // against 8 lets the opening end.
        if (x > OpenedAt) {
            b_CloseDoor = true;
            closeTime = now;
            Onece = true;
        }
    }
    // Open leaves closeTime alone, so doors caught while closing reverse without a new wait.
    if (now - closeTime < CloseTimeInterval) return;
    float c = std::abs(x - OpenWidth);
    // Up to the full width, closing gives 0.3 * x: 2.4 at x 8, 0.3 at x 1. Opening gives x - 8.1:
    // -7.1 at x 1, -0.1 at x 8.
    float factor = b_CloseDoor ? (OpenWidth - c) * 0.3f : -c;
    engine::vec3 step = leftDoor->transform().right() * (world().time().deltaTime * factor);
    leftDoor->transform().SetLocalPosition(leftDoor->transform().localPosition() + step);
    rightDoor->transform().SetLocalPosition(rightDoor->transform().localPosition() - step);
}

// --- ElevatorDoorHit

void ElevatorDoorHit::Bind(engine::Fields& fields) { fields("doorScript", doorScript); }

void ElevatorDoorHit::OnTriggerEnter(engine::Collider&) {
    if (auto* doors = doorScript.ifAlive()) doors->Open();
}

// --- ElevatorLight

void ElevatorLight::Bind(engine::Fields& fields) {
    fields("TimeOnDuration", TimeOnDuration);
    fields("NoiseAmount", NoiseAmount);
    fields("envDirectLight", envDirectLight);
}

void ElevatorLight::Start() {
    lightFlashDuration = 4;
    lightFlashInterval = 2;
    timeMark = world().time().time;
    StartRoutine(FindShadow());
}

// The patient is spawned in the registry's first frame, so its shadow is there once that frame has ended.
engine::Routine ElevatorLight::FindShadow() {
    co_await engine::EndOfFrame();
    auto placement = world().FindObjectOfType<SetPatientPos>();
    // The search runs once: if the shadow is missing or hidden now, the handle stays empty and
    // only the light flickers.
    if (placement && placement->shadowGo && placement->shadowGo->activeInHierarchy())
        meshRenderer = placement->shadowGo->GetComponent<engine::MeshRenderer>();
}

// The sine times the scaled cosine stays within -1 and 1, so the result lies between 1 -
// noiseAmount and 1: with 0.3, from 0.7 to 1, or 0.56 to 0.8 inside. timeOnDuration must not be
// zero.
float ElevatorLight::Intensity(double t, float timeOnDuration, float noiseAmount, bool inside) {
    float x = float(t) * 6.283f / timeOnDuration;
    float s = std::sin(x), k = std::cos(x * 0.6366f + 56.7272f), n = noiseAmount;
    float v = (1 - n + n * s * (k * 0.5f + 0.5f) + 1) * 0.5f;
    return inside ? v * 0.8f : v;
}

void ElevatorLight::Update() {
    double t = world().time().time;
    // Nothing is written during the rest, so light and shadow hold the values last set.
    if (t - timeMark < lightFlashInterval) return;
    if (t - timeMark > lightFlashDuration) {
        timeMark = t;
        // The interval is the rest and the duration the whole cycle: drawing 3 gives three seconds
        // of rest, then two of flicker.
        int a = world().random().Range(2, 5);
        lightFlashDuration = float(a + 2);
        lightFlashInterval = float(a);
    }
    float v = Intensity(t, TimeOnDuration, NoiseAmount, OperationCamMov::IsIn());
    // An intensity of 1 gives alpha 0, and 0.7 gives 0.75.
    if (auto* shadow = meshRenderer.ifAlive()) shadow->material().SetFloat("_Alpha", (1 - v) * 2.5f);
    if (auto* light = envDirectLight.ifAlive()) light->intensity = v;
}
