#include "tools/tweezers.h"

#include "body/knife_wound_mgr.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "guidance/ui_sb_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(Tweezers);

namespace {

using engine::vec3;

// The tray lies low on the tool camera's view, a little right of its middle, tilted to show its inside.
constexpr vec3 kTrayPos{141.6f, 39.1f, 57.2f};
constexpr vec3 kTrayEuler{-32, 0, 0};
// The forceps under the finger: the tip at the finger, the rings up and to the right.
constexpr vec3 kModelPos{0, 0, 0};
constexpr vec3 kModelEuler{0, 0, -24};

}  // namespace

void Tweezers::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("operatePos", operatePos);
    fields("tuopan", tuopan);
    fields("tweezerGo", tweezerGo);
}

void Tweezers::ToolBegin() {
    tuopanPos = kTrayPos;
    if (tuopan) tuopan->transform().SetEulerAngles(kTrayEuler);
    if (tweezerGo) {
        tweezerGo->transform().SetLocalPosition(kModelPos);
        tweezerGo->transform().SetLocalEulerAngles(kModelEuler);
    }
    if (DataManager::Instance->curLevelIndex == 1) ShowGesture();
}

// The advice overlay's finger drags the first lodged ring to the tray.
void Tweezers::ShowGesture() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    UISBTutorial* overlay = UISBTutorial::Instance.ifAlive();
    if (!registry || !overlay || !registry->knifeWoundContainer || !registry->mainCamera || !registry->toolCamera)
        return;
    const engine::Transform& wounds = registry->knifeWoundContainer->transform();
    for (int i = 0; i < wounds.childCount(); i++) {
        auto ring = wounds.GetChild(i)->transform().Find("ring(Clone)");
        if (!ring) continue;
        overlay->ShowRingGesture(registry->mainCamera->WorldToScreenPoint(ring->transform().position()),
                                 registry->toolCamera->WorldToScreenPoint(tuopanPos));
        return;
    }
}

// The tray stays put while the forceps follow the finger.
void Tweezers::ToolSelfFunction() {
    if (tuopan) tuopan->transform().SetPosition(tuopanPos);
}

// The tray moved with the forceps this frame; it goes back to its place before anything is aimed.
void Tweezers::ToolFunction() {
    if (tuopan) tuopan->transform().SetPosition(tuopanPos);
    if (!operatePos) return;
    int held = operatePos->transform().childCount();
    if (held == 0) return Lift();
    if (held == 1) Drop();
}

// Aimed through the point where the tool camera shows the jaws, into the scene that the main camera sees.
void Tweezers::Lift() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->toolCamera || !registry->mainCamera) return;
    engine::Ray ray =
        ChangeRayFromCam1ToCam2(*registry->toolCamera, *registry->mainCamera, operatePos->transform().position());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, RayLength, 1 << ForeignBodyLayer) || !hit.object) return;
    if (UISBTutorial* overlay = UISBTutorial::Instance.ifAlive()) overlay->HideRingGesture();
    engine::Handle<engine::Object> body = hit.object;
    auto woundObj = body->transform().parent();
    auto wound = woundObj ? woundObj->GetComponent<KnifeWoundMgr>() : engine::Handle<KnifeWoundMgr>();
    if (wound) {
        wound->forignBodyNum--;
        if (wound->forignBodyNum <= 0) DataManager::Instance->SetisKeyStepFinish(true);
    }
    body->transform().SetParent(operatePos);
    body->transform().SetLocalPosition(vec3(0));
    // It lay face up for the eye over the wound; in the jaws it faces the instrument's camera.
    body->transform().SetUp(-registry->toolCamera->transform().forward());
    if (tweezerGo) AniPlay(*tweezerGo);
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (wound && wound->forignBodyNum <= 0 && screen) screen->adviceIndex = LastForeignBodyAdvice;
}

// A body lying on the tray counts as the tray.
void Tweezers::Drop() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->toolCam || !tuopan) return;
    vec3 from = operatePos->transform().position();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, registry->toolCam->transform().forward(), hit, RayLength) || !hit.object)
        return;
    if (hit.object->transform().parent() != tuopan) return;
    auto body = operatePos->transform().GetChild(0);
    body->transform().SetParent(tuopan);
    body->transform().SetPosition(hit.point);
    if (DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive()) disease->foreignBodyNum--;
    if (tweezerGo) AniPlayReverse(*tweezerGo);
    AudioManager::Play(AudioManager::AudioType::S_Drop);
}

void Tweezers::AniPlay(engine::Object& animation) {
    auto clip = animation.GetComponent<engine::Animation>();
    if (!clip || !clip->Find(CloseClip)) return;
    engine::AnimationState& state = (*clip)[CloseClip];
    state.time = 0;
    state.speed = 1;
    clip->Play(CloseClip);
}

void Tweezers::AniPlayReverse(engine::Object& animation) {
    auto clip = animation.GetComponent<engine::Animation>();
    if (!clip || !clip->Find(CloseClip)) return;
    engine::AnimationState& state = (*clip)[CloseClip];
    state.time = state.length();
    state.speed = -1;
    clip->Play(CloseClip);
}
