// The modelling kernel's promises that recipes build on: closed, outward-facing meshes on the surface of their
// fields; cuts and splits without cracks; baked light where light should be; files that read back as written.
#include <algorithm>
#include <array>
#include <map>

#include <gtest/gtest.h>

#include "art/modelling/builders.h"
#include "art/modelling/glb_reader.h"
#include "art/modelling/glb_writer.h"
#include "art/modelling/light_bake.h"
#include "art/modelling/plane_cut.h"
#include "art/modelling/sculpt.h"
#include "art/modelling/simplify.h"
#include "art/modelling/split_edges.h"

namespace art {
namespace {

// Edges by their end positions, each with the number of triangles that use it in either direction.
std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> EdgeUse(const Mesh& mesh) {
    std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> uses;
    for (size_t k = 0; k < mesh.indices.size(); ++k) {
        glm::vec3 a = mesh.vertices[mesh.indices[k]].position;
        glm::vec3 b = mesh.vertices[mesh.indices[k - k % 3 + (k + 1) % 3]].position;
        auto ta = std::make_tuple(a.x, a.y, a.z), tb = std::make_tuple(b.x, b.y, b.z);
        ++uses[std::minmax(ta, tb)];
    }
    return uses;
}

int OpenEdges(const Mesh& mesh) {
    int open = 0;
    for (const auto& [edge, uses] : EdgeUse(mesh)) open += uses != 2;
    return open;
}

// Share of triangles whose winding faces along their vertex normals.
float ShareFacingOut(const Mesh& mesh) {
    int out = 0;
    for (size_t k = 0; k < mesh.indices.size(); k += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[k]], &b = mesh.vertices[mesh.indices[k + 1]],
                     &c = mesh.vertices[mesh.indices[k + 2]];
        out +=
            glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) > 0;
    }
    return float(out) / float(mesh.TriangleCount());
}

const Field kBlob = [](glm::vec3 p) {
    return SmoothUnion(Sphere(p, {0, 0, 0}, 0.6f), Capsule(p, {0.3f, 0, 0}, {1.2f, 0.4f, 0}, 0.25f, 0.15f), 0.2f);
};

// A mesh's triangles, each begun at its least index, in order.
std::vector<std::array<uint32_t, 3>> Triangles(const Mesh& mesh) {
    std::vector<std::array<uint32_t, 3>> out;
    for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
        std::array<uint32_t, 3> t{mesh.indices[k], mesh.indices[k + 1], mesh.indices[k + 2]};
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        out.push_back(t);
    }
    return out;
}

Mesh SculptedBlob() {
    const Paint stripes = [](glm::vec3 p, glm::vec3) { return Material{p.y > 0.1f ? Hex(0xff0000) : Hex(0x0000ff)}; };
    return Sculpt("Blob", kBlob, stripes, {.bounds = {{-1, -1, -1}, {1.6f, 1, 1}}, .cell = 0.04f, .triangles = 800});
}

TEST(Sculpt, MakesAClosedOutwardMeshOnTheSurfaceWithinItsBudget) {
    const Mesh mesh = SculptedBlob();
    EXPECT_EQ(OpenEdges(mesh), 0);
    EXPECT_GT(ShareFacingOut(mesh), 0.99f);
    for (const Vertex& v : mesh.vertices) {
        ASSERT_LT(std::abs(kBlob(v.position)), 0.01f) << v.position.x << " " << v.position.y;
        ASSERT_GT(glm::dot(v.normal, Gradient(kBlob, v.position)), 0.9f);
    }
    // The stripe's edge is split finer than the budget; plain parts are not.
    EXPECT_GT(mesh.TriangleCount(), 800u);
    EXPECT_LT(mesh.TriangleCount(), 4000u);
}

TEST(SculptParts, GivesEachPartItsBudgetAndLeavesNoCrackBetweenThem) {
    const Paint stripes = [](glm::vec3 p, glm::vec3) { return Material{p.y > 0.1f ? Hex(0xff0000) : Hex(0x0000ff)}; };
    const SculptOptions fine{
        .bounds = {{-1, -1, -1}, {1.6f, 1, 1}}, .cell = 0.03f, .triangles = 1500, .longestEdge = 0.1f};
    SculptOptions coarse = fine;
    coarse.triangles = 150;
    coarse.longestEdge = 1;
    const std::vector<Mesh> parts = SculptParts(kBlob, stripes, {{"Ball", fine}, {"Arm", coarse}},
                                                [](glm::vec3 p) { return p.x > 0.5f ? size_t(1) : size_t(0); });
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].name, "Arm");
    EXPECT_GT(parts[0].TriangleCount(), 4 * parts[1].TriangleCount());
    Mesh together = parts[0];
    together.Append(parts[1]);
    EXPECT_EQ(OpenEdges(together), 0);
    EXPECT_GT(OpenEdges(parts[0]), 0);
}

