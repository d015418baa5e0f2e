// The mark container: marks merge into one mesh from the fortieth on, or when forced, and the merge fades away.
#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "body/combine_mesh.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace tests {
namespace {

// Fills a container with marks that share one triangle mesh, in a world with the operation screen
// alone. The tests then call CombineChildMesh themselves and count what it leaves: the marks still
// in the container and the merged objects.
struct Marks : OperationWorld {
    Marks() {
        StartScreenOnly();
        container = world.CreateObject("MedcineContainer");
        merger = container->AddComponent<CombineMesh>();
        Frames();
        mark->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mark->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
        mark->SetTriangles({0, 1, 2});
    }
    void Add(int n) {
        for (int i = 0; i < n; i++) {
            auto go = world.CreateObject("Mark", container);
            // The count runs on across calls, so each mark stands one unit further along x and can
            // be told apart after a merge.
            go->transform().SetPosition({float(made++), 0, 0});
            go->AddComponent<engine::MeshFilter>()->sharedMesh = mark;
        }
    }
    int made = 0;
    int Merged() { return merger->newMeshContainer->transform().childCount(); }
    engine::Handle<engine::Object> container;
    engine::Handle<CombineMesh> merger;
    std::shared_ptr<engine::Mesh> mark = std::make_shared<engine::Mesh>("Mark");
    std::shared_ptr<engine::Material> mat = engine::Material::Load("materials/lit");
};

TEST(Marks, TheFortiethMarkMergesThemAllIntoOneMeshThatIsGoneASecondLater) {
    Marks w;
    w.Add(39);
    w.merger->CombineChildMesh(w.mat, false);
    EXPECT_EQ(w.Merged(), 0);
    w.Add(1);
    w.merger->CombineChildMesh(w.mat, false);
    EXPECT_EQ(w.container->transform().childCount(), 0);
    ASSERT_EQ(w.Merged(), 1);
    EXPECT_EQ(w.merger->meshFilter->sharedMesh->triangleCount(), 40);
    // Vertex 118 is the second one of the fortieth mark: x is 39 from the mark's place plus 1 from
    // the mesh, so the merge keeps the order and applies the transforms.
    EXPECT_EQ(w.merger->meshFilter->sharedMesh->vertices()[39 * 3 + 1], engine::vec3(40, 0, 0));
    w.Seconds(0.5f);
    EXPECT_EQ(w.Merged(), 1);
    // With the 0.5 seconds before, 1.1 have passed.
    w.Seconds(0.6f);
    EXPECT_EQ(w.Merged(), 0);
}

TEST(Marks, AForcedMergeTakesASingleMarkAndAnEmptyContainerMergesNothing) {
    Marks w;
    w.merger->CombineChildMesh(w.mat, true);
    EXPECT_EQ(w.Merged(), 0);
    w.Add(1);
    w.merger->CombineChildMesh(w.mat, true);
    EXPECT_EQ(w.Merged(), 1);
    EXPECT_EQ(w.container->transform().childCount(), 0);
}

}  // namespace
}  // namespace tests
