// Particles: blood, smoke, sparks. Advanced in the Animate step with the world's random numbers, so a run plays
// the same whether or not it draws; drawn as camera-facing squares with the renderer's material (additive by
// default) and an optional texture.
//
// Particles start in a cone of `shapeAngle` degrees around the object's forward, from within `shapeRadius` of
// its origin, at `startSpeed`. Colour and size over their life multiply the start values, from the first value
// at birth to the second at death. In world space particles stay where they were born when the object moves;
// in local space they move with it.
//
// The game switches `emission.enabled`, sets `emissionRate`, and calls Play and Stop. Stop ends the emission and
// lets the living particles die out; Clear removes them.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"

namespace engine {

enum class SimulationSpace { Local = 0, World = 1 };

class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 10;
    };
    struct Emission {
        bool enabled = true;
        std::vector<Burst> bursts;
    };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;  // of a cycle, for bursts and the end of a system that does not loop
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.2f;
    Color startColor{};
    float gravityModifier = 0;  // times 9.81, downwards
    SimulationSpace simulationSpace = SimulationSpace::World;
    float emissionRate = 10;  // particles a second while emitting
    Emission emission;
    float shapeAngle = 25;
    float shapeRadius = 0;
    // Over each particle's life, from birth to death.
    Color lifeColorStart{1, 1, 1, 1}, lifeColorEnd{1, 1, 1, 0};
    float lifeSizeStart = 1, lifeSizeEnd = 1;
    int maxParticles = 1000;
    std::shared_ptr<Texture> texture;

    void Bind(Fields& fields) override;
    void Awake() override;

    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    // Advances the particles; the render service calls it in the Animate step.
    void Simulate(float dt);

    Bounds bounds() const override;
    bool empty() const override { return particles_.empty(); }
    void Prepare(const Camera& camera) override;
    mat4 modelMatrix() const override { return mat4(1); }
    void DrawGeometry(int index) override;
    void AfterMaterial(ShaderProgram& program) override;

private:
    struct Particle {
        vec3 position, velocity;  // in the simulation's space
        float age, lifetime, size;
        Color color;
    };
    void EmitOne();
    void RunBursts(float from, float to);
    vec3 WorldPosition(const Particle& p) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float owed_ = 0;  // a fraction of a particle carried to the next step
    Mesh quads_{"particles"};
};

// A burst is written [time, count].
template <>
struct FieldTraits<ParticleSystem::Burst> : PlainCopy<ParticleSystem::Burst> {
    static void Load(ParticleSystem::Burst& b, DataReader& r) {
        vec2 v;
        LoadNumbers<2>(v, r);
        b = {v.x, int(v.y)};
    }
};

}  // namespace engine
