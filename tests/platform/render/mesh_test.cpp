// Meshes made at run time, and render components that keep their fields in copies of live objects.
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

TEST(Mesh, MeasuresItselfAndFacesAlongTheCrossProduct) {
    Mesh mesh("tri");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {2, 0, 1}});
    mesh.SetTriangles({0, 1, 2});
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    // (0, 1, 0) x (2, 0, 1) is (1, 0, -2), so the face looks mostly towards -z; swapping two of
    // the indices would flip it.
    vec3 expected = Normalized(glm::cross(vec3(0, 1, 0), vec3(2, 0, 1)));
    // A single flat triangle gives its three corners the same normal, and the comparison allows no
    // rounding difference.
    for (vec3 n : mesh.normals()) EXPECT_EQ(n, expected);
    EXPECT_EQ(mesh.bounds().min(), vec3(0, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), vec3(2, 1, 1));
    // With 3 vertices the valid indices are 0 to 2, so 3 is the first one refused. Both the
    // exception's type and a part of its message must match.
    EXPECT_THAT(
        [&] {
            mesh.SetTriangles({0, 1, 3});
        },
        testing::ThrowsMessage<CheckedError>(testing::HasSubstr("index 3 is past its 3 vertices")));
    EXPECT_EQ(mesh.triangleCount(), 1);  // the bad list was not taken
}

// Sets fields on the components of one object, clones it and reads them back from the clone. No
// frame runs in between, so the values come from cloning alone.
TEST(RenderComponents, KeepTheirFieldsInACopy) {
    World world;
    world.MakeCurrent();
    world.rethrowErrors = true;
    auto root = world.CreateObject("Rig");
    auto camera = root->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10;
    camera->cullingMask = 1 << 5;
    camera->depth = 3;
    camera->rect = {0, 0.5f, 1, 0.5f};
    auto mesh = std::make_shared<Mesh>("m");
    root->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto material = std::make_shared<Material>(Shader::Find("unlit"));
    root->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    auto line = root->AddComponent<LineRenderer>();
    line->SetPositions({{1, 2, 3}, {4, 5, 6}});
    line->widths = {0.5f, 0.25f};
    auto sparks = root->AddComponent<ParticleSystem>();
    sparks->emissionRate = 3;
    sparks->emission.bursts = {{0.5f, 4}};
    sparks->simulationSpace = SimulationSpace::Local;
    root->AddComponent<Light>()->intensity = 0.5f;

    auto copy = world.Clone(*root);
    auto c = copy->GetComponent<Camera>();
    EXPECT_TRUE(c->orthographic);
    EXPECT_EQ(c->orthographicSize, 10);
    EXPECT_EQ(c->cullingMask, 1 << 5);
    EXPECT_EQ(c->depth, 3);
    EXPECT_EQ(c->rect, vec4(0, 0.5f, 1, 0.5f));
    // Shared pointers are compared here and on the next line: the clone must refer to the very
    // same mesh and material, not to equal duplicates.
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh, mesh);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), material);
    EXPECT_EQ(copy->GetComponent<LineRenderer>()->positions, line->positions);
    EXPECT_EQ(copy->GetComponent<LineRenderer>()->widths, line->widths);
    auto s = copy->GetComponent<ParticleSystem>();
    EXPECT_EQ(s->emissionRate, 3);
    // An empty list must end the test here, because the next line reads its first element.
    ASSERT_EQ(s->emission.bursts.size(), 1u);
    EXPECT_EQ(s->emission.bursts[0].count, 4);
    EXPECT_EQ(s->simulationSpace, SimulationSpace::Local);
    EXPECT_EQ(copy->GetComponent<Light>()->intensity, 0.5f);
}

}  // namespace
}  // namespace engine
