// Bleeding: the organ sources that the spray fades and stops, and the blood spots that instruments leave.
#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "body/blood_particle_mgr.h"
#include "body/wrong_blood_mgr.h"
#include "platform/render/particle_system.h"
#include "platform/scene/transform.h"

namespace tests {
namespace {

using Type = BloodParticleMgr::BloodType;
using Shop = DataManager::ShopToolType;
constexpr float kFrame = 1 / 60.f;
constexpr int kStartRate = 60;

// The operation screen alone (on a level that softens nothing), the shop spray, and the 21 sources, 100 units
// apart along x.
struct BleedingWorld : OperationWorld {
    explicit BleedingWorld(int level = 10) : OperationWorld(level) {
        data().SetToolEquipped(Shop::Spray);
        StartScreenOnly();
        playing().SetLoseHealthVal(kStartRate);
        auto owner = world.CreateObject("OrganBlood");
        for (int i = 0; i < BloodParticleMgr::TypeCount; i++) {
            auto source = world.CreateObject("Source", owner);
            source->transform().SetPosition({100.0f * float(i), 0, 0});
            auto system = source->AddComponent<engine::ParticleSystem>();
            system->emission.enabled = false;
            system->emissionRate = 30;
            emitters.push_back(system);
        }
        mgr = owner->AddComponent<BloodParticleMgr>();
        mgr->organBloodList = emitters;
        Frames();
    }
    engine::vec3 At(Type t) const { return emitters[size_t(t) - 1]->transform().position(); }
    bool Pouring(Type t) const {
        auto& s = *emitters[size_t(t) - 1];
        return s.emission.enabled && s.isPlaying();
    }
    // Sprays `pos` for a number of frames, one call a frame as the spray does.
    void Spray(engine::vec3 pos, int frames) {
        for (int i = 0; i < frames; i++) {
            world.Frame(kFrame);
            mgr->SetBloodCeof(pos);
        }
    }
    void Miss() {
        world.Frame(kFrame);
        mgr->ResetBloodEmission();
    }
    std::vector<engine::Handle<engine::ParticleSystem>> emitters;
    engine::Handle<BloodParticleMgr> mgr;
};

struct StopCase {
    Type type;
    bool basicSpray;
    int removed;
};

class StoppingASource : public ::testing::TestWithParam<StopCase> {};

// A single frame without a hit puts the share back to 1: two sprays of 4.9 s never stop a source, one of 5 s does.
TEST_P(StoppingASource, TakesFiveUnbrokenSecondsAndLowersTheRateByItsOwnAmount) {
    const StopCase& c = GetParam();
    BleedingWorld w;
    if (c.basicSpray) w.data().SetToolEquipped(Shop::LowSpray);
    w.mgr->EnableOrganBleeding(c.type);
    ASSERT_TRUE(w.Pouring(c.type));
    w.Spray(w.At(c.type), 294);
    w.Miss();
    w.Spray(w.At(c.type), 294);
    EXPECT_TRUE(w.Pouring(c.type));
    EXPECT_EQ(w.playing().LoseHealthVal(), kStartRate);
    w.Miss();
    w.Spray(w.At(c.type), 300);
    EXPECT_FALSE(w.Pouring(c.type));
    EXPECT_EQ(w.playing().LoseHealthVal(), kStartRate - c.removed);
    w.Spray(w.At(c.type), 60);  // a stopped source is paid for once
    EXPECT_EQ(w.playing().LoseHealthVal(), kStartRate - c.removed);
}

INSTANTIATE_TEST_SUITE_P(Sources, StoppingASource,
                         ::testing::Values(StopCase{Type::HeartUp, false, 15}, StopCase{Type::HeartUp, true, 11},
                                           StopCase{Type::HeartDown, false, 5}, StopCase{Type::LiverLeft, true, 3},
                                           StopCase{Type::ArmLeft, false, 15}));

TEST(Bleeding, SourcesWithinReachFadeTogetherAndThoseFarAwayAreLeftAlone) {
    BleedingWorld w;
    // The two heart sources share one point; the liver lies 600 units off.
    w.emitters[1]->transform().SetPosition(w.At(Type::HeartUp) + engine::vec3(0, 0, 40));
    for (Type t : {Type::HeartUp, Type::HeartDown, Type::LiverLeft}) w.mgr->EnableOrganBleeding(t);
    w.Spray(w.At(Type::HeartUp), 150);
    EXPECT_NEAR(w.emitters[0]->emissionRate, 15, 0.5f);  // half its rate after half the time
    EXPECT_EQ(w.emitters[6]->emissionRate, 30);
    w.Spray(w.At(Type::HeartUp), 150);
    EXPECT_FALSE(w.Pouring(Type::HeartUp));
    EXPECT_FALSE(w.Pouring(Type::HeartDown));
    EXPECT_TRUE(w.Pouring(Type::LiverLeft));
    EXPECT_EQ(w.playing().LoseHealthVal(), kStartRate - 15 - 5);
}

TEST(Bleeding, StoppingEverySourceWithoutTheSprayLeavesTheRateAsItIs) {
    BleedingWorld w;
    w.mgr->EnableOrganBleeding(Type::Lanwei);
    w.mgr->EnableOrganBleeding(Type::KidneyLeft);
    w.mgr->DisableOrganBleeding(Type::StomachUp);  // never started: nothing to stop
    w.mgr->DisableAllBlood();
    EXPECT_FALSE(w.Pouring(Type::Lanwei));
    EXPECT_FALSE(w.Pouring(Type::KidneyLeft));
    EXPECT_EQ(w.mgr->bloodClassList.size(), 2u);
    EXPECT_EQ(w.playing().LoseHealthVal(), kStartRate);
}

TEST(Bleeding, AWeakDeviceBleedsAtRateTwo) {
    BleedingWorld w;
    w.world.device().systemMemoryMB = 300;
    w.mgr->EnableOrganBleeding(Type::HeartUp);
    EXPECT_EQ(w.emitters[0]->emissionRate, 2);
    EXPECT_EQ(w.mgr->bloodClassList[0].oriEmissionRate, 2);
}

TEST(Bleeding, InATrainingOperationTheSprayIsDoneOnceBothHeartSourcesHaveStopped) {
    BleedingWorld w(UIPlaying::TrainingLevelA);
    w.emitters[1]->transform().SetPosition(w.At(Type::HeartUp));
    w.mgr->EnableOrganBleeding(Type::HeartUp);
    w.mgr->EnableOrganBleeding(Type::HeartDown);
    w.Spray(w.At(Type::HeartUp), 300);
    EXPECT_TRUE(w.mgr->isShowTutorial);
    w.mgr->EnableOrganBleeding(Type::HeartUp);
    int rate = w.playing().LoseHealthVal();
    w.Spray(w.At(Type::HeartUp), 300);
    EXPECT_TRUE(w.Pouring(Type::HeartUp));
    EXPECT_EQ(w.playing().LoseHealthVal(), rate);
}

// --- Blood spots.

struct SpotWorld : BleedingWorld {
    SpotWorld() {
        container = world.CreateObject("WrongOptBloodContainer");
        spots = container->AddComponent<WrongBloodMgr>();
    }
    engine::Handle<MarkNum> Spot(float num, bool isHammer, engine::vec3 at = engine::vec3(0)) {
        auto spot = world.CreateObject("Spot", container);
        spot->transform().SetPosition(at);
        spot->AddComponent<engine::ParticleSystem>();
        auto mark = spot->AddComponent<MarkNum>();
        mark->num = num;
        mark->isHammer = isHammer;
        return mark;
    }
    void SprayAt(engine::vec3 pos, int frames) {
        for (int i = 0; i < frames; i++) {
            world.Frame(kFrame);
            spots->SetSprayPos(pos);
        }
    }
    engine::Handle<engine::Object> container;
    engine::Handle<WrongBloodMgr> spots;
};

struct SpotCase {
    float num;
    bool isHammer, basicSpray;
    int removed;
};

class StoppingASpot : public ::testing::TestWithParam<SpotCase> {};

// A cut's spot lowers the rate by a fifth of its value, a bone tool's by all of it.
TEST_P(StoppingASpot, LowersTheRateOnceByItsShare) {
    const SpotCase& c = GetParam();
    SpotWorld w;
    if (c.basicSpray) w.data().SetToolEquipped(Shop::LowSpray);
    auto mark = w.Spot(c.num, c.isHammer);
    w.Frames();
    w.spots->GetAllScripts();
    w.SprayAt({0, 0, 0}, 200);
    EXPECT_TRUE(mark->hasMark);
    EXPECT_EQ(w.playing().LoseHealthVal(), kStartRate - c.removed);
}

INSTANTIATE_TEST_SUITE_P(Spots, StoppingASpot,
                         ::testing::Values(SpotCase{20, false, false, 4}, SpotCase{20, false, true, 3},
                                           SpotCase{15, true, false, 15}, SpotCase{15, true, true, 11},
                                           SpotCase{0, true, false, 0}));

// Unlike a source, a spot keeps its share between sprays; only spots listed when the spray was taken up are reached.
TEST(Bleeding, ASpotSprayedAgainGoesOnWhereItStopped) {
    SpotWorld w;
    auto mark = w.Spot(25, false);
    auto far = w.Spot(25, false, {0, 0, 80});
    w.Frames();
    w.spots->GetAllScripts();
    auto late = w.Spot(25, false);
    w.Frames();
    w.SprayAt({0, 0, 0}, 120);
    w.spots->ResetBloodParticle();
    EXPECT_NEAR(mark->ceof, 1.0f / 3, 0.02f);
    EXPECT_EQ(mark->gameObject().GetComponent<engine::ParticleSystem>()->emissionRate, MarkNum::FullRate);
    w.SprayAt({0, 0, 0}, 62);
    EXPECT_TRUE(mark->hasMark);
    EXPECT_FALSE(far->hasMark);
    EXPECT_FALSE(late->hasMark);
    EXPECT_EQ(w.playing().LoseHealthVal(), kStartRate - 5);
}

}  // namespace
}  // namespace tests