TEST(Builders, FaceOutOfTheShapesThatTheyMake) {
    const Material plain;
    const Path path = Smoothed({{0, 0, 0, 0.2f}, {1, 0.5f, 0, 0.25f}, {2, 0, 0.3f, 0.1f}}, 4);
    struct Case {
        const char* name;
        Mesh mesh;
        Field inside;  // near-distance of the solid that the builder should have made
    };
    const std::vector<Case> cases = {
        {"ball", Ball({1, 2, 3}, {0.5f, 0.3f, 0.4f}, plain),
         [](glm::vec3 p) {
             return Ellipsoid(p, {1, 2, 3}, {0.5f, 0.3f, 0.4f});
         }},
        {"box", RoundedBox({1, 2, 3}, {1, 0.5f, 0.3f}, 0.1f, plain),
         [](glm::vec3 p) {
             return RoundBox(p, {1, 2, 3}, {1, 0.5f, 0.3f}, 0.1f);
         }},
        {"block", Block({1, 2, 3}, {1, 0.5f, 0.3f}, 0.1f, plain),
         [](glm::vec3 p) {
             return RoundBox(p, {1, 2, 3}, {1, 0.5f, 0.3f}, 0.1f);
         }},
        {"lathe", Lathe({{0, 1}, {0.5f, 1.2f}, {0.5f, 2.8f}, {0, 3}}, plain),
         [](glm::vec3 p) { return std::max(glm::length(glm::vec2(p.x, p.z)) - 0.5f, std::abs(p.y - 2) - 1); }},
        {"tube", Tube(path, plain), [path](glm::vec3 p) { return TubeDistance(p, path); }},
        {"loft", Loft({{0, 0, 0.3f, 0.1f}, {0, 1, 0.4f, 0.2f}, {0, 2, 0.1f, 0.05f}}, plain),
         [](glm::vec3 p) { return std::abs(p.y - 1) - 1; }},
    };
    for (const auto& [name, mesh, inside] : cases) {
        EXPECT_GT(ShareFacingOut(mesh), 0.99f) << name;
        int outward = 0;
        for (const Vertex& v : mesh.vertices) outward += glm::dot(v.normal, Gradient(inside, v.position)) > -0.1f;
        EXPECT_GT(outward, int(mesh.vertices.size()) * 95 / 100) << name;
    }
}

TEST(WeldIdentical, JoinsTheEdgesOfBoxesAndTheSeamsOfLathesAndKeepsTheirShape) {
    const std::vector<Mesh> cases = {Block({1, 2, 3}, {1, 0.5f, 0.3f}, 0.1f, Plastic(0x4fd6c4)),
                                     Lathe({{0.5f, 0}, {1, 0.2f}, {1, 1}, {0.5f, 1.2f}}, Plastic(0x4fd6c4), 12)};
    for (const Mesh& mesh : cases) {
        Mesh welded = mesh;
        welded.WeldIdentical();
        EXPECT_LT(welded.vertices.size(), mesh.vertices.size());
        ASSERT_EQ(welded.indices.size(), mesh.indices.size());
        for (size_t k = 0; k < mesh.indices.size(); ++k)
            ASSERT_EQ(welded.vertices[welded.indices[k]].position, mesh.vertices[mesh.indices[k]].position);
    }
}

TEST(SplitEdges, KeepsTheMeshClosed) {
    Mesh mesh = Sculpt(
        "Ball",
        [](glm::vec3 p) {
            return Sphere(p, {0, 0, 0}, 1);
        },
        Flat({}), {.bounds = {glm::vec3(-1.3f), glm::vec3(1.3f)}, .cell = 0.1f, .triangles = 300, .splitRounds = 0});
    ASSERT_EQ(OpenEdges(mesh), 0);
    const size_t before = mesh.TriangleCount();
    // Split every edge on one side only, so that triangles across the border are cut in part.
    const int splits = SplitEdges(mesh, [](const Vertex& a, const Vertex& b, Vertex& middle) {
        middle = a;
        middle.position = (a.position + b.position) * 0.5f;
        return a.position.x > 0.2f;
    });
    EXPECT_GT(splits, 0);
    EXPECT_GT(mesh.TriangleCount(), before);
    EXPECT_EQ(OpenEdges(mesh), 0);
}

