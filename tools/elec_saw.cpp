/*
 * Cuts by elapsed contact time: each frame with one finger down casts a ray from the working
 * point, and a hit on skin inside the amputation zone starts or continues a clock in
 * `startHitTime`. The disc's depth and the final cut both follow from that clock. A miss, a lifted
 * finger or a hit elsewhere sets it back to -1, which means that no cut is under way.
 */
#include "tools/elec_saw.h"

#include "body/bleeding_emitter.h"
#include "body/body_layers.h"
#include "core/audio_manager.h"
#include "operation/select_tool.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/amputation.h"

ENGINE_COMPONENT(ElecSaw);

namespace {

constexpr engine::vec3 kToolScale{2}, kToolEuler{358, 12.37f, 123.15f}, kBladeTurn{47, 293, 215};
using Sound = AudioManager::AudioType;

void PlaySaw(bool on) {
    if (AudioManager* audio = AudioManager::Instance.ifAlive()) {
        on ? audio->PlaySound(Sound::S_ElecSaw) : audio->StopSound(Sound::S_ElecSaw);
    }
}

}  // namespace

void ElecSaw::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("operatePos", operatePos);
    fields("particle", particle);
    fields("bloodParticle", bloodParticle);
    fields("turnScript", turnScript);
}

void ElecSaw::ToolBegin() {
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) amputationPos = registry->amputationPos;
    canLoseOnece = true;
    isCutOff = false;
    // Throw, bone and organ are included so that they stop the ray; a hit on one of them resets
    // the clock instead of reaching skin behind it.
    layerMask = Layer::Mask(Layer::Skin, Layer::Throw, Layer::Bone, Layer::Organ);
    transform().SetLocalScale(kToolScale);
    transform().SetLocalEulerAngles(kToolEuler);
    if (turnScript) turnScript->SetEnabled(true);
    if (transform().childCount() > 0) sawGo = transform().GetChild(0);
    tarPos = -engine::vec3(0, 0, 1);
    startHitTime = -1;
}

bool ElecSaw::IsNearOperatePos(engine::vec3 point) const {
    return amputation::IsAmputationCase() && glm::length(point - amputationPos) < ZoneRadius;
}

void ElecSaw::ToolFunction() {
    const engine::Input& input = world().input();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (input.touchCount() != 1 || !registry || !registry->toolCamera || !registry->mainCamera || !operatePos) return;
    ray = ChangeRayFromCam1ToCam2(*registry->toolCamera, *registry->mainCamera, operatePos->transform().position());
    if (!engine::Physics::Raycast(ray, hit, RayLength, layerMask)) return StopAll();
    OnHit();
    CheckOperate();
    // Comes after OnHit, so a finger lifted on the very frame that completes the time still makes
    // the cut.
    if (engine::Ends(input.GetTouch(0).phase)) StopAll();
}

void ElecSaw::StopAll() {
    PlaySaw(false);
    bleeding::SetEmitting(particle, false);
    bleeding::SetEmitting(bloodParticle, false);
    startHitTime = -1;
}

void ElecSaw::OnHit() {
    PlaySaw(true);
    int layer = hit.object ? hit.object->layer() : -1;
    Effects(layer);
    if (layer != Layer::Skin || !IsNearOperatePos(hit.point)) {
        startHitTime = -1;
        return;
    }
    // Starts the clock on the first good frame only; setting it on each frame would hold `e` at
    // zero.
    if (startHitTime < 0) startHitTime = world().time().time;
    if (sawGo) sawGo->transform().SetLocalEulerAngles(kBladeTurn);
    float e = float(world().time().time - startHitTime);
    // The disc sinks in step with the clock: with contact from 10 s, at 11.25 s the share is 1.25
    // / 2.5 = 0.5 and the disc stands at (0, 0, -0.5). After a break it begins again from zero.
    if (sawGo) sawGo->transform().SetLocalPosition(engine::Lerp(engine::vec3(0), tarPos, e / cutDownTimeInterval));
    if (e >= cutDownTimeInterval) Cut();
}

// Sparks on bone; blood on anything else, the skin keeping its sparks as they were.
void ElecSaw::Effects(int layer) {
    if (layer == Layer::Bone) {
        bleeding::SetEmitting(particle, true);
        bleeding::SetEmitting(bloodParticle, false);
        return;
    }
    if (layer != Layer::Skin) bleeding::SetEmitting(particle, false);
    bleeding::SetEmitting(bloodParticle, true);
}

void ElecSaw::Cut() {
    // OnHit calls this on every frame past the time limit. The flag is set only when CutOff
    // succeeds, so a refused cut is tried again on the next frame and a finished one is not
    // repeated.
    if (isCutOff) return;
    if (amputation::CutOff()) isCutOff = true;
}
