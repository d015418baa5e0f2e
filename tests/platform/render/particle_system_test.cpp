// Particles advance in the Animate step from the world's random numbers, drawn or not.
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/render/render_service.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.MakeCurrent();
        world.rethrowErrors = true;
        world.Provide(std::make_unique<RenderService>());
    }
    ParticleSystem& AddSystem() {
        auto system = world.CreateObject("Blood")->AddComponent<ParticleSystem>();
        system->emissionRate = 50;
        system->startLifetime = 0.5f;
        return *system;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; i++) world.Frame(0.02f);
    }
    World world;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndLetsParticlesDieAfterStop) {
    ParticleSystem& blood = AddSystem();
    Run(10);  // 0.2 s at 50 a second
    EXPECT_EQ(blood.particleCount(), 10);
    Run(40);  // each lives 0.5 s
    EXPECT_EQ(blood.particleCount(), 25);
    blood.Stop();
    Run(10);
    EXPECT_GT(blood.particleCount(), 0);
    EXPECT_TRUE(blood.isAlive());
    Run(20);
    EXPECT_EQ(blood.particleCount(), 0);
    EXPECT_FALSE(blood.isAlive());
}

TEST_F(ParticleSystemTest, EmissionOffStopsNewParticlesAndBurstsComeEachCycle) {
    ParticleSystem& off = AddSystem();
    off.emission.enabled = false;
    ParticleSystem& bursts = AddSystem();
    bursts.emissionRate = 0;
    bursts.duration = 0.3f;
    bursts.emission.bursts = {{0.1f, 7}};
    bursts.startLifetime = 10;
    Run(10);  // 0.2 s: the cycle's burst at 0.1 went off
    EXPECT_EQ(off.particleCount(), 0);
    EXPECT_EQ(bursts.particleCount(), 7);
    Run(15);  // 0.5 s: the next cycle's too
    EXPECT_EQ(bursts.particleCount(), 14);
    bursts.emission.enabled = false;  // bursts are emission too
    Run(15);
    EXPECT_EQ(bursts.particleCount(), 14);
}

TEST_F(ParticleSystemTest, GravityAndSpaceDecideWhereParticlesGo) {
    ParticleSystem& world_ = AddSystem();
    world_.startLifetime = 10;
    world_.startSpeed = 0;
    world_.gravityModifier = 1;
    world_.Emit(1);
    ParticleSystem& local = AddSystem();
    local.simulationSpace = SimulationSpace::Local;
    local.startSpeed = 0;
    local.startLifetime = 10;
    local.emission.enabled = false;
    local.Emit(1);
    world_.emission.enabled = false;
    Run(25);  // half a second of falling: v = 4.9, y about -1.2
    EXPECT_NEAR(world_.bounds().center.y, -0.5f * 9.81f * 0.25f, 0.1f);
    world_.transform().SetPosition({5, 0, 0});  // born in world space, it stays behind
    EXPECT_NEAR(world_.bounds().center.x, 0, 1e-4f);
    local.transform().SetPosition({5, 0, 0});  // in local space it goes along
    EXPECT_NEAR(local.bounds().center.x, 5, 1e-4f);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto run = [](uint64_t seed) {
        World w;
        w.MakeCurrent();
        w.random().Seed(seed);
        w.Provide(std::make_unique<RenderService>());
        auto system = w.CreateObject("Sparks")->AddComponent<ParticleSystem>();
        system->shapeRadius = 1;
        for (int i = 0; i < 30; i++) w.Frame(0.02f);
        return system->bounds().center;
    };
    EXPECT_EQ(run(4), run(4));
    EXPECT_NE(run(4), run(5));
}

}  // namespace
}  // namespace engine
