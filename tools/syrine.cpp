/*
 * Runs an injection as one progress value from 0 to 1 that also poses the plunger. Until the
 * injection starts, the tool function tests the touch for aim and steadiness and holds the
 * progress at 0; from then on it adds a time step per call. Going past 1 leads from the progress
 * setter into the completion, which puts the syringe away and records the point found by the last
 * aiming ray. The finished flag blocks the setter, so it has to be cleared before the progress can
 * be set again.
 */
#include "tools/syrine.h"

#include "body/body_layers.h"
#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/tool_finish.h"
#include "tools/tool_move.h"
#include "tools/training_hint.h"

ENGINE_COMPONENT(Syrine);

namespace {

constexpr int kAimLayers = Layer::Mask(Layer::Skin, Layer::Organ);
constexpr int kSteadyShare = 8;  // a touch stays steady within the screen's width over this
constexpr int kInjectedAdvice = 2;

DataManager& Data() { return *DataManager::Instance; }

// The liquid's own look is the basic one; the shop syringe shows its first child instead.
void ShowOwnLook(engine::Object& liquid, bool show) {
    if (auto renderer = liquid.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(show);
}

}  // namespace

void Syrine::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("operatePos", operatePos);
    fields("medicine", medicine);
    fields("tuijinGo", tuijinGo);
    fields("isLowTool", isLowTool);
}

void Syrine::ToolBegin() {
    // Worked out from the equipped tool at every begin, so a bound value of the flag does not
    // last.
    isLowTool = !Data().IsToolEquipped(DataManager::ShopToolType::NeedleA);
    ShowFinish(gameObject(), !isLowTool);
    ChooseLook();
    plunger = Plunger{};
    // Must precede the reset to 0 below, which the setter would ignore while this flag is set.
    injectFinish = false;
    Medicine(0);
    if (Training()) {
        SelectTool* registry = SelectTool::Instance.ifAlive();
        // Without the registry, or when no overlay point can be had, the position stays as it was.
        localPos = registry ? training_hint::OverlayPoint(registry->tutorialPos).value_or(localPos) : localPos;
        ShowHint(Hint::Show);
    }
}

// Training levels have negative indices; level 0 is already a regular one.
bool Syrine::Training() { return Data().curLevelIndex < 0; }

// While the training asks for the injection, a finger taps where it goes until the plunger starts; a touch that
// starts nothing brings it back.
void Syrine::ShowHint(Hint hint) {
    if (!Training() || UITutorial::StepNow() != UITutorial::SelectSyrine) return;
    if (hint == Hint::Hide) return training_hint::Hide();
    // A failed touch asks for the hint again on every call, so that request is dropped while a
    // finger is already tapping; the first request goes through regardless.
    if (hint == Hint::Show || !training_hint::Tapping()) training_hint::TapAt(localPos);
}

void Syrine::ChooseLook() {
    if (!medicine) return;
    // At low performance the liquid is hidden as a whole, so neither of its looks needs choosing.
    if (Data().IsLowPerformance()) return medicine->SetActive(false);
    ShowOwnLook(*medicine, isLowTool);
    if (medicine->transform().childCount() > 0) medicine->transform().GetChild(0)->SetActive(!isLowTool);
}

// While the touch is held the driver calls this directly and then once more through the self
// function, which is what doubles the speed: a step of 0.01 adds 0.02 per frame. With no finger
// down only the second call comes.
void Syrine::ToolFunction() {
    const engine::Input& input = world().input();
    float step = Plunger::Step(world().time().deltaTime);
    if (input.touchCount() == 1) {
        // Returning here keeps the step at the end of the function from being added a second time
        // in the same call.
        if (startInjection) return Medicine(medicineCeof + step);
        const engine::Touch& touch = input.GetTouch(0);
        engine::vec3 at(touch.position, 0);
        if (touch.phase == engine::TouchPhase::Began) touchStartPos = at;
        // The distance is taken from where the touch began, not along its path, so a finger that
        // slides out and comes back counts as steady again. A screen 1280 wide allows 160 pixels.
        float steady = float(world().device().screenWidth / kSteadyShare);
        if (AimHits() && glm::length(at - touchStartPos) <= steady) {
            StartInjection();
        } else {
            injectFinish = false;
            Medicine(0);
            ShowHint(Hint::Again);
        }
    } else if (!startInjection) {
        injectFinish = false;
        Medicine(0);
    }
    if (startInjection) Medicine(medicineCeof + step);
}

// The ray from the main camera through the point where the tool camera shows the needle's tip.
bool Syrine::AimHits() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->toolCamera || !registry->mainCamera || !operatePos) return false;
    ray = ChangeRayFromCam1ToCam2(*registry->toolCamera, *registry->mainCamera, operatePos->transform().position());
    // The hit is kept in a member because the completion reads its point many frames later; no new
    // ray is cast while the injection runs.
    return engine::Physics::Raycast(ray, hit, RayLength, kAimLayers);
}

// The syringe and the camera stay where they are while the plunger runs.
void Syrine::StartInjection() {
    startInjection = true;
    ShowHint(Hint::Hide);
    OperationCamMov* camera = OperationCamMov::Current();
    // The injection runs without a camera too, but then nothing is locked and the syringe is not
    // held still.
    if (!camera) return;
    camera->LockFinger();
    camera->LockTwoFinger();
    SetToolMoveEnabled(false);
}

void Syrine::SetToolMoveEnabled(bool enabled) {
    if (auto move = gameObject().GetComponent<ToolMove>()) move->SetEnabled(enabled);
}

void Syrine::Medicine(float value) {
    if (injectFinish) return;
    // Progress of 0.98 with a step of 0.03 makes 1.01, which completes the injection and is then
    // stored as 1. Exactly 1 does not complete it yet.
    if (value > 1) {
        Complete();
        value = 1;
    }
    value = std::max(value, 0.0f);
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // The threshold keeps the resets to 0 from touching the percent label.
    if (screen && value > ShowBadgeAbove) screen->SetCompletePercentLabel(value);
    medicineCeof = value;
    SetMedicine(value);
}

// The tick shows at the needle's tip as the syringe goes away.
void Syrine::Complete() {
    startInjection = false;
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    OperationCamMov* camera = OperationCamMov::Current();
    // On the training levels and inside the body the finger locks outlive the injection.
    if (camera && Data().curLevelIndex >= 0 && !camera->isIn) {
        camera->UnlockFinger();
        camera->UnlockTwoFinger();
    }
    if (screen) screen->OnToolCancelBtnClick();
    if (camera) SetToolMoveEnabled(true);
    if (screen && registry && registry->toolCamera && operatePos) {
        screen->PlayHookAnimation(registry->toolCamera->WorldToScreenPoint(operatePos->transform().position()));
    }
    injectFinish = true;
    if (registry) registry->SetAnethesiaPos(hit.point);
    // The training step ends only for an injection less than 1 unit from its target: 0.8 away
    // finishes it, 1.0 does not.
    if (registry && glm::distance(hit.point, registry->tutorialPos) < 1) UITutorial::Finish(UITutorial::SelectSyrine);
    if (screen && screen->needAdvice) screen->adviceIndex = kInjectedAdvice;
}

void Syrine::SetMedicine(float ceof) {
    if (!tuijinGo) return;
    // The liquid is optional and goes in as null when absent; without the plunger's object nothing
    // is posed at all.
    plunger.Pose(tuijinGo->transform(), medicine ? &medicine->transform() : nullptr, ceof);
}
