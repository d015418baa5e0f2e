/*
 * Stages the bomb intro of the battlefield and then the light, sand and shaking that recur on
 * random timers. `BattleFiledAniEvent` narrows the camera's culling mask, sets off the blast after
 * a delay, and in `SetCameraMovAvailable` restores the mask and enables the camera component.
 * `GodRayCtl` waits, picks an effect and waits again; for sand it flips `flow`, which `SandCtl`
 * notices in its own `Update`. `SmokeGrow` scales its object up and then removes itself.
 */
#include "camera/battlefield_scene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "camera/operation_cam_mov.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/animation.h"
#include "platform/animation/method_registry.h"
#include "platform/data/templates.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(BattleFiledAniEvent);
ENGINE_COMPONENT(BombCtl);
ENGINE_COMPONENT(GodRayCtl);
ENGINE_COMPONENT(SandCtl);
ENGINE_COMPONENT(SmokeGrow);
ENGINE_METHOD(BattleFiledAniEvent, SetCameraMovAvailable);

namespace {

using AudioType = AudioManager::AudioType;

bool Weak() { return DataManager::Instance->IsLowPerformance(); }

}  // namespace

// --- BattleFiledAniEvent

void BattleFiledAniEvent::Bind(engine::Fields& fields) {
    fields("camMovScript", camMovScript);
    fields("bombCtlScript", bombCtlScript);
}

void BattleFiledAniEvent::Start() {
    if (Weak()) {
        // The intro clip is not played on this path, so the pose is set outright before the camera
        // component goes live.
        transform().SetPosition(WeakPose);
        transform().SetEulerAngles(WeakEuler);
        if (auto* camera = camMovScript.ifAlive()) camera->SetEnabled(true);
        StartRoutine(ShowAidsOnceStarted());
        return;
    }
    scenceThing = engine::Templates::Instantiate("ScenceThing", world());
    bombFire = engine::Templates::Instantiate("Bomb", world());
    bombFire->SetActive(false);
    destroyGo = engine::Templates::Instantiate("DestroyIfIn", world());
    smoke = destroyGo->transform().Find("kourFar");
    // A script already bound in the scene is kept; the search is just for when there is none.
    if (!bombCtlScript) bombCtlScript = bombFire->GetComponentInChildren<BombCtl>(true);
    if (engine::Camera* camera = engine::Camera::main()) {
        // Must be saved before the mask is cleared, as `SetCameraMovAvailable` puts it back.
        // Without a main camera it keeps its initial -1, which has every layer's bit set.
        oldCullMask = camera->cullingMask;
        camera->cullingMask = 0;
        for (int layer : IntroLayers) camera->cullingMask |= int32_t(1u << layer);
    }
    Invoke([this] { StartAniPlay(); }, StartDelay);
}

// Without an intro nothing would ever show the aid buttons, which the operation screen hides at its start outside the
// operating room until an intro ends; so they show once this first frame's starts have run.
engine::Routine BattleFiledAniEvent::ShowAidsOnceStarted() {
    co_await engine::EndOfFrame();
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->SetAidBtnActive(true);
}

void BattleFiledAniEvent::StartAniPlay() {
    if (bombFire) bombFire->SetActiveRecursively(true);
    if (auto* bomb = bombCtlScript.ifAlive()) bomb->Bloom();
    if (smoke) smoke->SetActiveRecursively(true);
    AudioManager::Play(AudioType::S_Boom);
    if (auto clip = gameObject().GetComponent<engine::Animation>()) clip->Play("BattleFieldStart");
}

// The advice overlay warns of the countdown on level 3 once the intro is over.
void BattleFiledAniEvent::SetCameraMovAvailable() {
    if (auto* camera = camMovScript.ifAlive()) camera->SetEnabled(true);
    if (engine::Camera* camera = engine::Camera::main()) camera->cullingMask = oldCullMask;
    const DataManager& data = *DataManager::Instance;
    UIManager* ui = UIManager::Instance.ifAlive();
    // A missing UI manager counts as no open panel; with a panel open the advice is skipped.
    if (data.curLevelIndex == 3 && !data.IsLowPerformance() && (!ui || ui->PanelNum() == 0))
        UISBTutorial::Advise(0, false);
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->SetAidBtnActive(true);
    // The smoke was found under `destroyGo`, so it stays for these five seconds and goes with it,
    // while the flash below is destroyed at once.
    Invoke([this] { DestroyGo(); }, DestroyDelay);
    if (auto* bomb = bombCtlScript.ifAlive()) world().Destroy(bomb->gameObject());
}

