/*
 * Drives the drill frame by frame while exactly one finger is down: aim, charge for a wrong hit,
 * then choose sound and particles by the layer hit. Time on a bone piece is measured by comparing
 * `curHitGo` with `oldHitGo`, so the order of updates inside ToolFunction matters.
 */
#include "tools/drill.h"

#include "body/bleeding_emitter.h"
#include "body/body_layers.h"
#include "body/bone_connect.h"
#include "core/audio_manager.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(Drill);

namespace {

constexpr int kDrillLayers = Layer::Mask(Layer::Skin, Layer::Bone, Layer::Organ, Layer::LooseBone);
constexpr engine::vec3 kDrillPos{1.7f, -0.048f, 1.88f}, kDrillEuler{16.777f, 260, 12.5f};
using Sound = AudioManager::AudioType;

}  // namespace

void Drill::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("bonePiece", bonePiece);
    fields("bloodParticle", bloodParticle);
}

void Drill::ToolBegin() {
    if (transform().childCount() > 0) {
        drillGo = transform().GetChild(0);
        drillGo->transform().SetLocalPosition(kDrillPos);
        drillGo->transform().SetLocalEulerAngles(kDrillEuler);
    }
    findNewGo = false;
    hitOrganList.clear();
}

void Drill::ToolFunction() {
    const engine::Input& input = world().input();
    if (input.touchCount() != 1 || !bonePiece) return;
    ScaleInside();
    if (Aim(*bonePiece, kDrillLayers)) {
        CheckCurrentOperate();
        AudioManager::Play(Sound::S_Drill);
        int layer = HitLayer();
        if (layer == Layer::Bone || layer == Layer::LooseBone) {
            OnBone(*hit.object);
        } else {
            // Only skin and organs are left here, as the mask admits four layers and both bone
            // layers are handled above.
            SetEffects(false, true);
        }
    } else {
        AudioManager::Stop(Sound::S_Drill);
        SetEffects(false, false);
    }
    // The copy is made on skin and on a miss too, where `curHitGo` still names the last piece. A
    // piece reached at 2.0 s, left at 2.2 s and reached again at 2.6 s is loosened at once, since
    // 0.6 exceeds 0.5.
    oldHitGo = curHitGo;
    // Must follow the copy above, which would otherwise overwrite the null that TouchEnded puts in
    // `oldHitGo`.
    if (engine::Ends(input.GetTouch(0).phase)) TouchEnded();
}

void Drill::OnBone(engine::Object& piece) {
    SetEffects(true, false);
    curHitGo = piece.handle();
    if (curHitGo != oldHitGo) {
        operateTime = world().time().time;
        findNewGo = true;
    } else if (findNewGo && world().time().time - operateTime > OperateTimeInterval) {
        bone::Loosen(*this, piece);
    }
}

void Drill::SetEffects(bool dust, bool blood) {
    // `bonePiece` serves twice: as the dust emitter here and as the point Aim works from.
    bleeding::SetEmitting(bonePiece, dust);
    bleeding::SetEmitting(bloodParticle, blood);
}

void Drill::TouchEnded() {
    SetEffects(false, false);
    oldHitGo = nullptr;
    AudioManager::Stop(Sound::S_Drill);
    findNewGo = false;
}

void Drill::WrongOptPunish() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen) return;
    screen->SetCurHalth(screen->CurHalth() - WrongHealth);
    screen->SetLoseHealthVal(screen->LoseHealthVal() + WrongBleeding);
}
