/*
 * Casts rays into small worlds of boxes, spheres and meshes and checks which collider answers, how
 * far away and with what normal. A table of rules changes one thing in a fixed line-up and asks
 * for the first hit again, while the later tests build their own scenes with the fixture's
 * helpers. No frame runs between a change and the query after it, so the tests pass only if a
 * query itself takes up what has moved, appeared or gone.
 */
#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "tests/platform/physics/physics_fixture.h"

namespace engine {
namespace {

// The direction has length 1 and the start is the origin, so a hit's distance equals its z.
const Ray kAlongZ({0, 0, 0}, {0, 0, 1});

// Each rule against the same line-up: a box "near" at z 5 and a box "far" at z 10 on the ray from the origin
// along +z, and a box "side" at z 2 beside it, all on layer 0. The change makes the case; the answer is the
// first object hit.
struct RayRule {
    const char* rule;
    // Gets the "near" box directly; a rule that needs another box finds it by name in the world.
    std::function<void(World&, Object& near)> change;
    // Applies to the query after the change; the one before it uses the default mask.
    int mask;
    // Empty when nothing should be hit, as FirstHit returns "" for a miss.
    const char* firstHit;
};

class RayRules : public PhysicsTest, public ::testing::WithParamInterface<RayRule> {};

TEST_P(RayRules, FirstHit) {
    const RayRule& r = GetParam();
    auto near = Box("near", {0, 0, 5});
    Box("far", {0, 0, 10});
    Box("side", {5, 0, 2});
    // One whole frame passes first, so the change is the only news the second query has to take
    // up.
    world.Frame(1 / 60.0f);
    EXPECT_EQ(FirstHit(kAlongZ), "near");  // the query before the change must not hide a stale state
    r.change(world, *near);
    EXPECT_EQ(FirstHit(kAlongZ, Physics::kUnlimited, r.mask), r.firstHit) << r.rule;
}

const int kDefault = Physics::kDefaultRaycastLayers;
// The rules are sentences, and gtest takes only letters, digits and underscores in a test's name,
// so the tests are named Rule0, Rule1 and so on and the sentence is printed on failure.
INSTANTIATE_TEST_SUITE_P(
    Table, RayRules,
    ::testing::Values(
        RayRule{"a trigger is hit", [](World&, Object& o) { o.GetComponent<BoxCollider>()->SetTrigger(true); },
                kDefault, "near"},
        RayRule{"a box the ray starts in is ignored",
                [](World&, Object& o) {
                    // Around z 5 a box of 20 spans z -5 to 15, so the origin lies inside it. It
                    // encloses "far" as well, which must still be hit.
                    o.GetComponent<BoxCollider>()->SetSize({20, 20, 20});
                },
                kDefault, "far"},
        RayRule{"widgets are never hit, whatever the mask", [](World&, Object& o) { o.SetLayer(5); },
                Physics::kAllLayers, "far"},
        RayRule{"the default mask skips layer 2", [](World&, Object& o) { o.SetLayer(2); }, kDefault, "far"},
        RayRule{"a mask with layer 2 takes it", [](World&, Object& o) { o.SetLayer(2); }, 1 << 2, "near"},
        RayRule{"a mask without the layer skips it", [](World&, Object&) {}, 1 << 3, ""},
        RayRule{"an inactive object is not hit", [](World&, Object& o) { o.SetActive(false); }, kDefault, "far"},
        RayRule{"a disabled collider is not hit",
                [](World&, Object& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); }, kDefault, "far"},
        RayRule{"a destroyed object is not hit in the same frame", [](World& w, Object& o) { w.Destroy(o); }, kDefault,
                "far"},
        RayRule{"a box moved away in the same frame is missed",
                [](World&, Object& o) {
                    // At x 3 a box one unit wide spans 2.5 to 3.5 and clears the ray at x 0.
                    o.transform().SetPosition({3, 0, 5});
                },
                kDefault, "far"},
        RayRule{"a box moved behind the far one is hit second",
                [](World&, Object& o) {
                    // The near face goes from z 4.5 to 14.5, behind the far box's at 9.5, so an
                    // order remembered from the first query would give the wrong name.
                    o.transform().SetPosition({0, 0, 15});
                },
                kDefault, "far"},
        RayRule{"a parent moved in the same frame carries its collider",
                [](World& w, Object& o) {
                    auto parent = w.CreateObject("parent");
                    // The box is attached before the parent moves, so the lift to y 7 reaches it
                    // only through the parent; its own transform is not touched again.
                    o.transform().SetParent(parent);
                    parent->transform().SetPosition({0, 7, 0});
                },
                kDefault, "far"},
        RayRule{"a box moved into the ray in the same frame is hit",
                [](World& w, Object&) {
                    // Its near face is then at z 1.5, ahead of the near box's at 4.5.
                    w.FindObject("side")->transform().SetPosition({0, 0, 2});
                },
                kDefault, "side"},
        RayRule{"a collider made in the same frame is hit",
                [](World& w, Object&) {
                    auto late = w.CreateObject("late");
                    // The sphere keeps its default radius, which has to stay below 1: with a
                    // larger one the ray would start inside and ignore it.
                    late->transform().SetPosition({0, 0, 1});
                    late->AddComponent<SphereCollider>();
                },
                kDefault, "late"},
        RayRule{"a box grown into the ray is hit",
                [](World& w, Object&) {
                    // Centred on x 5, a width of 11 reaches from -0.5 to 10.5 and so takes in the
                    // ray at x 0; a width of 10 would only touch it.
                    w.FindObject("side")->GetComponent<BoxCollider>()->SetSize({11, 1, 1});
                },
                kDefault, "side"},
        RayRule{"a layer changed in the same frame counts", [](World&, Object& o) { o.SetLayer(9); }, 1 << 9, "near"}),
    [](const auto& info) { return "Rule" + std::to_string(info.index); });

TEST_F(PhysicsTest, AHitGivesPointNormalDistanceAndCollider) {
    // Two units deep around z 5, so the face towards the ray is at z 4.
    auto box = Box("box", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_EQ(hit.point, vec3(0, 0, 4));
    EXPECT_EQ(hit.normal, vec3(0, 0, -1));
    EXPECT_EQ(hit.collider, box->GetComponent<BoxCollider>());
    EXPECT_EQ(&hit.transform(), &box->transform());

    // Turned a quarter about y and stretched along its own x, which now lies along z: the near face is 2 away.
    box->transform().SetEulerAngles({0, 90, 0});
    // Size 2 times scale 2 is a length of 4 along z, so the face lies 2 from the centre at z 5 and
    // the distance is 3. The turn brings rounding, hence the tolerances below.
    box->transform().SetLocalScale({2, 1, 1});
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-5);
    EXPECT_NEAR(hit.normal.z, -1, 1e-6);
}

TEST_F(PhysicsTest, SpheresAreHitOnTheirSurfaceUnlessTheRayStartsInside) {
    auto ball = world.CreateObject("ball");
    ball->transform().SetPosition({0, 0, 10});
    ball->transform().SetLocalScale({1, 3, 1});
    ball->AddComponent<SphereCollider>()->SetRadius(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7);  // radius 1 x the largest scale, 3
    EXPECT_EQ(hit.normal, vec3(0, 0, -1));
    // The ball spans z 7 to 13, so a ray from z 9 starts inside it.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 9}, {0, 0, 1})));
}

TEST_F(PhysicsTest, MeshCollidersAreHitFromTheFrontOnly) {
    auto square = Mesh("square", {0, 0, 5}, Square(1));
    square->transform().SetLocalScale({1, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 3, 0}, {0, 0, 1}), hit));  // inside only because of the scale
    EXPECT_NEAR(hit.distance, 5, 1e-5);
    EXPECT_EQ(hit.normal, vec3(0, 0, -1));
    EXPECT_GE(hit.triangleIndex, 0);
    // The same spot on the square, reached from z 10, shows its back.
    EXPECT_FALSE(Physics::Raycast(Ray({0.5f, 3, 10}, {0, 0, -1})));  // from behind

    // Turned round, its front faces +z: now the ray from behind hits it.
    square->transform().SetEulerAngles({0, 180, 0});
    // The half turn about y takes x 0.5 to -0.5 in the square's own space, still within its half
    // width of 1, so only the facing decides.
    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 3, 10}, {0, 0, -1}), hit));
    EXPECT_NEAR(hit.normal.z, 1, 1e-6);
    EXPECT_FALSE(Physics::Raycast(Ray({0.5f, 3, 0}, {0, 0, 1})));
}

