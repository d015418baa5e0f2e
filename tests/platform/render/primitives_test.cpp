#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/render/gl.h"
#include "platform/render/shader_program.h"
#include "platform/render/texture.h"
#include "render_fixture.h"

namespace engine {
namespace {

const char* kQuadVertex = R"(#version 300 es
in vec3 aPosition;
out vec2 uv;
void main() {
    uv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 1.0);
})";

const char* kQuadFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 uTint;
in vec2 uv;
out vec4 colour;
void main() { colour = texture(uTexture, uv) * uTint; })";

// Draws a full-viewport quad with the program, as a widget camera's callback would.
void DrawQuad(const ShaderProgram& program) {
    const float corners[] = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, 1, 0};
    unsigned vao, vbo;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    program.Use();
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

using PrimitivesTest = RenderTest;

TEST_F(PrimitivesTest, ABrokenShaderNamesItselfAndItsStage) {
    try {
        ShaderProgram("gauze", kQuadVertex, "#version 300 es\nvoid main() { nonsense; }");
        FAIL() << "compiled";
    } catch (const CheckedError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("shader gauze: the fragment stage does not compile"));
    }
}

TEST_F(PrimitivesTest, ACallbackDrawsATextureIntoItsCameraAfterTheClear) {
    Camera& camera = AddCamera("Widgets", {0, 0, -10});
    camera.backgroundColor = {0, 0, 1, 1};
    camera.rect = {0.5f, 0, 0.5f, 1};  // the right half only
    ShaderProgram program("quad", kQuadVertex, kQuadFragment);
    // Two pixels: the top row red, the bottom green; stretched over the quad, linearly filtered.
    auto texture = std::make_shared<Texture>(1, 2, std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
    int calls = 0;
    camera.AddDrawCallback(camera.gameObject().handle(), [&](Camera& c) {
        EXPECT_EQ(&c, &camera);
        calls++;
        texture->Bind(0);
        program.Set("uTexture", 0);
        program.Set("uTint", vec4(1));
        DrawQuad(program);
    });
    Picture first = Draw();
    EXPECT_EQ(calls, 1);
    // The quad puts uv (0, 0), the picture's top row, at the bottom of the screen.
    EXPECT_EQ(Rgb(first, 90, 0), 0xff0000u);
    EXPECT_EQ(Rgb(first, 90, kHeight - 1), 0x00ff00u);
    EXPECT_EQ(first.At(10, 100), 0u);  // outside the camera's rectangle nothing was drawn or cleared

    texture->SetPixel(0, 0, 0xffffffff);  // a change at run time reaches the next frame
    EXPECT_EQ(Rgb(Draw(), 90, 0), 0xffffffu);
}

TEST_F(PrimitivesTest, AnAlphaTextureSamplesWhiteAndSendsTheRowsWrittenSince) {
    Camera& camera = AddCamera("Widgets", {0, 0, -10});
    // Red shows the coverage, green the colour, which must be white.
    ShaderProgram program("coverage", kQuadVertex, R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 uv;
out vec4 colour;
void main() { vec4 t = texture(uTexture, uv); colour = vec4(t.a, t.r * t.g * t.b, 0.0, 1.0); })");
    auto texture = std::make_shared<Texture>(1, 2, std::vector<uint8_t>{255, 0}, Texture::Format::Alpha);
    camera.AddDrawCallback(camera.gameObject().handle(), [&](Camera&) {
        texture->Bind(0);
        program.Set("uTexture", 0);
        DrawQuad(program);
    });
    Picture first = Draw();
    EXPECT_EQ(Rgb(first, 90, 0), 0xffff00u);  // the top row, fully covered
    EXPECT_EQ(Rgb(first, 90, kHeight - 1), 0x00ff00u);

    const uint8_t half = 128;
    texture->Write({0, 1}, {1, 1}, &half);
    texture->Write({0, 5}, {1, 1}, &half);  // outside: nothing
    Picture second = Draw();
    EXPECT_EQ(Rgb(second, 90, 0), 0xffff00u);
    EXPECT_EQ(Rgb(second, 90, kHeight - 1), 0x80ff00u);
}

TEST_F(PrimitivesTest, AMaterialPlacesItsTextureByScaleAndOffset) {
    AddCamera("Main", {0, 0, -5});
    auto picture = std::make_shared<Material>(Shader::Find("unlit"));
    // Red on the left, green on the right; the right half stretched over the quad shows only green.
    std::vector<uint8_t> halves;
    for (int x = 0; x < 8; x++)
        halves.insert(halves.end(), {uint8_t(x < 4 ? 255 : 0), uint8_t(x < 4 ? 0 : 255), 0, 255});
    picture->SetMainTexture(std::make_shared<Texture>(8, 1, halves));
    auto object = world.CreateObject("Screen");
    object->AddComponent<MeshFilter>()->sharedMesh = MakeQuad(4);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(picture);
    EXPECT_EQ(Rgb(Draw(), kWidth / 2 - 40, kHeight / 2), 0xff0000u);
    picture->SetMainTextureScale({0.5f, 1});
    picture->SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(picture->mainTextureScale(), vec2(0.5f, 1));
    Picture p = Draw();
    EXPECT_EQ(Rgb(p, kWidth / 2 - 40, kHeight / 2), 0x00ff00u);
    EXPECT_EQ(Rgb(p, kWidth / 2 + 40, kHeight / 2), 0x00ff00u);
}

TEST_F(PrimitivesTest, AScreenshotReadsBackAsTheSamePicture) {
    AddCamera("Main", {0, 0, -10}).backgroundColor = Color::FromHex(0x336699);
    Camera& low = AddCamera("Low", {0, 0, -10});
    low.backgroundColor = Color::FromHex(0xff0000);
    low.rect = {0, 0, 1, 0.5f};
    low.depth = 1;
    Picture screen = Draw();
    auto file = std::filesystem::temp_directory_path() / ("render-shot-" + std::to_string(::getpid()) + ".png");
    SavePng(screen, file.string());
    auto texture = Texture::FromFile(file.string());
    std::filesystem::remove(file);
    EXPECT_EQ(texture->width(), kWidth);
    EXPECT_EQ(texture->height(), kHeight);
    // A file's first row is the top of the screen.
    EXPECT_EQ(texture->pixels()[0], 0x33);
    EXPECT_EQ(texture->pixels()[2], 0x99);
    EXPECT_EQ(texture->pixels()[texture->pixels().size() - 4], 0xff);
    texture->Bind(0);
    EXPECT_TRUE(texture->pixels().empty()) << "a file's pixels stay in memory once they are on the GPU";
    EXPECT_THROW(Texture::FromFile(file.string()), CheckedError);
}

TEST_F(PrimitivesTest, AResourcePictureGoesToTheGpuAsItLoadsAndKeepsNoCopy) {
    auto file = std::filesystem::temp_directory_path() / ("loaded-" + std::to_string(::getpid()) + ".png");
    SavePng(Draw(), file.string());
    auto texture = Texture::Load(file.string());  // a path of its own, which no other test has cached
    std::filesystem::remove(file);
    EXPECT_EQ(texture->width(), kWidth);
    EXPECT_TRUE(texture->pixels().empty());
}

}  // namespace
}  // namespace engine
