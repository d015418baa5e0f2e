/*
 * Puts a replacement organ into the place of the old one. `Start` looks up the old organ, copies
 * its pose from the registry and parks the replacement; `Update` then waits until the old organ is
 * out, the replacement is near enough and the data manager allows the drop. `SnapIn` fixes the
 * pose and reports the success, and `Settle` frees the organ from its carrier and clears the
 * carrier away. `foundPos` ends the waiting, so the snap happens once.
 */
#include "body/new_heart.h"

#include <algorithm>

#include "body/heart.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "guidance/ui_tutorial.h"
#include "operation/expert_link.h"
#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/animation.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(NewHeart);

namespace {
constexpr const char* kHeartName = "Heart";
constexpr int NewHeartAdvice = 15;  // level 0: "Good! You can get out ..."
}  // namespace

void NewHeart::Bind(engine::Fields& fields) {
    fields("curOrgan", curOrgan);
    fields("oldOrganTag", oldOrganTag);
    fields("TarJudgeDistance", TarJudgeDistance);
    fields("heartMov", heartMov);
    fields("foundPos", foundPos);
}

void NewHeart::Start() {
    oldHeart = oldOrganTag.empty() ? nullptr : world().FindWithTag(oldOrganTag);
    heartScript = oldHeart ? oldHeart->GetComponent<Heart>() : nullptr;
    // Remembers that there was a heart at the start. Later an empty handle alone could not tell a
    // heart that is gone from an organ that never had a `Heart`.
    heartScriptIsNotNull = bool(heartScript);
    TakeTargetPose();
    Park();
    // The template can only widen the reach: 0 gives 3, while 5 stays 5.
    judgeDis = std::max(MinJudgeDistance, TarJudgeDistance);
}

void NewHeart::TakeTargetPose() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry) return;
    // The rows follow the order of `OrganType`, which serves as the index below: `KidneyLeft` is 3
    // and takes the left kidney's pose. The registry must hold these poses before this runs;
    // without a registry the target stays at the origin.
    const std::pair<engine::vec3, engine::quat> poses[] = {
        {registry->brainOriPos, registry->brainOriRot},     {registry->heartOriPos, registry->heartOriRot},
        {registry->liverOriPos, registry->liverOriRot},     {registry->kidneyLOriPos, registry->kidneyLOriRot},
        {registry->kidneyROriPos, registry->kidneyROriRot}, {registry->stomachOriPos, registry->stomachOriRot}};
    std::tie(oldHeartPos, oldHeartRot) = poses[int(curOrgan)];
}

void NewHeart::Park() { transform().SetPosition(ParkedPos); }

void NewHeart::Update() {
    if (transform().position().y < FallenHeight) {
        // Gravity goes off so that it does not pull the organ down again from the parking place.
        if (auto body = gameObject().GetComponent<engine::Rigidbody>()) body->useGravity = false;
        Park();
    }
    if (foundPos || world().time().frameCount % CheckInterval != 0 || !OldOrganIsOut()) return;
    if (glm::distance(transform().position(), oldHeartPos) < judgeDis && DataManager::Instance->canDropNewOrgan()) {
        SnapIn();
    }
}

// A heart that is gone has been cut off.
bool NewHeart::OldOrganIsOut() const {
    // Organs other than a heart pass here at once, which leaves `canDropNewOrgan` as their only
    // sign that the place is free.
    if (!heartScriptIsNotNull) return true;
    Heart* old = heartScript.ifAlive();
    return !old || old->isCutOff;
}

void NewHeart::SnapIn() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // The cast turns a negative index into a huge number, so -1 fails this test as an index past
    // the end does.
    if (registry && size_t(registry->toolIndex) < registry->toolList.size()) {
        heartTool = registry->toolList[size_t(registry->toolIndex)];
    }
    transform().SetPosition(oldHeartPos);
    transform().SetRotation(oldHeartRot);
    foundPos = true;
    UITutorial::Finish(UITutorial::SelectHeart);
    if (DataManager::Instance->curLevelIndex == 0) UISBTutorial::Advise(NewHeartAdvice);
    if (ExpertLink* expert = ExpertLink::Current()) expert->ExpertOptFinish();
    AudioManager::Play(AudioManager::AudioType::S_DropMeat);
    // The object's name decides here, not `curOrgan`: a "Heart" starts beating and moves to layer
    // 0, while another organ lowers the bleeding rate by 5, say from 12 to 7.
    if (gameObject().name() == kHeartName) {
        if (auto beat = gameObject().GetComponent<engine::Animation>()) beat->Play();
        SelectTool::SetLayerRecursively(&gameObject(), 0);
    } else if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) {
        screen->SetLoseHealthVal(screen->LoseHealthVal() - ReplacementBleedingDrop);
    }
    Settle();
}

// It stays in the body when the carrier goes, and the carrier's cell leaves the bar.
void NewHeart::Settle() {
    // Must come before the carrier is switched off and destroyed below, or an organ still attached
    // to it would go too.
    transform().SetParent(nullptr);
    DataManager::Instance->SetisKeyStepFinish(true);
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (heartTool) heartTool->SetActive(false);
    if (registry && !registry->generateList.empty() && registry->generateList[0]) {
        registry->generateList[0]->SetToolState(false);
    }
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen) {
        if (engine::Camera* camera = engine::Camera::main()) {
            screen->PlayHookAnimation(camera->WorldToScreenPoint(transform().position()));
        }
        screen->OnToolCancelBtnClick();
    }
    if (heartMov) world().Destroy(*heartMov);
    // Without a rigid body, physics no longer moves the organ from its place.
    if (auto body = gameObject().GetComponent<engine::Rigidbody>()) world().Destroy(*body);
}
