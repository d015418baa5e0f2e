// The battlefield field hospital's arrival and life. A bomb falls outside the tent: its flash, a growing column of
// smoke and a boom, while the camera shakes and settles over the cot (`BattleFiledAniEvent`, clip
// "BattleFieldStart"); then the camera component goes live. From ten seconds after the start the ambience comes
// every five to nine seconds: a shaft of dusty light through the tent with a boom, or sand trickling from the roof
// with its hiss, each with a shake of the camera, until the result screen stops it (`GodRayStop`).
//
// A weak device goes without the bomb, the smoke, the set pieces and the ambience: the camera is live at once.
#pragma once

#include "menus/menu_seams.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine
class OperationCamMov;
class BombCtl;
class SandCtl;

class BattleFiledAniEvent : public engine::Component {
public:
    static constexpr float StartDelay = 0.8f, DestroyDelay = 5;
    static constexpr int IntroLayers[3] = {12, 27, 29};  // the patient and the scenery outside the tent
    static constexpr engine::vec3 WeakPose{-6.6f, 16.4f, 9}, WeakEuler{85, 180, 0};

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void StartAniPlay();
    void SetCameraMovAvailable();
    void DestroyGo();

    engine::Handle<OperationCamMov> camMovScript;
    engine::Handle<engine::Object> bombFire, smoke, destroyGo, scenceThing;
    engine::Handle<BombCtl> bombCtlScript;
    int32_t oldCullMask = -1;

private:
    engine::Routine ShowAidsOnceStarted();
};

// The bomb's flash: its material glows from the moment `Bloom` marks and fades by itself.
class BombCtl : public engine::Component {
public:
    void Start() override;
    void Bloom();

    engine::Handle<engine::MeshRenderer> meshRenderer;
    bool explore = true, oldExplore = true;
};

// On "BombLight" under the camera rig: the ambience's timer, the god ray it lights and the sand it starts.
class GodRayCtl : public engine::Component, public BattleAmbience {
public:
    static constexpr float FirstDelay = 10;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void EffectCtl();
    void GodRayStop() override { canStartEffect = false; }
    // 0 at 0 and 1, 1 at a half, eased.
    static float SmoothTriangle(float x);

    bool canStart = false;
    float rayFloat = 0;
    float duration = 2;
    float maxLight = 1;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    bool canStartEffect = false;
    float effectDuration = 5;
    double startTime = 0;
    engine::Handle<SandCtl> sandScript;

private:
    void NextEffect();
};

// Streams of sand from the roof: a toggle of `flow` starts a fall that fades over `duration`; each fall shows
// a different few of the streams.
class SandCtl : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void Thin(int r);

    bool flow = true, oldFlow = true;
    bool canFlow = false;
    double startTime = 0;
    float duration = 3;
    int childCnt = 0;
    engine::Handle<engine::MeshRenderer> meshRenderer;
};

// The smoke column grows to five times its size in four seconds, wider first.
class SmokeGrow : public engine::Component {
public:
    void Start() override;
    void Update() override;

    float GrowTime = 4;
    double startTime = 0;
};
