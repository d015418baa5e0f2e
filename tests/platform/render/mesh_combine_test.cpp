// Joining meshes: each part moved by its matrix, indices shifted, missing attributes filled with the defaults.
#include "platform/render/mesh_combine.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Colours are set only on request, so two calls give one part with the attribute and one without.
Mesh Triangle(bool coloured) {
    Mesh m("Triangle");
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m.SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    if (coloured) m.SetColors({vec4(1, 0, 0, 1), vec4(1, 0, 0, 1), vec4(1, 0, 0, 1)});
    m.SetTriangles({0, 1, 2});
    return m;
}

TEST(CombineMeshes, MovesEachPartShiftsItsIndicesAndFillsWhatAPartLacks) {
    Mesh red = Triangle(true), plain = Triangle(false);
    mat4 shift = glm::translate(mat4(1), vec3(5, 0, 0));
    mat4 turn = glm::rotate(mat4(1), glm::radians(90.0f), vec3(0, 1, 0));  // +z becomes +x
    Mesh both = CombineMeshes({{&red, shift}, {&plain, turn}});
    ASSERT_EQ(both.vertexCount(), 6);
    EXPECT_EQ(both.triangles(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(both.vertices()[1], vec3(6, 0, 0));
    // Vertex 3 is the first corner of the turned part; its normal (0, 0, 1) becomes (1, 0, 0),
    // within the rounding of a float 90 degrees.
    EXPECT_NEAR(both.normals()[3].x, 1, 1e-5f);
    EXPECT_NEAR(both.normals()[3].z, 0, 1e-5f);
    EXPECT_EQ(both.colors()[0], vec4(1, 0, 0, 1));
    EXPECT_EQ(both.colors()[4], vec4(1));
    EXPECT_TRUE(both.uv().empty());
    // The shifted part reaches x = 1 + 5 = 6, while the turn takes the other's corner (1, 0, 0) to
    // (0, 0, -1).
    EXPECT_FLOAT_EQ(both.bounds().max().x, 6);
}

}  // namespace
}  // namespace engine
