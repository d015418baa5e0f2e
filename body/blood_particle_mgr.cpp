/*
 * Keeps one record in bloodClassList for each bleeding source that has been started or added, and
 * fades, stops or restores its particle system. SetBloodCeof handles one frame of spraying and
 * passes every pouring source within Reach to Spray, which lowers its share; once that is nearly
 * gone, Stopped lowers the bleeding rate and may change the advice step. ResetBloodEmission undoes
 * a partial fade. Particle systems are held by handle and checked before use, since one can be
 * gone while its record stays.
 */
#include "body/blood_particle_mgr.h"

#include <algorithm>
#include <cmath>

#include "body/bleeding_emitter.h"
#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/particle_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(BloodParticleMgr);

namespace {

using Type = BloodParticleMgr::BloodType;
constexpr float kStopShare = 0.01f;
constexpr float kBasicSprayShare = 0.75f;
constexpr int kHeartRate = 15, kLimbRate = 15, kOrganRate = 5;
// The advice steps that stopping a source completes, by level.
constexpr int kAppendixLevels[] = {2, 8};
constexpr int kLungLevel = 4, kLiverLevel = 9;
constexpr int kAppendixAdvice = 6, kLungAdvice = 7, kHeartAdvice = 7;

bool IsLung(Type t) {
    return t == Type::LungLeftUp || t == Type::LungLeftDown || t == Type::LungRightUp || t == Type::LungRightDown ||
           t == Type::LungLeftMid || t == Type::LungRightMid;
}

DataManager& Data() { return *DataManager::Instance; }

}  // namespace

void BloodParticleMgr::Bind(engine::Fields& fields) {
    fields("organBloodList", organBloodList);
    fields("isShowTutorial", isShowTutorial);
}

void BloodParticleMgr::Awake() {
    // The first one awake holds Instance; OnDisable clears it only for its holder, so a second
    // copy going away does not take it from the first.
    if (!Instance) Instance = this;
}

void BloodParticleMgr::Start() { bloodClassList.clear(); }

void BloodParticleMgr::OnDisable() {
    if (Instance.get() == this) Instance = nullptr;
}

// HeartUp and the limbs, which are the types from ArmLeft on, count 15 and the rest 5, HeartDown
// included. The cast drops the fraction for the basic spray: 11.25 becomes 11 and 3.75 becomes 3.
int BloodParticleMgr::RateRemoved(BloodType type, bool basicSpray) {
    int full = kOrganRate;
    if (type == Type::HeartUp) full = kHeartRate;
    if (int(type) >= int(Type::ArmLeft)) full = kLimbRate;
    return basicSpray ? int(float(full) * kBasicSprayShare) : full;
}

bool BloodParticleMgr::LowMemory() const { return Data().IsLowPerformance(); }

BloodParticleMgr::BloodStartAndEnd* BloodParticleMgr::Find(BloodType type) {
    auto it = std::find_if(bloodClassList.begin(), bloodClassList.end(),
                           [type](const BloodStartAndEnd& e) { return e.organ == type; });
    return it == bloodClassList.end() ? nullptr : &*it;
}

// Except in low memory, the system's current emission rate is stored as the full rate, so a record
// must be made before any fading. The returned reference holds only until the next record is
// added, as the vector may move.
BloodParticleMgr::BloodStartAndEnd& BloodParticleMgr::Make(BloodType type,
                                                           engine::Handle<engine::ParticleSystem> system) {
    float rate = LowMemory() ? LowMemoryRate : (system ? system->emissionRate : 0);
    bloodClassList.push_back({type, system, rate, 1});
    return bloodClassList.back();
}

void BloodParticleMgr::EnableOrganBleeding(BloodType type) {
    BloodStartAndEnd* source = Find(type);
    // The lookup throws if the scene's list has no entry for this type.
    if (!source) source = &Make(type, organBloodList.at(size_t(type) - 1));
    engine::ParticleSystem* system = source->particleSystem.ifAlive();
    if (!system) return;
    // Make only records the low rate; the system itself gets it here.
    if (LowMemory()) system->emissionRate = LowMemoryRate;
    bleeding::SetEmitting(*system, true);
}