TEST_F(PhysicsTest, AMeshsTrianglesAreTakenWhenItIsHandedOver) {
    auto soup = Square(1);
    engine::Mesh mesh("quad");
    mesh.SetVertices(soup->positions);
    mesh.SetTriangles(soup->indices);
    auto o = world.CreateObject("quad");
    o->transform().SetPosition({0, 0, 5});
    auto collider = o->AddComponent<MeshCollider>();
    collider->SetMesh(mesh);
    EXPECT_EQ(FirstHit(kAlongZ), "quad");
    // Four vertices in the same order keep the indices and the facing valid. The square now covers
    // x and y from 2 to 3, away from the z axis, but the collider goes on using the triangles it
    // took at SetMesh.
    mesh.SetVertices({{2, 2, 0}, {3, 2, 0}, {3, 3, 0}, {2, 3, 0}});
    EXPECT_EQ(FirstHit(kAlongZ), "quad");  // not yet
    collider->SetMesh(mesh);
    EXPECT_EQ(FirstHit(kAlongZ), "");
    EXPECT_EQ(FirstHit(Ray({2.5f, 2.5f, 0}, {0, 0, 1})), "quad");
}

// Sets the "mesh" field as a template naming a baked mesh would.
class NameMesh : public Fields {
public:
    explicit NameMesh(std::shared_ptr<engine::Mesh> mesh) : mesh_(std::move(mesh)) {}
    // The cast holds only while the field called "mesh" is a shared_ptr to engine::Mesh, since the
    // FieldType is not consulted. Fields of other names keep their values.
    void Field(const char* name, void* value, const FieldType&) override {
        if (std::string(name) == "mesh") *static_cast<std::shared_ptr<engine::Mesh>*>(value) = mesh_;
    }

private:
    std::shared_ptr<engine::Mesh> mesh_;
};

