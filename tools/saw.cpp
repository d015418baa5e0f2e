/*
 * Lays the hand saw where the single finger's ray meets the body and times the touch from its
 * first hit. OnBody places the saw before it calls SawStep, because the zone check measures from
 * the saw's own position. startTime carries the state between frames: a negative value means no
 * touch is being timed, and Release sets it back to that. The expert's path feeds the same SawStep
 * from the amputation point, without a ray or finger.
 */
#include "tools/saw.h"

#include "body/bleeding_emitter.h"
#include "body/body_layers.h"
#include "core/audio_manager.h"
#include "operation/expert_link.h"
#include "operation/select_tool.h"
#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/amputation.h"
#include "tools/tool_move.h"

ENGINE_COMPONENT(Saw);

namespace {

constexpr int kBodyLayers = Layer::Mask(Layer::Prompt, Layer::Skin);
constexpr engine::vec3 kArmTurn{0, -90, 0}, kLegTurn{314, 0, 0};
using Sound = AudioManager::AudioType;

void PlaySaw(bool on) {
    if (AudioManager* audio = AudioManager::Instance.ifAlive()) {
        on ? audio->PlaySound(Sound::S_Saw) : audio->StopSound(Sound::S_Saw);
    }
}

engine::Animation* Clip(const engine::Handle<engine::Object>& go) {
    return go ? go->GetComponent<engine::Animation>().ifAlive() : nullptr;
}

}  // namespace

void Saw::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("force", force);
}

void Saw::ToolBegin() {
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) amputationPos = registry->amputationPos;
    isCutOff = false;
    canLoseOnece = true;
    blood = transform().Find("Blood");
    sawGo = transform().Find("SawGo");
    if (sawGo && sawGo->transform().childCount() > 0) sawAni = sawGo->transform().GetChild(0);
    startTime = -1;
    sawTimeInterval = 4;
    sawOriPos = {0, 0.266f, -0.265f};
    sawTarPos = {0, -0.1f, 0.265f};
}

// More than a test: inside the zone it also turns the blade to suit an arm or a leg.
bool Saw::IsNearOperatePos() {
    if (!amputation::IsAmputationCase()) return false;
    if (glm::length(transform().position() - amputationPos) >= ZoneRadius) return false;
    if (sawGo) sawGo->transform().SetLocalEulerAngles(amputation::IsArmCase() ? kArmTurn : kLegTurn);
    return true;
}

// The blade sinks in over the four seconds; leaving the zone brings it back.
void Saw::SawStep() {
    if (IsNearOperatePos()) {
        // The clock starts with the touch, not on entering the zone, so a finger that slides in
        // after three seconds finds the blade three quarters down. At two seconds the blade is
        // halfway, at (0, 0.083, 0).
        float e = float(world().time().time - startTime);
        if (sawGo) sawGo->transform().SetLocalPosition(engine::Lerp(sawOriPos, sawTarPos, e / sawTimeInterval));
        if (e >= sawTimeInterval) CutOff();
        // Remembers that the blade was moved, so leaving the zone writes the rest position once
        // and not on each frame outside.
        onece = true;
    } else if (onece) {
        if (sawGo) sawGo->transform().SetLocalPosition(sawOriPos);
        onece = false;
    }
}

void Saw::StartSawing() {
    startTime = world().time().time;
    if (engine::Animation* clip = Clip(sawAni)) clip->Play();
}

void Saw::ToolFunction() {
    const engine::Input& input = world().input();
    if (input.touchCount() != 1) {
        Release();
        // Release has just cleared curHitGo, so the next touch starts with no earlier object to
        // compare.
        oldHitGo = curHitGo;
        return;
    }
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->mainCamera)
        ray = registry->mainCamera->ScreenPointToRay(engine::vec3(input.GetTouch(0).position, 0));
    if (registry && engine::Physics::Raycast(ray, hit, RayLength, kBodyLayers)) {
        OnBody();
    } else {
        Release();
        PlaySaw(false);
    }
    if (engine::Ends(input.GetTouch(0).phase)) {
        Release();
        PlaySaw(false);
    }
    CheckOperate();
    oldHitGo = curHitGo;
}

void Saw::OnBody() {
    if (startTime < 0) StartSawing();
    PlaySaw(true);
    curHitGo = hit.object;
    transform().SetPosition(hit.point);
    transform().SetUp(hit.normal);
    bleeding::SetEmitting(blood, true);
    if (oldHitGo && curHitGo != oldHitGo && oldHitGo->layer() != Layer::Throw) oldHitGo->SetLayer(Layer::Skin);
    SawStep();
}

void Saw::Release() {
    if (curHitGo && curHitGo->layer() != Layer::Throw) curHitGo->SetLayer(Layer::Skin);
    curHitGo = nullptr;
    bleeding::SetEmitting(blood, false);
    transform().SetPosition(ToolMove::ParkedPos);
    // The time gathered so far is lost; the next hit starts a new four seconds.
    startTime = -1;
    if (engine::Animation* clip = Clip(sawAni)) clip->Stop();
}

// The expert saws at the amputation point without a finger.
void Saw::ToolSelfFunction() {
    if (!force) return;
    if (startTime < 0) StartSawing();
    // At the point itself the distance is zero, so in an amputation case the zone check passes
    // from the first frame.
    transform().SetPosition(amputationPos);
    transform().SetUp({0, 1, 0});
    bleeding::SetEmitting(blood, true);
    PlaySaw(true);
    SawStep();
    CheckOperate();
}

// The hand saw's cut is the expert's amputation step.
void Saw::CutOff() {
    // SawStep calls this on each frame past the interval. The flag prevents a second report to the
    // expert; when the amputation returns false the flag stays clear, so the next frame tries
    // again.
    if (isCutOff || !amputation::CutOff()) return;
    isCutOff = true;
    if (ExpertLink* expert = ExpertLink::Current()) expert->ExpertOptFinish();
}