// Keeps the record and its share, and does nothing for a type that has no record.
void BloodParticleMgr::DisableOrganBleeding(BloodType type) {
    BloodStartAndEnd* source = Find(type);
    if (!source) return;
    if (engine::ParticleSystem* system = source->particleSystem.ifAlive()) bleeding::SetEmitting(*system, false);
}

void BloodParticleMgr::DisableAllBlood() {
    for (int t = 1; t <= TypeCount; t++) DisableOrganBleeding(BloodType(t));
}

void BloodParticleMgr::AddParticleSystem(BloodType type, engine::Handle<engine::ParticleSystem> tempPart) {
    if (!Find(type)) Make(type, tempPart);
}

void BloodParticleMgr::SetBloodCeof(engine::vec3 pos) {
    if (isShowTutorial) return;
    for (BloodStartAndEnd& source : bloodClassList) {
        engine::ParticleSystem* system = source.particleSystem.ifAlive();
        if (!system || !bleeding::Emitting(*system)) continue;
        if (glm::length(system->transform().position() - pos) >= Reach) continue;
        Spray(source);
    }
    CheckTrainingHeart();
}

// One frame of spray on one pouring source.
void BloodParticleMgr::Spray(BloodStartAndEnd& source) {
    engine::ParticleSystem& system = *source.particleSystem;
    // A frame of 0.02 seconds takes 0.004 off the share, so from 1 it drops below 0.01 after about
    // 4.95 seconds.
    source.rateCeof -= world().time().deltaTime / FadeSeconds;
    if (source.rateCeof < kStopShare) {
        // With emission off, SetBloodCeof passes over this source until it is enabled again, so
        // Stopped runs once for each stop.
        bleeding::SetEmitting(system, false);
        source.rateCeof = 0;
        Stopped(source.organ);
    } else {
        system.emissionRate = source.rateCeof * source.oriEmissionRate;
    }
    // With several sources in reach, each overwrites the label, and the last in the list is what
    // shows.
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->SetCompletePercentLabel(1 - source.rateCeof);
}

void BloodParticleMgr::Stopped(BloodType type) {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen) return;
    bool basic = Data().IsToolEquipped(DataManager::ShopToolType::LowSpray);
    screen->SetLoseHealthVal(screen->LoseHealthVal() - RateRemoved(type, basic));
    int level = Data().curLevelIndex;
    if (type == Type::Lanwei && std::ranges::find(kAppendixLevels, level) != std::end(kAppendixLevels)) {
        screen->adviceIndex = kAppendixAdvice;
        if (screen->redArea) screen->redArea->SetActive(true);
    }
    if (level == kLungLevel && IsLung(type)) screen->adviceIndex = kLungAdvice;
    // Counts up instead of setting a step, so the two liver sources move it on by one each.
    if (level == kLiverLevel && (type == Type::LiverLeft || type == Type::LiverRight)) screen->adviceIndex++;
    if (type == Type::HeartUp || type == Type::HeartDown) screen->adviceIndex = kHeartAdvice;
}

// In a training operation the spray's lesson ends once both heart sources have stopped.
void BloodParticleMgr::CheckTrainingHeart() {
    if (Data().curLevelIndex >= 0 || organBloodList.size() < 2) return;
    // The first two entries are HeartUp and HeartDown. An emitter that is gone counts as stopped.
    for (int i = 0; i < 2; i++) {
        engine::ParticleSystem* system = organBloodList[size_t(i)].ifAlive();
        if (system && bleeding::Emitting(*system)) return;
    }
    isShowTutorial = true;
    UITutorial::Finish(UITutorial::SelectSpray);
}

void BloodParticleMgr::ResetBloodEmission() {
    for (BloodStartAndEnd& source : bloodClassList) {
        engine::ParticleSystem* system = source.particleSystem.ifAlive();
        // Stopped sources keep their share of 0; only a partial fade is undone.
        if (!system || !bleeding::Emitting(*system)) continue;
        system->emissionRate = source.oriEmissionRate;
        source.rateCeof = 1;
    }
}

void BloodParticleMgr::ResetBloodEmission(BloodType type) {
    BloodStartAndEnd* source = Find(type);
    engine::ParticleSystem* system = source ? source->particleSystem.ifAlive() : nullptr;
    if (!system || !bleeding::Emitting(*system)) return;
    system->emissionRate = source->oriEmissionRate;
    source->rateCeof = 1;
}
