/*
 * Separates the swing from the blow. ToolFunction keeps the animation running while one finger is
 * down and refreshes the aim each frame; the blow falls when the animation's registered method
 * OnHammerHitSth calls Hammer::OnHammerHit, which uses the aim left in `isHitting` and `hit`. Bone
 * pieces are loosened and counted, while skin and organs go through the shared wrong-operation
 * check. Each blow's particles are a clone of the working point that times and destroys itself.
 */
#include "tools/hammer.h"

#include <algorithm>

#include "body/bleeding_emitter.h"
#include "body/body_layers.h"
#include "body/bone_connect.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/animation.h"
#include "platform/animation/method_registry.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/training_hint.h"

ENGINE_COMPONENT(Hammer);
ENGINE_COMPONENT(OnHammerHit);
ENGINE_COMPONENT(HammerParticle);
ENGINE_METHOD(OnHammerHit, OnHammerHitSth);

namespace {

constexpr engine::vec3 kHammerEuler{51.16f, 254.66f, 2.43f};
constexpr const char* kBruise = "HammerWoundCenter";

DataManager& Data() { return *DataManager::Instance; }

}  // namespace

void Hammer::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("hammerGO", hammerGO);
    fields("operatPos", operatPos);
}

void Hammer::ToolBegin() {
    // The count belongs to one selection: three pieces broken before the hammer is put away do not
    // shorten the five needed after it is taken up again.
    hitBoneCnt = 0;
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) throwFinger = registry->throwContainer;
    hitOrganList.clear();
    transform().SetLocalEulerAngles(kHammerEuler);
    hammerWound = engine::Templates::TryLoad(kBruise);
    toolOperateLayer = Layer::Mask(Layer::Skin, Layer::Bone, Layer::Organ, Layer::LooseBone);
    if (Data().curLevelIndex < 0) ShowTapHint();
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive(); screen && Data().curLevelIndex == 0) {
        screen->adviceIndex = 5;
    }
}

// A training surgeon is shown where to strike: a finger tapping on the middle of the chest's bones.
void Hammer::ShowTapHint() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->centerBone) training_hint::TapOver(registry->centerBone->transform().position());
}

engine::Animation* Hammer::Swing() const {
    return hammerGO ? hammerGO->GetComponent<engine::Animation>().ifAlive() : nullptr;
}

void Hammer::ToolFunction() {
    engine::Animation* swing = Swing();
    if (world().input().touchCount() != 1) {
        // Halting the swing is what halts the blows, as `isHitting` keeps its last value here.
        if (swing && swing->isPlaying()) swing->Stop();
        return;
    }
    ScaleInside();
    isHitting = operatPos && Aim(*operatPos, toolOperateLayer);
    // Started only when idle, so a held finger gives one full swing after another instead of
    // restarting the animation each frame.
    if (swing && !swing->isPlaying()) swing->Play();
}

void Hammer::OnHammerHit() {
    // A blow that meets nothing makes no sound, leaves no particles and costs nothing.
    if (!isHitting || !hit.object) return;
    AudioManager::Play(AudioManager::AudioType::S_Hammer);
    int layer = HitLayer();
    // Only a piece on the Bone layer adds to the count; striking one on LooseBone gives bone
    // particles and neither counts nor costs.
    if (layer == Layer::Bone) {
        HitBone(*hit.object);
    } else if (layer == Layer::LooseBone) {
        GenerateParticle(true);
    } else {
        GenerateParticle(false);
        // Each blow on the skin leaves a bruise, whereas the check below charges only for the
        // first one on that object.
        if (layer == Layer::Skin) LeaveBruise();
    }
    CheckCurrentOperate();
}

void Hammer::HitBone(engine::Object& piece) {
    curHitGo = piece.handle();
    // Listeners hear of the break before the piece is loosened; a piece without a BoneConnect is
    // loosened and counted all the same.
    if (auto connect = piece.GetComponent<BoneConnect>()) connect->OnBoneBreak.Raise();
    bone::Loosen(*this, piece);
    hitBoneCnt++;
    CountBone();
    GenerateParticle(true);
}

