// A small scene drawn at the phone's size and written to render_demo.png beside the tests, to be looked at: warm skin
// with its wound states, a wet organ, a metal instrument, a target line and falling drops.
#include <filesystem>

#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "render_fixture.h"

namespace engine {
namespace {

// Gives every vertex of a copy of the mesh one colour and surface.
std::shared_ptr<Mesh> Painted(const std::shared_ptr<Mesh>& shape, uint32_t rgb, vec4 surface) {
    auto mesh = std::make_shared<Mesh>(*shape);
    Color c = Color::FromHex(rgb);
    // Colours of the art are linear; the hex values here are display colours.
    vec4 linear(std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f), 1);
    mesh->SetColors(std::vector<vec4>(size_t(mesh->vertexCount()), linear));
    mesh->SetSurface(std::vector<vec4>(size_t(mesh->vertexCount()), surface));
    return mesh;
}

std::shared_ptr<Texture> SoftDot() {
    std::vector<uint8_t> px;
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 32; x++) {
            float d = glm::length(vec2(x - 15.5f, y - 15.5f)) / 16;
            px.insert(px.end(), {255, 255, 255, uint8_t(255 * Clamp01(1 - d * d))});
        }
    }
    return std::make_shared<Texture>(32, 32, std::move(px));
}

class DemoTest : public RenderTest {
protected:
    void SetUp() override { SetUpAt(480, 800); }
    MeshRenderer& Place(const char* name, std::shared_ptr<Mesh> mesh, vec3 at, vec3 scale, vec3 euler = {}) {
        MeshRenderer& r = AddModel(name, std::move(mesh), Material::Load("materials/lit"), at);
        r.transform().SetLocalScale(scale);
        r.transform().SetEulerAngles(euler);
        return r;
    }
};

TEST_F(DemoTest, DrawsTheDemoScene) {
    Camera& camera = AddCamera("Main", {0, 6, -6}, {45, 0, 0});
    camera.backgroundColor = Color::FromHex(0x294a66);
    AddLight({-0.5f, 0.78f, -0.38f});
    auto sphere = MakeSphere(1, 32, 48);
    Place("Table", Painted(sphere, 0x3f8fc8, {0.3f, 0.1f, 0, 0}), {0, -0.6f, 0}, {4, 0.3f, 5});
    Place("Torso", Painted(sphere, 0xedad88, {0.35f, 0.15f, 0, 1}), {-0.8f, 0.2f, 0.3f}, {1.6f, 0.7f, 2.6f});
    Place("Heart", Painted(sphere, 0xc8283a, {0.9f, 0.8f, 0, 0.4f}), {1.5f, 0.3f, -1.2f}, {0.6f, 0.5f, 0.7f});
    Place("Scalpel", Painted(sphere, 0xc9c9cc, {0.7f, 0.6f, 1, 0}), {1.6f, 0.3f, 1.2f}, {0.12f, 0.08f, 1.3f},
          {0, -30, 0});
    // Three wound states on the torso's top, 0.05 under the skin: open, retracted and stitched.
    const vec2 lips[] = {{0, 1}, {0.3f, 0.7f}, {-2, 3}};
    for (int i = 0; i < 3; i++) {
        auto strip = MakeQuad(1, {lips[i].x, 0}, {lips[i].y, 3});
        MeshRenderer& w = AddModel("Wound", strip, Material::Load("materials/wound"), {-1.3f + 0.5f * i, 0.85f, 0});
        w.transform().SetEulerAngles({90, 0, 0});  // lying on the skin, facing up
        w.transform().SetLocalScale({0.35f, 1.4f, 1});
    }
    auto line = world.CreateObject("TargetLine")->AddComponent<LineRenderer>();
    line->SetPositions({{-1.8f, 0.9f, -1.2f}, {-0.8f, 0.95f, -1.5f}, {0.2f, 0.9f, -1.2f}});
    line->SetWidth(0.06f, 0.06f);
    line->SetColors(Color::FromHex(0xffe27a), Color::FromHex(0xffb52e));
    line->SetSharedMaterial(Material::Load("materials/target_strip"));
    auto drops = world.CreateObject("Drops");
    drops->transform().SetPosition({1.5f, 0.8f, -1.2f});
    drops->transform().SetEulerAngles({-90, 0, 0});
    auto blood = drops->AddComponent<ParticleSystem>();
    blood->emissionRate = 40;
    blood->startSpeed = 2.5f;
    blood->startSize = 0.15f;
    blood->gravityModifier = 0.5f;
    blood->startColor = Color::FromHex(0xff5040);
    blood->SetSharedMaterial(Material::Load("materials/transparent"));
    blood->texture = SoftDot();
    for (int i = 0; i < 40; i++) world.Frame(1 / 60.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Picture p = ReadScreen(0, 0, 480, 800);
    // Beside the test program, where the build's other results are.
    SavePng(p, (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "render_demo.png").string());
    EXPECT_NE(Rgb(p, 240, 400), Rgb(p, 2, 2));
}

}  // namespace
}  // namespace engine
