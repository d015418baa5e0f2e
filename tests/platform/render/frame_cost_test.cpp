// The cost of drawing a frame of about 50,000 lit triangles at 480 x 800, in software where there is no GPU.
// A measurement to read, never a pass or fail on time: run it with
//     build/tests --gtest_also_run_disabled_tests --gtest_filter='FrameCost*'
#include <chrono>

#include "render_fixture.h"

namespace engine {
namespace {

std::shared_ptr<Mesh> Surfaced(std::shared_ptr<Mesh> mesh, vec4 surface) {
    mesh->SetSurface(std::vector<vec4>(size_t(mesh->vertexCount()), surface));
    return mesh;
}

class FrameCost : public RenderTest {
protected:
    void SetUp() override { SetUpAt(480, 800); }
    MeshRenderer& Put(std::shared_ptr<Mesh> mesh, vec3 at, vec3 scale) {
        MeshRenderer& r = AddModel("Part", std::move(mesh), Material::Load("materials/lit"), at);
        r.transform().SetLocalScale(scale);
        return r;
    }
    // Median milliseconds of a frame, the drawing finished.
    double Measure(int frames) {
        std::vector<double> ms;
        for (int i = 0; i < frames; i++) {
            auto start = std::chrono::steady_clock::now();
            world.Frame(1 / 60.0f);
            ReadScreen(0, 0, 1, 1);  // waits for the drawing
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
};

TEST_F(FrameCost, DISABLED_FiftyThousandTrianglesAt480x800) {
    AddCamera("Main", {0, 6, -6}, {45, 0, 0});
    AddLight();
    // A patient-like view: a big flesh surface lit per pixel, scenery lit per vertex, and small parts.
    Put(Surfaced(MakeSphere(1, 110, 140), {0.35f, 0.15f, 0, 1}), {0, 0.2f, 0}, {1.8f, 0.7f, 2.8f});
    Put(MakeSphere(1, 60, 80), {0, -0.6f, 0}, {4, 0.3f, 5});
    for (int i = 0; i < 8; i++) {
        Put(Surfaced(MakeSphere(1, 24, 32), {0.9f, 0.8f, 0, 0}), {-2.1f + 0.6f * i, 0.5f, -2}, vec3(0.25f));
    }
    int triangles = 0;
    for (auto& f : world.FindObjectsOfType<MeshFilter>()) triangles += f->sharedMesh->triangleCount();
    Measure(3);  // programs compiled, meshes uploaded
    double ms = Measure(25);
    world.Get<RenderService>().drawing = false;
    std::printf("without drawing %.2f ms\n", Measure(25));
    RecordProperty("triangles", triangles);
    RecordProperty("frameMs", std::to_string(ms));
    std::printf("%d triangles at 480x800: %.1f ms a frame (median of 25)\n", triangles, ms);
}

}  // namespace
}  // namespace engine
