// What the scalpel's rays cost: a few hundred a frame, cast from the camera onto a skin of 30,000 triangles among
// a few hundred other colliders.
#include <cmath>

#include <benchmark/benchmark.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

// A bumpy sheet of n x n quads, two triangles each, facing up (+y).
std::shared_ptr<TriangleSoup> Skin(int n) {
    auto soup = std::make_shared<TriangleSoup>();
    for (int z = 0; z <= n; z++) {
        for (int x = 0; x <= n; x++) {
            float u = float(x) / float(n) * 4 - 2, v = float(z) / float(n) * 8 - 4;
            soup->positions.push_back({u, 0.3f * std::sin(u * 3) * std::cos(v * 2), v});
        }
    }
    auto at = [n](int x, int z) { return uint32_t(z * (n + 1) + x); };
    for (int z = 0; z < n; z++) {
        for (int x = 0; x < n; x++) {
            soup->indices.insert(soup->indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1)});
            soup->indices.insert(soup->indices.end(), {at(x, z), at(x + 1, z + 1), at(x + 1, z)});
        }
    }
    return soup;
}

struct Scene {
    World world;
    Physics& physics = world.Provide(std::make_unique<Physics>());
    Handle<Object> skin;
    Handle<Object> tool;

    Scene() {
        world.MakeCurrent();
        skin = world.CreateObject("skin");
        skin->SetLayer(12);
        skin->transform().SetPosition({-11, 9, 1.2f});
        skin->AddComponent<MeshCollider>()->SetMesh(Skin(122));  // 29,768 triangles
        for (int i = 0; i < 300; i++) {
            auto box = world.CreateObject("part");
            box->SetLayer(i % 2 ? 21 : 9);
            box->transform().SetPosition({-30 + float(i % 20) * 3, 2 + float(i / 20), -10 + float(i % 7) * 3});
            box->AddComponent<BoxCollider>();
        }
        tool = world.CreateObject("tool");
        tool->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
        physics.Sync();
    }

    // The camera's ray towards the i-th point along a cut.
    Ray CutRay(int i) const {
        vec3 eye(-11, 19.3f, 2);
        vec3 target(-12.5f + float(i % 200) * 0.015f, 9, 0.5f + float(i % 7) * 0.1f);
        return Ray(eye, target - eye);
    }
};

void BM_RayOntoSkin(benchmark::State& state) {
    Scene scene;
    int i = 0, hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += scene.physics.Cast(scene.CutRay(i++), &hit, 100, (1 << 12) | (1 << 21));
    }
    if (hits != i)
        state.SkipWithError(("rays missed the skin: " + std::to_string(i - hits) + " of " + std::to_string(i)).c_str());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RayOntoSkin);

// The same, every ray after a move of the instrument, so that each query first brings the world up to date.
void BM_RayAfterAMove(benchmark::State& state) {
    Scene scene;
    int i = 0;
    for (auto _ : state) {
        scene.tool->transform().SetPosition({float(i % 10), 50, 0});
        RaycastHit hit;
        benchmark::DoNotOptimize(scene.physics.Cast(scene.CutRay(i++), &hit, 100, Physics::kDefaultRaycastLayers));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RayAfterAMove);

void BM_RayAll(benchmark::State& state) {
    Scene scene;
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(scene.physics.CastAll(scene.CutRay(i++), 100, ~0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RayAll);

// Building the skin's search tree, which a new mesh costs once.
void BM_SkinTree(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        World world;
        Physics& physics = world.Provide(std::make_unique<Physics>());
        auto skin = world.CreateObject("skin");
        skin->AddComponent<MeshCollider>()->SetMesh(Skin(122));
        state.ResumeTiming();
        physics.Sync();
    }
}
BENCHMARK(BM_SkinTree)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
