/*
 * Runs small timed or per-frame effects, each on its own object. The fading ones note the scene
 * time in Start, and their Update compares the elapsed time with the lifetime before using it, so
 * an expired object is removed instead of getting a negative alpha. Others remove what has dropped
 * or is unseen, and the rest change a material value, a rotation or the object's active state.
 */
#include "camera/scene_effects.h"

#include <algorithm>

#include "core/data_manager.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(DestroyByTime);
ENGINE_COMPONENT(DestroyIfFar);
ENGINE_COMPONENT(DestroyIfInvisible);
ENGINE_COMPONENT(DestroyLazerBlackLine);
ENGINE_COMPONENT(DestroyLazerByTime);
ENGINE_COMPONENT(DisableAfterSec);
ENGINE_COMPONENT(DisableIfLowEffect);
ENGINE_COMPONENT(SetTransVal);
ENGINE_COMPONENT(TurnAround);
ENGINE_COMPONENT(XinDianTu);
ENGINE_COMPONENT(someThing);

namespace {

constexpr const char* MainColor = "_MainColor";

engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace

// --- DestroyByTime

void DestroyByTime::Start() {
    destroyTime = 1;
    startTime = world().time().time;
    // The first child, if there is one, carries the mesh to fade; without a renderer there the
    // object is still removed on time, just not faded.
    engine::Object& holder = transform().childCount() > 0 ? *transform().GetChild(0) : gameObject();
    if (auto renderer = holder.GetComponent<engine::MeshRenderer>()) mat = &renderer->material();
    if (mat) woundCol = mat->GetColor(MainColor);
}

void DestroyByTime::Update() {
    float elapsed = float(world().time().time - startTime);
    if (elapsed > destroyTime) {
        world().Destroy(gameObject());
        return;
    }
    // At 0.25 s of a 1 s life the alpha is 0.75; the colour's own alpha is replaced, not scaled.
    if (mat) mat->SetColor(MainColor, WithAlpha(woundCol, 1 - elapsed / destroyTime));
}

// --- DestroyIfFar, DestroyIfInvisible

void DestroyIfFar::Update() {
    if (transform().position().y < FarBelow) world().Destroy(gameObject());
}

// A group without a mesh of its own (the liver) is seen through its parts.
void DestroyIfInvisible::Start() {
    meshRenderer = gameObject().GetComponentInChildren<engine::MeshRenderer>();
    if (!meshRenderer) world().Destroy(gameObject());
}

void DestroyIfInvisible::Update() {
    // Visibility is asked only on frames 100, 200 and so on, so a part may outlast its last
    // sighting by many frames, and one hidden only between two checks survives.
    if (world().time().frameCount % CheckEvery != 0 || !meshRenderer) return;
    if (!meshRenderer->isVisible() || transform().position().y < DestroyIfFar::FarBelow) world().Destroy(gameObject());
}

// --- The laser's line and beam particle

void DestroyLazerBlackLine::Bind(engine::Fields& fields) {
    fields("isMedicine", isMedicine);
    fields("meshFilter", meshFilter);
}

void DestroyLazerBlackLine::Start() {
    destroyTime = 2;
    startTime = world().time().time;
    // This base colour is kept unchanged; each frame writes it anew with a lower alpha, which
    // reaches 0.5 after one of the two seconds.
    blackColor = isMedicine ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
}

void DestroyLazerBlackLine::Update() {
    curTimeInterval = float(world().time().time - startTime);
    if (curTimeInterval > destroyTime) {
        if (auto parent = transform().parent()) world().Destroy(*parent);
        return;
    }
    if (!meshFilter) return;
    if (auto renderer = meshFilter->gameObject().GetComponent<engine::MeshRenderer>()) {
        renderer->material().SetColor(MainColor, WithAlpha(blackColor, 1 - curTimeInterval / destroyTime));
    }
}

void DestroyLazerByTime::Start() {
    destroyTime = 1;
    t = 0;
    startTime = world().time().time;
}

void DestroyLazerByTime::Update() {
    if (world().time().time - startTime > destroyTime) {
        world().Destroy(gameObject());
        return;
    }
    // With t at 0.25 the particle sits at height 0.75 with a start size of 2.25. t grows by the
    // frame time after use and stops at 1, so neither value falls below 0.
    float height = 1 - t;
    transform().SetLocalPosition({0, height, 0});
    if (auto particles = gameObject().GetComponent<engine::ParticleSystem>()) particles->startSize = 3 * height;
    t = std::min(t + world().time().deltaTime, 1.0f);
}

// --- Deactivation

void DisableAfterSec::Start() {
    Invoke([this] { gameObject().SetActive(false); }, Delay);
}

void DisableIfLowEffect::Start() {
    if (DataManager::Instance->IsLowPerformance()) gameObject().SetActive(false);
}

// --- SetTransVal

void SetTransVal::Start() {
    meshFilter = gameObject().GetComponent<engine::MeshFilter>();
    if (!meshFilter) {
        // Only the component goes; the object stays, without a pulse.
        world().Destroy(*this);
        return;
    }
    ceof = 0;
}

void SetTransVal::Update() {
    // t is the direction, 1 or -1. From 0.98 a step of 0.05 passes 1, so ceof is held at 1 and the
    // direction turns; the lower end at 0 works the same way.
    ceof += world().time().deltaTime * float(t);
    if (ceof > 1) {
        ceof = 1;
        t = -1;
    } else if (ceof < 0) {
        ceof = 0;
        t = 1;
    }
    if (auto renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
        renderer->material().SetFloat("_TransVal", engine::Lerp(0.1f, 0.4f, ceof));
    }
}

// --- TurnAround, someThing

void TurnAround::Bind(engine::Fields& fields) { fields("isElecSaw", isElecSaw); }

void TurnAround::Update() {
    engine::vec3 axis = isElecSaw ? engine::vec3(0, -1, 0) : engine::vec3(1, 0, 0);
    transform().Rotate(axis * Step, engine::Space::Self);
}

void someThing::Update() { transform().SetLocalEulerAngles({100, 0, 0}); }

// --- XinDianTu

void XinDianTu::Start() {
    meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!meshRenderer) SetEnabled(false);
    // No real state is -1, so the first comparison always writes the texture choice.
    curState = -1;
}

// The trace is read from the material's "_SelectTex": 0 healthy, 1 weak, 2 flat.
void XinDianTu::Update() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (world().time().frameCount % 20 == 0 || !screen || !meshRenderer) return;
    float health = screen->CurHalth();
    // A health of 1500 gives state 2 and so texture 1; exactly 2 already counts as weak, and
    // exactly 2000 as healthy.
    int state = health < 2 ? 1 : health < 2000 ? 2 : 3;
    if (state == curState) return;
    curState = state;
    meshRenderer->material().SetFloat("_SelectTex", float(3 - state));
}