void BattleFiledAniEvent::DestroyGo() {
    if (destroyGo) world().Destroy(*destroyGo);
}

// --- BombCtl

void BombCtl::Start() {
    meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    // Without a renderer there is nothing to flash, so the whole object goes.
    if (!meshRenderer) world().Destroy(gameObject());
}

// The flash may bloom in the frame it is shown, before its start.
void BombCtl::Bloom() {
    if (!meshRenderer) meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    // The mark is on the clock that counts from the level's load, not on the `time` that the other
    // timers here use.
    if (auto* renderer = meshRenderer.ifAlive())
        renderer->material().SetFloat("_Reset", float(world().time().timeSinceLevelLoad));
}

// --- GodRayCtl

void GodRayCtl::Bind(engine::Fields& fields) {
    fields("meshRenderer", meshRenderer);
    fields("sandScript", sandScript);
}

void GodRayCtl::Start() {
    if (Weak()) {
        // Returning before the `Invoke` leaves `canStartEffect` false, and no effect is ever
        // timed.
        SetEnabled(false);
        return;
    }
    canStart = canStartEffect = false;
    // This first call just arms the timer. The first effect follows 5 to 9 seconds later, so about
    // 15 to 19 seconds after the start.
    Invoke([this] { EffectCtl(); }, FirstDelay);
}

void GodRayCtl::EffectCtl() {
    engine::Random& random = world().random();
    effectDuration = float(random.Range(5, 10));
    startTime = world().time().time;
    canStartEffect = true;
    // The draws are whole numbers below the upper bound: the light peaks at 0.5 to 2 in steps of
    // 0.5, the height runs from -0.4 to 1.2 in steps of 0.4, and the vertical scale from 0.5 to 3.
    maxLight = float(random.Range(1, 5)) * 0.5f;
    engine::vec3 at = transform().localPosition();
    transform().SetLocalPosition({at.x, float(random.Range(0, 5)) * 0.4f - 0.4f, at.z});
    transform().SetLocalScale({1, float(random.Range(1, 7)) * 0.5f, 1});
}

// Either a god ray with a boom or a fall of sand, and a shake of the camera with each.
void GodRayCtl::NextEffect() {
    engine::Random& random = world().random();
    // Arming the next wait first moves `startTime` to now; otherwise `Update` would fire an effect
    // again in the next frame.
    EffectCtl();
    // Draws 1 or 2, so light and sand are equally likely.
    if (random.Range(1, 3) == 1) {
        // From 0.3 to 1 takes 0.7 of `duration`, which is 2 to 6 seconds. A ray thus lasts 1.4 to
        // 4.2 seconds and is out before the shortest wait of 5 ends.
        rayFloat = 0.3f;
        canStart = true;
        duration = float(random.Range(2, 7));
        if (auto* renderer = meshRenderer.ifAlive()) renderer->material().SetFloat("_Duration", duration);
        AudioManager::Play(AudioType::S_Boom);
    } else {
        // The change is the signal, not the value: true to false starts a fall just as false to
        // true does.
        if (auto* sand = sandScript.ifAlive()) sand->flow = !sand->flow;
        AudioManager::Play(AudioType::S_Dust);
    }
    static constexpr std::array<const char*, 3> Shakes{"Shaking", "Shaking1", "Shaking2"};
    engine::Camera* camera = engine::Camera::main();
    auto clip = camera ? camera->gameObject().GetComponent<engine::Animation>() : engine::Handle<engine::Animation>();
    if (clip) clip->Play(Shakes[size_t(random.Range(0, 3))]);
}

void GodRayCtl::Update() {
    if (canStartEffect && world().time().time - startTime > effectDuration) NextEffect();
    if (!canStart) return;
    rayFloat += world().time().deltaTime / duration;
    // Below 0.4 the brightness is held at that of 0.4, about 0.9 of `maxLight`, so the ray comes
    // on almost at full, peaks at 0.5 and fades to 0 at 1.
    if (auto* renderer = meshRenderer.ifAlive())
        renderer->material().SetFloat("_Multiplier", SmoothTriangle(std::max(0.4f, rayFloat)) * maxLight);
    // Tested after the write, so the last frame has already set the material to 0 and no light is
    // left behind.
    if (rayFloat > 1) canStart = false;
}

