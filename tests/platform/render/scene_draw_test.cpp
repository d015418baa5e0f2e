// A lit model drawn offscreen and read back: where it shows, what the culling mask and camera order do, and that
// a renderer's own material stays its own.
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "render_fixture.h"

namespace engine {
namespace {

class SceneDrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = &AddCamera("Main", {0, 0, -5});
        camera->backgroundColor = Color::FromHex(0x102030);
        AddLight();
    }
    std::shared_ptr<Material> Lit(uint32_t rgb) {
        auto m = std::make_shared<Material>(Shader::Find("lit"));
        m->SetColor(Color::FromHex(rgb));
        return m;
    }
    Camera* camera;
};

TEST_F(SceneDrawTest, ALitSphereShowsInTheMiddleLitFromItsLightsSide) {
    AddModel("Ball", MakeSphere(1), Lit(0xe0a080));
    Picture p = Draw();
    EXPECT_EQ(Rgb(p, 2, 2), 0x102030u);                     // the clear colour in the corner
    EXPECT_NE(Rgb(p, kWidth / 2, kHeight / 2), 0x102030u);  // the ball in the middle
    // 60 degrees over 200 pixels at 5 units: the ball's radius of 1 is about 35 pixels.
    EXPECT_NE(Rgb(p, kWidth / 2, kHeight / 2 + 30), 0x102030u);
    EXPECT_EQ(Rgb(p, kWidth / 2, kHeight / 2 + 40), 0x102030u);
    // The light comes from the upper left: that side is brighter than the lower right.
    float lit = Brightness(p.At(kWidth / 2 - 15, kHeight / 2 + 15));
    float shaded = Brightness(p.At(kWidth / 2 + 15, kHeight / 2 - 15));
    EXPECT_GT(lit, shaded + 60);
}

TEST_F(SceneDrawTest, APartIsDrawnWhereItsParentPutsIt) {
    auto root = world.CreateObject("Patient");
    root->transform().SetPosition({1.5f, 0, 0});
    auto part = world.CreateObject("Head", root);
    part->AddComponent<MeshFilter>()->sharedMesh = MakeSphere(0.5f);
    part->AddComponent<MeshRenderer>()->SetSharedMaterial(Lit(0xffffff));
    EXPECT_TRUE(part->GetComponent<MeshRenderer>()->IsVisibleFrom(*camera));
    Picture p = Draw();
    EXPECT_EQ(Rgb(p, kWidth / 2, kHeight / 2), 0x102030u);
    EXPECT_NE(Rgb(p, kWidth / 2 + 52, kHeight / 2), 0x102030u);  // 1.5 units to the right
}

TEST_F(SceneDrawTest, TheCullingMaskLeavesOutLayers) {
    MeshRenderer& ball = AddModel("Ball", MakeSphere(1), Lit(0xffffff));
    ball.gameObject().SetLayer(12);
    camera->cullingMask = ~(1 << 12);
    EXPECT_EQ(Rgb(Draw(), kWidth / 2, kHeight / 2), 0x102030u);
    camera->cullingMask = 1 << 12;
    EXPECT_NE(Rgb(Draw(), kWidth / 2, kHeight / 2), 0x102030u);
}

// A scrolling window cuts off what pokes out of it, for that renderer alone.
TEST_F(SceneDrawTest, AScreenClipCutsOffWhatFallsOutsideItAndLeavesOthersWhole) {
    MeshRenderer& ball = AddModel("Ball", MakeSphere(1), Lit(0xffffff));
    AddModel("Other", MakeSphere(0.4f), Lit(0xffffff), {0, -1.5f, 0});
    ball.screenClip = {0, 0, kWidth, kHeight / 2 + 10};
    Picture p = Draw();
    EXPECT_NE(Rgb(p, kWidth / 2, kHeight / 2), 0x102030u);
    EXPECT_EQ(Rgb(p, kWidth / 2, kHeight / 2 + 20), 0x102030u);  // the ball's top is cut off
    EXPECT_NE(Rgb(p, kWidth / 2, kHeight / 2 - 52), 0x102030u);  // the other one is drawn whole
    ball.screenClip = {};
    EXPECT_NE(Rgb(Draw(), kWidth / 2, kHeight / 2 + 20), 0x102030u);
}

