// The organ bleeding sources of an operation scene: 21 emitters placed at the vessels of the organs.
//
// An organ's removal starts its sources (its cost has already raised the bleeding rate). The styptic spray fades
// every pouring source within reach of where it points: five seconds without a miss stop a source and lower the
// bleeding rate by the source's own amount, while a single frame without a hit brings every source back to its
// full rate. Stopping a source without the spray (`DisableOrganBleeding`) leaves the rate as it is.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class ParticleSystem;
}

class BloodParticleMgr : public engine::Component {
public:
    // The value minus one is the place of the source's emitter in `organBloodList`.
    enum class BloodType {
        HeartUp = 1,
        HeartDown,
        LungLeftUp,
        LungLeftDown,
        LungRightUp,
        LungRightDown,
        LiverLeft,
        LiverRight,
        StomachUp,
        Lanwei,
        DanNang,
        KidneyLeft,
        KidneyLeftDown,
        KidneyRight,
        KidneyRightDown,
        LungLeftMid,
        LungRightMid,
        ArmLeft,
        ArmRight,
        LegLeft,
        LegRight
    };
    static constexpr int TypeCount = 21;
    static constexpr float Reach = 50;         // of the spray's point, in units
    static constexpr float FadeSeconds = 5;    // of uninterrupted spraying to stop a source
    static constexpr float LowMemoryRate = 2;  // every source's rate on a weak device

    // One source once it has been started.
    struct BloodStartAndEnd {
        BloodType organ = BloodType::HeartUp;
        engine::Handle<engine::ParticleSystem> particleSystem;
        float oriEmissionRate = 0;
        float rateCeof = 1;  // the share still pouring
    };

    static inline engine::Handle<BloodParticleMgr> Instance;

    void Bind(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void EnableOrganBleeding(BloodType type);
    void DisableOrganBleeding(BloodType type);
    void DisableAllBlood();
    void SetBloodCeof(engine::vec3 pos);  // the spray hits `pos` in this frame
    void ResetBloodEmission();            // the spray missed
    void ResetBloodEmission(BloodType type);
    void AddParticleSystem(BloodType type, engine::Handle<engine::ParticleSystem> tempPart);

    // What stopping a source takes off the bleeding rate, with the basic spray's weaker share.
    static int RateRemoved(BloodType type, bool basicSpray);

    std::vector<engine::Handle<engine::ParticleSystem>> organBloodList;
    std::vector<BloodStartAndEnd> bloodClassList;
    bool isShowTutorial = false;  // the training heart's bleeding is over: the spray no longer works here

private:
    BloodStartAndEnd* Find(BloodType type);
    BloodStartAndEnd& Make(BloodType type, engine::Handle<engine::ParticleSystem> system);
    void Spray(BloodStartAndEnd& source);
    void Stopped(BloodType type);
    void CheckTrainingHeart();
    bool LowMemory() const;
};