TEST(CutByPlane, GivesTwoPiecesThatFitAndCapsThatCloseThem) {
    const Mesh blob = SculptedBlob();
    const Plane plane{glm::normalize(glm::vec3(1, 0.2f, 0)), 0.7f};
    // The region keeps the far side of the sphere out of the cut, as the torso beside a forearm.
    const CutPieces pieces = CutByPlane(blob, plane, [](glm::vec3 p) { return p.x > 0.3f; });
    ASSERT_GT(pieces.cutOff.TriangleCount(), 0u);
    ASSERT_GT(pieces.rim.size(), 8u);
    for (const Vertex& v : pieces.cutOff.vertices) ASSERT_GT(plane.Side(v.position), -1e-4f);

    // Together the pieces are closed again, so no edge of the cut is missing on either side.
    Mesh together = pieces.kept;
    together.Append(pieces.cutOff);
    EXPECT_EQ(OpenEdges(together), 0);

    const auto rimPaint = [](float share) { return Material{glm::vec3(share)}; };
    Mesh cutOff = pieces.cutOff;
    cutOff.Append(Cap(pieces.rim, -plane.normal, rimPaint));
    EXPECT_GT(ShareFacingOut(cutOff), 0.99f);
    // The cap's own triangles face back towards the body.
    const Mesh cap = Cap(pieces.rim, -plane.normal, rimPaint);
    for (size_t k = 0; k < cap.indices.size(); k += 3) {
        const glm::vec3 a = cap.vertices[cap.indices[k]].position, b = cap.vertices[cap.indices[k + 1]].position,
                        c = cap.vertices[cap.indices[k + 2]].position;
        const glm::vec3 facing = glm::cross(b - a, c - a);
        if (glm::length(facing) > 1e-7f) {
            ASSERT_LT(glm::dot(facing, plane.normal), 0);
        }
    }
}

TEST(BakeLight, ShadesWhatIsCoveredAndLightsWhatIsOpen) {
    Mesh ball = Ball({0, 0, 1}, glm::vec3(1), {}, 24);
    Mesh floor = RoundedBox({0, 0, -0.5f}, {4, 4, 0.5f}, 0.05f, {}, 0.25f);
    BakeLight({&ball, &floor}, {}, {{0, 0, 1}, {0, 0, 0}, 6, 0.1f, 7, 32, 16, 256});

    auto nearest = [](const Mesh& mesh, glm::vec3 p) {
        const Vertex* best = &mesh.vertices[0];
        for (const Vertex& v : mesh.vertices)
            if (glm::distance(v.position, p) < glm::distance(best->position, p)) best = &v;
        return *best;
    };
    const Vertex top = nearest(ball, {0, 0, 2}), bottom = nearest(ball, {0, 0, 0});
    const Vertex under = nearest(floor, {0, 0, 0}), away = nearest(floor, {3.5f, 3.5f, 0});
    EXPECT_GT(top.sky, 0.8f);
    EXPECT_GT(top.key, 0.9f);
    EXPECT_LT(bottom.sky, 0.5f);
    EXPECT_LT(under.key, 0.2f);
    EXPECT_GT(away.key, 0.9f);
    EXPECT_GT(away.sky, under.sky + 0.3f);
}

TEST(Glb, ReadsBackWhatItWroteInTheSameBytesEveryTime) {
    Mesh blob = SculptedBlob();
    for (size_t k = 0; k < blob.vertices.size(); ++k) {
        Vertex& v = blob.vertices[k];
        v.material = {glm::vec3(0.1f, 0.5f, 0.9f), 0.2f, 0.4f, 0.6f, 0.8f, 0.3f, k % 2 ? 1.0f : 0.5f};
        v.sky = 0.25f;
        v.key = 0.75f;
    }
    Mesh eye = Named("EyeLeft", Ball({0.4f, 0.1f, 0.8f}, glm::vec3(0.25f), Glowing(0x1a1410)));
    for (Vertex& v : eye.vertices) v.uv = {v.position.x, v.position.y};
    const std::string bytes = GlbFile({blob, eye});
    EXPECT_EQ(bytes, GlbFile({blob, eye}));
    EXPECT_EQ(bytes.size() % 4, 0u);

    const std::vector<Mesh> read = ReadGlb(bytes);
    ASSERT_EQ(read.size(), 2u);
    // Dark colours keep the precision of shorts, and only the mesh with texture coordinates has them.
    ASSERT_EQ(read[1].vertices.size(), eye.vertices.size());
    for (size_t k = 0; k < eye.vertices.size(); ++k) {
        ASSERT_NEAR(read[1].vertices[k].material.colour.r, eye.vertices[k].material.colour.r, 1e-4f);
        ASSERT_EQ(read[1].vertices[k].uv, eye.vertices[k].uv);
    }
    EXPECT_EQ(read[0].vertices[0].uv, glm::vec2(0));
    EXPECT_EQ(read[0].name, "Blob");
    EXPECT_EQ(read[1].name, "EyeLeft");
    ASSERT_EQ(read[0].vertices.size(), blob.vertices.size());
    // The winding comes back as the game's; packing may start a triangle at another of its corners.
    EXPECT_EQ(Triangles(read[0]), Triangles(blob));
    for (size_t k = 0; k < blob.vertices.size(); ++k) {
        const Vertex &a = blob.vertices[k], &b = read[0].vertices[k];
        // Positions come back within half a step of their grid, normals as bytes.
        ASSERT_LT(glm::length(a.position - b.position), 6e-5f);
        ASSERT_GT(glm::dot(a.normal, b.normal), 0.9998f);
        ASSERT_NEAR(a.material.colour.g, b.material.colour.g, 0.51f / 255);  // bright: bytes
        ASSERT_NEAR(a.material.opacity, b.material.opacity, 0.51f / 255);
        ASSERT_NEAR(a.material.metal, b.material.metal, 0.5f / 255);
        ASSERT_NEAR(a.material.flesh, b.material.flesh, 0.5f / 255);
        ASSERT_NEAR(a.material.glow, b.material.glow, 0.5f / 255);
        ASSERT_NEAR(a.sky, b.sky, 0.5f / 255);
        ASSERT_NEAR(a.key, b.key, 0.5f / 255);
    }
    // A file is right-handed: x is mirrored, and the winding turned so that triangles still face out.
    EXPECT_NE(bytes.find("\"translucent\""), std::string::npos);
    EXPECT_THROW(GlbFile({eye, eye}), std::runtime_error);
    EXPECT_THROW(ReadGlb(bytes.substr(0, bytes.size() / 2)), std::runtime_error);
}

