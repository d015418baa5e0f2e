/*
 * Simulates particles on the CPU and turns them into camera-facing squares. Simulate ages and
 * moves the living, then, while playing, adds new ones from the bursts and the steady rate; both
 * go through Emit to EmitOne, which holds the limit. Prepare rebuilds the squares for each camera
 * in world space, so it has to run before DrawGeometry draws them.
 */
#include "platform/render/particle_system.h"

#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystem);

namespace {
constexpr float kGravity = 9.81f;
constexpr int kTextureUnit = 7;  // above any unit that a material's own textures take
}  // namespace

void ParticleSystem::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields("playOnAwake", playOnAwake);
    fields("looping", looping);
    fields("duration", duration);
    fields("startLifetime", startLifetime);
    fields("startSpeed", startSpeed);
    fields("startSize", startSize);
    fields("startColor", startColor);
    fields("gravityModifier", gravityModifier);
    fields("simulationSpace", simulationSpace);
    fields("emissionRate", emissionRate);
    fields("emissionEnabled", emission.enabled);
    fields("bursts", emission.bursts);
    fields("shapeAngle", shapeAngle);
    fields("shapeRadius", shapeRadius);
    fields("lifeColorStart", lifeColorStart);
    fields("lifeColorEnd", lifeColorEnd);
    fields("lifeSizeStart", lifeSizeStart);
    fields("lifeSizeEnd", lifeSizeEnd);
    fields("maxParticles", maxParticles);
    fields("texture", texture);
}

void ParticleSystem::Awake() {
    if (sharedMaterials.empty()) SetSharedMaterial(Material::Load("materials/particle"));
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Calling Play on a playing system keeps its place in the cycle, but the bursts at time 0 go
    // off again.
    if (!playing_) cycleTime_ = 0, owed_ = 0;
    playing_ = true;
    RunBursts(-1, 0);  // bursts at time 0 go off at once
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; i++) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit nothing is added and no random numbers are drawn.
    if (int(particles_.size()) >= maxParticles) return;
    Random& random = world().random();
    // A direction in the cone around forward, and a start within the radius.
    float spread = std::tan(Clamp01(shapeAngle / 89.0f) * 89.0f * kDeg2Rad);
    vec2 offset = random.insideUnitCircle();
    // The angle behind spread is held within 0 to 89 degrees, as the tangent grows without bound
    // towards 90. At 25 degrees spread is about 0.466, and an offset of length 1 tilts the
    // direction by 25 degrees.
    vec3 direction = Normalized(vec3(offset * spread, 1));
    vec3 start = shapeRadius > 0 ? random.onUnitSphere() * (shapeRadius * random.value()) : vec3(0);
    Particle p{start, direction * startSpeed, 0, startLifetime, startSize, startColor};
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(start);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    particles_.push_back(p);
}

void ParticleSystem::RunBursts(float from, float to) {
    if (!emission.enabled) return;
    for (const Burst& b : emission.bursts) {
        // Open at `from` and closed at `to`, so successive steps share no instant and a burst goes
        // off once; callers pass -1 to include time 0.
        if (b.time > from && b.time <= to) Emit(b.count);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Age and move the living first, so that particles born in this step start where they are born.
    vec3 gravity = vec3(0, -kGravity * gravityModifier, 0);
    // Local particles are stored in the object's space, so the world's down is turned into it.
    if (simulationSpace == SimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // After the ageing, so that a stopped system's particles still live out their time.
    if (!playing_ || dt <= 0) return;
    float before = cycleTime_;
    cycleTime_ += dt;
    RunBursts(before, cycleTime_);
    if (emission.enabled) {
        // At 10 a second and steps of 0.03 s, owed_ goes 0.3, 0.6, 0.9, 1.2; the fourth step emits
        // 1 and keeps about 0.2.
        owed_ += emissionRate * dt;
        int count = int(owed_);
        owed_ -= float(count);
        Emit(count);
    }
    if (cycleTime_ >= duration) {
        if (!looping) return Stop();
        // The excess carries into the next cycle: with a duration of 5, 4.98 + 0.04 = 5.02 becomes
        // 0.02, and bursts from 0 to 0.02 go off in this same step.
        cycleTime_ -= duration;
        RunBursts(-1, cycleTime_);
    }
}

vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == SimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {transform().position(), vec3(0)};
    Bounds b{WorldPosition(particles_[0]), vec3(0)};
    float biggest = 0;
    for (const Particle& p : particles_) {
        b.Encapsulate(WorldPosition(p));
        // Size over life runs between these two, so the larger end bounds it.
        biggest = std::max(biggest, p.size * std::max(lifeSizeStart, lifeSizeEnd));
    }
    b.extents += vec3(biggest * 0.5f);
    return b;
}

void ParticleSystem::Prepare(const Camera& camera) {
    vec3 right = camera.transform().right(), up = camera.transform().up();
    std::vector<vec3> vertices;
    std::vector<vec2> uv;
    std::vector<vec4> colors;
    std::vector<uint32_t> triangles;
    for (const Particle& p : particles_) {
        float life = Clamp01(p.age / p.lifetime);
        float half = p.size * Lerp(lifeSizeStart, lifeSizeEnd, life) * 0.5f;
        Color tint = Lerp(lifeColorStart, lifeColorEnd, life);
        vec4 colour = p.color.v() * tint.v();
        vec3 c = WorldPosition(p), r = right * half, u = up * half;
        auto first = uint32_t(vertices.size());
        // Corners clockwise as the camera sees them, from the bottom left: facing the camera.
        vertices.insert(vertices.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
        uv.insert(uv.end(), {vec2(0, 1), vec2(0, 0), vec2(1, 0), vec2(1, 1)});
        colors.insert(colors.end(), 4, colour);
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    quads_.Replace(std::move(vertices), std::move(uv), std::move(colors), std::move(triangles));
}

void ParticleSystem::DrawGeometry(int) { quads_.Draw(); }

void ParticleSystem::AfterMaterial(ShaderProgram& program) {
    // Runs after the material's own values are set, so this texture replaces the material's
    // _MainTex.
    if (!texture || !program.Has("_MainTex")) return;
    texture->Bind(kTextureUnit);
    program.Set("_MainTex", kTextureUnit);
}

}  // namespace engine