TEST_F(SceneDrawTest, CamerasDrawInOrderOfDepthNotOfCreation) {
    AddModel("Ball", MakeSphere(1), Lit(0xffffff));
    Camera& over = AddCamera("Over", {0, 0, -5});  // made after the main camera, but drawn first when lower
    over.backgroundColor = Color::FromHex(0xff0000);
    over.rect = {0, 0, 0.5f, 1};
    over.depth = 1;
    Picture p = Draw();
    EXPECT_EQ(Rgb(p, 2, 2), 0xff0000u);
    EXPECT_EQ(Rgb(p, kWidth - 3, 2), 0x102030u);
    over.depth = -1;  // now the main camera clears over it
    EXPECT_EQ(Rgb(Draw(), 2, 2), 0x102030u);
}

TEST_F(SceneDrawTest, ARenderersOwnMaterialDoesNotLeakIntoTheSharedOne) {
    auto shared = Lit(0xffffff);
    MeshRenderer& left = AddModel("Left", MakeSphere(0.8f), shared, {-1.2f, 0, 0});
    MeshRenderer& right = AddModel("Right", MakeSphere(0.8f), shared, {1.2f, 0, 0});
    EXPECT_EQ(right.sharedMaterial(), shared);  // reading it makes no instance
    left.material().SetColor(Color::FromHex(0x0000ff));
    EXPECT_NE(left.sharedMaterial(), shared);                  // the renderer now draws with its instance
    EXPECT_EQ(&left.material(), left.sharedMaterial().get());  // made once
    EXPECT_EQ(shared->color(), Color::FromHex(0xffffff));
    EXPECT_EQ(right.sharedMaterial(), shared);

    Picture p = Draw();
    uint32_t l = p.At(kWidth / 2 - 42, kHeight / 2), r = p.At(kWidth / 2 + 42, kHeight / 2);
    EXPECT_GT((l >> 8) & 255, 3 * ((l >> 24) & 255)) << std::hex << l;  // blue
    EXPECT_GT((r >> 24) & 255, 100u) << std::hex << r;                  // still white
}

TEST_F(SceneDrawTest, AlphaFadesAModelIntoWhatIsBehindIt) {
    MeshRenderer& ball = AddModel("Ball", MakeSphere(1), Lit(0xffffff));
    float solid = Brightness(Draw().At(kWidth / 2, kHeight / 2));
    ball.material().SetFloat("_Alpha", 0.5f);
    float faded = Brightness(Draw().At(kWidth / 2, kHeight / 2));
    float background = Brightness(0x10203000);
    EXPECT_NEAR(faded, (solid + background) / 2, 12);
}

TEST_F(SceneDrawTest, SeeThroughThingsBlendFromTheBackForward) {
    auto glass = [](uint32_t rgb) {
        auto m = std::make_shared<Material>(Shader::Find("transparent"));
        m->SetColor(Color::FromHex(rgb, 0.5f));
        return m;
    };
    AddModel("Near", MakeQuad(2), glass(0xff0000), {0, 0, -1});  // made first, but drawn last
    AddModel("Far", MakeQuad(2), glass(0x0000ff), {0, 0, 1});
    AddModel("Wall", MakeQuad(6), Lit(0x000000), {0, 0, 3});  // opaque, drawn before both
    uint32_t c = Draw().At(kWidth / 2, kHeight / 2);
    // Back to front gives half red over a quarter blue; the other order, the opposite.
    EXPECT_GT(c >> 24, 3 * ((c >> 8) & 255) / 2) << std::hex << c;
}