float GodRayCtl::SmoothTriangle(float x) {
    // The shift by a half turns the distance from the nearest whole number into a single peak. For
    // x = 0.25, y is 0.75 and w is 0.5, giving 0.25 * 2 = 0.5; for x = 0.5, w is 1. The clamp
    // stops the wave from repeating outside 0 to 1.
    float y = std::clamp(x, 0.0f, 1.0f) + 0.5f;
    float w = std::abs(2 * (y - std::floor(y)) - 1);
    return w * w * (3 - 2 * w);
}

// --- SandCtl

void SandCtl::Bind(engine::Fields& fields) {
    fields("duration", duration);
    fields("meshRenderer", meshRenderer);
}

void SandCtl::Start() {
    canFlow = false;
    // Both flags start equal so that no fall begins until `flow` is flipped.
    flow = oldFlow = true;
    childCnt = transform().childCount();
    if (auto* renderer = meshRenderer.ifAlive()) {
        // The shared material is written here and in `Update`, so whatever else draws with it dims
        // and brightens too.
        if (auto shared = renderer->sharedMaterial()) shared->SetFloat("_Multiplier", 0);
    }
}

void SandCtl::Update() {
    double now = world().time().time;
    // A flip during a fall restarts it at full strength with a new choice of streams.
    if (flow != oldFlow) {
        startTime = now;
        // The draw stops at `childCnt` - 1, so thinning to a single stream (r 3) needs at least
        // four; from r 4 on `Thin` shows them all.
        if (childCnt > 0) Thin(world().random().Range(0, childCnt));
        canFlow = true;
        oldFlow = flow;
    }
    if (!canFlow) return;
    float u = float(now - startTime) / duration;
    if (auto* renderer = meshRenderer.ifAlive()) {
        // Falls from 2 to 0 over `duration`: with 3 seconds it is 1 after 1.5. The lower bound
        // covers the last frame, where u has passed 1.
        if (auto shared = renderer->sharedMaterial()) shared->SetFloat("_Multiplier", std::max(0.0f, (1 - u) * 2));
    }
    if (u > 1) canFlow = false;
}

// r 0 keeps the streams of the last fall; 1 hides one, 2 two of the first four, 3 all but one.
void SandCtl::Thin(int r) {
    if (r == 0) return;
    // Shows all streams again first, or those hidden by earlier falls would add up.
    gameObject().SetActiveRecursively(true);
    engine::Random& random = world().random();
    auto hide = [this](int i) { transform().GetChild(i)->SetActive(false); };
    if (r == 1) {
        hide(random.Range(0, childCnt));
    } else if (r == 2 && childCnt >= 4) {
        // Two swaps fill slots 3 and 2 at random, which leaves a random pair of different streams
        // in slots 0 and 1. Draws of 1 and 0 turn 0 1 2 3 into 0 3 2 1 and then 2 3 0 1, so 2 and
        // 3 are hidden. With fewer than four streams the indices would not all exist, so none is
        // hidden.
        std::array<int, 4> order{0, 1, 2, 3};
        std::swap(order[3], order[size_t(random.Range(0, 4))]);
        std::swap(order[2], order[size_t(random.Range(0, 3))]);
        hide(order[0]);
        hide(order[1]);
    } else if (r == 3) {
        int kept = random.Range(0, childCnt);
        for (int i = 0; i < childCnt; i++) {
            if (i != kept) hide(i);
        }
    }
}

// --- SmokeGrow

void SmokeGrow::Start() {
    GrowTime = 4;
    startTime = world().time().time;
}

void SmokeGrow::Update() {
    // Grows by 1.25 a second and passes 5 after four seconds.
    float s = float(world().time().time - startTime) / GrowTime * 5;
    if (s > 5) {
        transform().SetLocalScale(engine::vec3(5));
        // Removes this component, not the object, so the column stays at its full size.
        world().Destroy(*this);
        return;
    }
    // The height is 5 from the start; z runs ahead of x and is full after about 2.7 seconds. At 2
    // seconds s is 2.5 and the scale is 2.5, 5, 3.75.
    transform().SetLocalScale({std::min(5.0f, s), 5, std::min(5.0f, 1.5f * s)});
}
