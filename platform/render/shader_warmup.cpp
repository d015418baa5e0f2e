/*
 * Draws one pointlike triangle for each listed shader in the blend states it will meet. Step takes
 * names in order and keeps its place in next_, so a loading screen can call it frame after frame
 * until it returns true.
 */
#include "platform/render/shader_warmup.h"

#include <chrono>

#include "platform/render/gl.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/resources.h"

namespace engine {

ShaderWarmup::ShaderWarmup(std::vector<std::string> shaders)
    : shaders_(std::move(shaders)), point_(std::make_unique<Mesh>("shader warm-up")) {
    // Three vertices on one point: the driver compiles for the draw, and the triangle covers no pixel.
    point_->SetVertices(std::vector<vec3>(3, vec3(0)));
    point_->SetTriangles({0, 1, 2});
}

// Defined here because the header only declares Mesh, and unique_ptr needs the whole type to
// delete it.
ShaderWarmup::~ShaderWarmup() = default;

std::vector<std::string> ShaderWarmup::AllDrawable() {
    std::vector<std::string> names;
    for (const std::string& file : Resources::List("shaders", ".glsl")) {
        auto text = Resources::TryReadText(file);
        if (!text || text->find("//! queue") == std::string::npos) continue;  // a part that others include
        std::string name = file.substr(file.rfind('/') + 1);
        // Drops the five characters of ".glsl": "shaders/glow.glsl" gives "glow".
        names.push_back(name.substr(0, name.size() - 5));
    }
    return names;
}

bool ShaderWarmup::Step(double budgetMs) {
    auto start = std::chrono::steady_clock::now();
    auto spent = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start); };
    // The clock is read only after a shader, so the last one may overrun: at 6 ms each, a budget
    // of 10 warms two in 12 ms.
    do {
        if (done()) break;
        // next_ moves on before Warm runs, so a shader that throws isn't tried again by the next
        // Step.
        Warm(shaders_[next_++]);
    } while (spent().count() < budgetMs);
    glBindVertexArray(0);
    return done();
}

void ShaderWarmup::Warm(const std::string& name) {
    std::shared_ptr<Shader> shader = Shader::Find(name);
    ShaderProgram& program = shader->program();
    Material material(shader);
    program.Use();
    program.Set("uViewProjection", mat4(1));
    program.Set("uModel", mat4(1));
    program.Set("uNormalMatrix", mat4(1));
    material.Apply(program);
    // An opaque shader is drawn blended too, by a material that fades it.
    std::vector<Blend> blends{shader->blend};
    if (shader->blend == Blend::Off) blends.push_back(Blend::Alpha);
    for (Blend blend : blends) {
        shader->ApplyState(blend);
        point_->Draw();
    }
}

}  // namespace engine