TEST_F(SceneDrawTest, ThingsOutsideTheFrustumAreCulledAndNotVisible) {
    struct Case {
        vec3 position;
        bool visible;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},     {{0, 0, -8}, false},    // behind the camera
        {{0, 0, 2000}, false}, {{9, 0, 0}, false},     // past the far plane; far to the right
        {{2.5f, 0, 0}, true},  {{0, 0, -4.8f}, true},  // over the right edge (x 1.7 at this depth); the near plane
    };
    std::vector<MeshRenderer*> balls;
    for (const Case& c : cases) balls.push_back(&AddModel("Ball", MakeSphere(1), Lit(0xffffff), c.position));
    Draw();
    int culled = 0;
    for (size_t i = 0; i < balls.size(); i++) {
        EXPECT_EQ(balls[i]->IsVisibleFrom(*camera), cases[i].visible) << i;
        EXPECT_EQ(balls[i]->isVisible(), cases[i].visible) << i;
        culled += !cases[i].visible;
    }
    EXPECT_EQ(world.Get<RenderService>().stats().culled, culled);
    camera->orthographic = true;  // a half-height of 5 and an aspect of 0.6: x reaches 3
    camera->orthographicSize = 5;
    EXPECT_TRUE(balls[4]->IsVisibleFrom(*camera));
    EXPECT_FALSE(balls[3]->IsVisibleFrom(*camera));
}

TEST_F(SceneDrawTest, LinesAndParticlesFaceTheCameraFromAnySide) {
    // An unlit material culls back faces, so these only show when their triangles face the camera.
    auto red = std::make_shared<Material>(Shader::Find("unlit"));
    red->SetColor(Color::FromHex(0xff0000));
    auto line = world.CreateObject("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-1, 1, 0}, {1, 1, 0}});
    line->SetWidth(0.3f, 0.3f);
    line->SetSharedMaterial(red);
    auto sparks = world.CreateObject("Sparks")->AddComponent<ParticleSystem>();
    sparks->transform().SetPosition({0, -1, 0});
    sparks->SetSharedMaterial(red);
    sparks->startSpeed = 0;
    sparks->startSize = 0.4f;
    sparks->lifeColorEnd = {1, 1, 1, 1};
    sparks->emission.enabled = false;
    sparks->startLifetime = 100;
    sparks->Emit(1);
    for (vec3 euler : {vec3(0, 0, 0), vec3(0, 180, 0), vec3(30, 0, 20)}) {
        camera->transform().SetEulerAngles(euler);
        camera->transform().SetPosition(camera->transform().rotation() * vec3(0, 0, -5));
        Picture p = Draw();
        vec3 top = camera->WorldToScreenPoint({0, 1, 0}), bottom = camera->WorldToScreenPoint({0, -1, 0});
        EXPECT_EQ(Rgb(p, int(top.x), int(top.y)), 0xff0000u) << euler.y;
        EXPECT_EQ(Rgb(p, int(bottom.x), int(bottom.y)), 0xff0000u) << euler.y;
    }
}

// Meshes share one vertex layout: one that lacks colours draws them white, and the same mesh given colours and
// a different vertex count draws with them.
TEST_F(SceneDrawTest, AMeshDrawsWithTheDefaultsOfWhatItLacksAndAgainWhenItsVerticesChange) {
    auto quad = MakeQuad(4);
    auto material = std::make_shared<Material>(*Material::Load("materials/unlit"));
    AddModel("Quad", quad, material);
    EXPECT_EQ(Rgb(Draw(), kWidth / 2, kHeight / 2), 0xffffffu);

    std::vector<vec3> vertices = quad->vertices();
    std::vector<vec2> uv = quad->uv();
    std::vector<uint32_t> triangles = quad->triangles();
    vertices.push_back(vertices[0]);  // a vertex that no triangle uses
    uv.push_back(uv[0]);
    quad->SetVertices(vertices);
    quad->SetUv(uv);
    quad->SetColors(std::vector<vec4>(vertices.size(), vec4(1, 0, 0, 1)));
    quad->SetTriangles(triangles);
    EXPECT_EQ(Rgb(Draw(), kWidth / 2, kHeight / 2), 0xff0000u);
}

}  // namespace
}  // namespace engine