TEST(Glb, MeshesOfVeryDifferentSizesThatShareAnEdgeComeBackWithoutACrack) {
    // A floor forty units across and a small flap along one of its edges, as the body and the head meet at the neck.
    const Mesh floor = Named(
        "Floor",
        Grid(
            8, 8, [](float u, float v) { return glm::vec3(40 * u - 20.0123f, 40 * v - 20, 0); }, Plastic(0x808080)));
    const Mesh flap = Named(
        "Flap",
        Grid(
            1, 1, [](float u, float v) { return glm::vec3(-20.0123f + 5 * u, -20, 0.3f * v); }, Plastic(0x808080)));
    const Mesh bead = Named("Bead", Ball({3, 3, 0.001f}, glm::vec3(0.002f), Plastic(0x808080)));
    const std::vector<Mesh> read = ReadGlb(GlbFile({floor, flap, bead}));
    ASSERT_EQ(read.size(), 3u);
    const auto has = [](const Mesh& mesh, glm::vec3 p) {
        return std::any_of(mesh.vertices.begin(), mesh.vertices.end(),
                           [&](const Vertex& v) { return v.position == p; });
    };
    for (const Vertex& v : read[1].vertices)
        if (v.position.z == 0) {
            EXPECT_TRUE(has(read[0], v.position)) << v.position.x;
        }
    // A mesh that shares nothing keeps a step fine enough for its own size.
    for (size_t k = 0; k < bead.vertices.size(); ++k)
        ASSERT_LT(glm::length(read[2].vertices[k].position - bead.vertices[k].position), 2e-7f);
}

TEST(Glb, WritesWhatTwoMeshesShareOnceAndReadsEachBackWithItsOwnColours) {
    const Mesh organ = SculptedBlob();
    Mesh look = organ;
    look.name = "BlobBad";
    for (Vertex& v : look.vertices) v.material.colour = Hex(0x5a2448);
    const size_t alone = GlbFile({organ}).size(), both = GlbFile({organ, look}).size();
    EXPECT_LT(both, alone * 13 / 10);  // only the colours are new
    const std::vector<Mesh> read = ReadGlb(GlbFile({organ, look}));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].vertices[5].position, read[0].vertices[5].position);
    EXPECT_NEAR(read[0].vertices[5].material.colour.r, organ.vertices[5].material.colour.r, 1e-4f);
    EXPECT_NEAR(read[1].vertices[5].material.colour.r, Hex(0x5a2448).r, 0.51f / 255);  // bright enough for bytes
}

TEST(Simplified, KeepsThePaintAndLightOfTheVerticesThatItKeeps) {
    Mesh blob = SculptedBlob();
    for (size_t k = 0; k < blob.vertices.size(); ++k) blob.vertices[k].sky = float(k % 7) / 7;
    const Mesh small = Simplified(blob, 200);
    EXPECT_LE(small.TriangleCount(), 260u);
    EXPECT_LT(small.vertices.size(), blob.vertices.size());
    for (const Vertex& v : small.vertices) {
        const auto same = std::find_if(blob.vertices.begin(), blob.vertices.end(), [&](const Vertex& w) {
            return w.position == v.position && w.sky == v.sky && w.material.colour == v.material.colour;
        });
        ASSERT_NE(same, blob.vertices.end());
    }
    for (uint32_t index : small.indices) ASSERT_LT(index, small.vertices.size());
}

}  // namespace
}  // namespace art