TEST_F(PhysicsTest, CollidersThatNameOneMeshShareItsTriangles) {
    auto mesh = std::make_shared<engine::Mesh>("skin");
    mesh->SetVertices(Square(1)->positions);
    mesh->SetTriangles(Square(1)->indices);
    std::vector<Handle<MeshCollider>> colliders;
    world.building = true;  // as a template is made: fields first, then the wake
    for (float x : {0.0f, 10.0f}) {
        auto o = world.CreateObject("skin");
        o->transform().SetPosition({x, 0, 5});
        colliders.push_back(o->AddComponent<MeshCollider>());
        NameMesh fields(mesh);
        colliders.back()->Bind(fields);
    }
    // Building ends before the pending wakes run, and by then both colliders have their mesh from
    // Bind.
    world.building = false;
    world.WakePending();
    // Two colliders without triangles would also compare equal, so one must first be shown to have
    // some.
    ASSERT_TRUE(colliders[0]->triangles());
    EXPECT_EQ(colliders[0]->triangles(), colliders[1]->triangles());
    EXPECT_EQ(FirstHit(Ray({10, 0, 0}, {0, 0, 1})), "skin");
}

TEST_F(PhysicsTest, CopiesShareTheTrianglesAndAreHitWhereTheyStand) {
    auto original = Mesh("skin", {0, 0, 5}, Square(1));
    auto copy = world.Clone(*original);
    copy->transform().SetPosition({10, 0, 5});
    EXPECT_EQ(copy->GetComponent<MeshCollider>()->triangles(), original->GetComponent<MeshCollider>()->triangles());
    EXPECT_EQ(FirstHit(Ray({10, 0, 0}, {0, 0, 1})), "skin");
    // Halfway between the two: the original covers x -1 to 1 and the copy 9 to 11.
    EXPECT_EQ(FirstHit(Ray({5, 0, 0}, {0, 0, 1})), "");
}

TEST_F(PhysicsTest, RaycastAllGivesEachColliderOnceNearestFirstWithinTheLength) {
    // Made out of order, so that the sorted answer cannot come from the order of creation.
    Box("c", {0, 0, 9});
    Box("a", {0, 0, 3});
    // The ray passes through the diagonal that the square's two triangles share, where both could
    // report a hit; the mesh must still appear once.
    Mesh("b", {0, 0, 6}, Square(1));
    Box("beyond", {0, 0, 30});
    auto hits = Physics::RaycastAll(kAlongZ, 20);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 2.5f);
    EXPECT_EQ(FirstHit(kAlongZ, 20), "a");
    // The first face is at 2.5, just past this length.
    EXPECT_EQ(FirstHit(kAlongZ, 2.4f), "");
    EXPECT_TRUE(Physics::RaycastAll(kAlongZ, 20, 1 << 4).empty());
}

TEST_F(PhysicsTest, ANearBoxHidesAMeshBehindItAndTheOtherWayRound) {
    Box("box", {0, 0, 5});
    Mesh("mesh", {0, 0, 7}, Square(1));
    EXPECT_EQ(FirstHit(kAlongZ), "box");
    // Coming from z 20 the ray passes the mesh at z 7 first, but from behind, and goes on to the
    // box.
    EXPECT_EQ(FirstHit(Ray({0, 0, 20}, {0, 0, -1}), Physics::kUnlimited), "box");  // the mesh faces away from it
    Mesh("mesh2", {0, 0, 2}, Square(1));
    EXPECT_EQ(FirstHit(kAlongZ), "mesh2");
}

}  // namespace
}  // namespace engine