// The badge counts the pieces towards five; from the fifth on each piece throws what is left of the bones.
void Hammer::CountBone() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // The blow has found the bones: the training's finger hint has done its work.
    if (Data().curLevelIndex < 0) training_hint::Hide();
    // For this disease the pieces are still loosened, but they move no badge and never set the
    // remaining bones flying.
    if (DiseaseMgr::Instance->curDiseaseType == DiseaseMgr::DiseaseType::Brain_Change) return;
    // The third piece shows 3 / 5 = 0.6; the seventh would give 1.4 and is held at 1.
    if (screen) screen->SetCompletePercentLabel(std::min(1.0f, float(hitBoneCnt) / float(BonesToFly)));
    if (hitBoneCnt == BonesToFly) UITutorial::Finish(UITutorial::SelectHammer);
    // Training levels, whose index is negative, fill the badge but stop here.
    if (hitBoneCnt < BonesToFly || Data().curLevelIndex < 0) return;
    // The ribs are open at the fifth piece: the later guided levels go on to the next step once.
    if (screen && hitBoneCnt == BonesToFly && Data().IsTutorialLevel() && Data().curLevelIndex > 1)
        screen->ShowNextAdvice(false);
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) registry->FlyBones();
}

void Hammer::LeaveBruise() {
    if (!hammerWound) return;
    auto bruise = engine::Templates::Instantiate(hammerWound, world());
    bruise->transform().SetPosition(hit.point);
    // Turns the bruise's forward axis along the surface normal, so it faces out of the skin.
    bruise->transform().SetRotation(engine::LookRotation(hit.normal));
}

void Hammer::GenerateParticle(bool isHittingBone) {
    if (!operatPos) return;
    auto effect = world().Clone(*operatPos);
    effect->transform().SetPosition(operatPos->transform().position());
    effect->transform().SetRotation(operatPos->transform().rotation());
    if (auto particle = effect->GetComponent<HammerParticle>()) {
        // Written before the component is enabled, because Start chooses between bone and blood
        // particles by this flag.
        particle->isHittingBone = isHittingBone;
        particle->SetEnabled(true);
    }
}

// Below CostFromLevel the spot's value is 0 and WrongOptPunish takes nothing, yet the object still
// enters the list of those already paid for.
float Hammer::WrongBloodNum() const { return Data().curLevelIndex < CostFromLevel ? 0 : SpotNum; }

void Hammer::WrongOptPunish() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen || Data().curLevelIndex < CostFromLevel) return;
    screen->SetLoseHealthVal(screen->LoseHealthVal() + WrongBleeding);
    screen->SetCurHalth(screen->CurHalth() - WrongHealth);
}

void OnHammerHit::Bind(engine::Fields& fields) { fields("hammerScript", hammerScript); }

// Passes the animation's call on to the tool; with `hammerScript` unset the hammer swings but no
// blow lands.
void OnHammerHit::OnHammerHitSth() {
    if (hammerScript) hammerScript->OnHammerHit();
}

void HammerParticle::Bind(engine::Fields& fields) {
    fields("bloodParticle", bloodParticle);
    fields("boneParticle", boneParticle);
    fields("bloodAssistParticle", bloodAssistParticle);
    fields("isHittingBone", isHittingBone);
}

void HammerParticle::Start() {
    particleStartTime = world().time().time;
    if (isHittingBone) {
        if (auto bone = boneParticle ? boneParticle->GetComponent<engine::ParticleSystem>() : nullptr) {
            bone->emissionRate = BoneRate;
            bleeding::SetEmitting(*bone, true);
        }
    } else {
        EnableBloodParticle();
    }
}

void HammerParticle::Update() {
    double elapsed = world().time().time - particleStartTime;
    // Emission stops first and the object goes only after `destroyTime`, which gives particles in
    // flight time to fade. A `destroyTime` below ParticleEmitTime would cut the effect short.
    if (elapsed >= ParticleEmitTime) {
        isHittingBone ? bleeding::SetEmitting(boneParticle, false) : DisableBloodParticle();
    }
    if (elapsed > destroyTime) world().Destroy(gameObject());
}

// Blood comes as one burst on top of the steady emission, so it shows at the moment of the blow;
// bone particles have the steady rate only.
void HammerParticle::EnableBloodParticle() {
    bleeding::SetEmitting(bloodParticle, true);
    if (auto blood = bloodParticle ? bloodParticle->GetComponent<engine::ParticleSystem>() : nullptr)
        blood->Emit(BloodBurst);
    bleeding::SetEmitting(bloodAssistParticle, true);
}

void HammerParticle::DisableBloodParticle() {
    bleeding::SetEmitting(bloodParticle, false);
    bleeding::SetEmitting(bloodAssistParticle, false);
}
