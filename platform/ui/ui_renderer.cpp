/*
 * Uploads the triangles of the draw calls it is given into one shared vertex and index buffer and
 * draws them in list order, so later calls cover earlier ones. The program, vertex array and
 * buffers sit in one function-local State, which the first Draw with a non-empty list builds. Draw
 * sets the blend and depth state itself before drawing. Afterwards it unbinds the vertex array and
 * turns depth writes back on; the depth test stays off and blending stays on for whatever draws
 * next.
 */
#include "platform/ui/ui_renderer.h"

#include <memory>

#include "platform/render/gl.h"
#include "platform/render/shader_program.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<ShaderProgram> program;
    unsigned vao = 0, vbo = 0, ibo = 0;
};

State& state() {
    static State s;
    if (!s.program) {
        s.program = std::make_unique<ShaderProgram>("ui", Resources::ReadText("shaders/ui.vert"),
                                                    Resources::ReadText("shaders/ui.frag"));
        glGenVertexArrays(1, &s.vao);
        glGenBuffers(1, &s.vbo);
        glGenBuffers(1, &s.ibo);
        glBindVertexArray(s.vao);
        glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
        // The vertex array records this element buffer binding, and the attribute pointers below
        // capture the array buffer bound at that moment, so both binds must come first.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
        auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), at(offsetof(UIVertex, position)));
        glEnableVertexAttribArray(kUv);
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), at(offsetof(UIVertex, uv)));
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof(UIVertex), at(offsetof(UIVertex, color)));
        glBindVertexArray(0);
    }
    return s;
}

void SetState() {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one, so it builds up as coverage: alpha 0.5 over an empty
    // target leaves 0.5, where the colour factor would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void UIRenderer::Draw(const std::vector<UIDrawCall>& calls, vec2 halfSize) {
    if (calls.empty()) return;
    State& s = state();
    SetState();
    s.program->Use();
    s.program->Set("uScale", vec2(1.0f / halfSize.x, 1.0f / halfSize.y));
    s.program->Set("uTexture", 0);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
    for (const UIDrawCall& c : calls) {
        c.texture->Bind(0);
        s.program->Set("uClipRect", c.clip.rect);
        // A clipping call gets a softness of at least 0.001, so a hard-edged clip still differs
        // from the zero sent when nothing clips.
        s.program->Set("uClipSoftness", c.clip.clips ? glm::max(c.clip.softness, vec2(0.001f)) : vec2(0));
        const UIGeometry& g = c.geometry;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.vertices.size() * sizeof(UIVertex)), g.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(g.indices.size() * sizeof(uint32_t)), g.indices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(g.indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
