/*
 * Compiles two stages, links them into a program and sets its uniforms by name. The constructor
 * either leaves a linked program or throws with the driver's log, so the other methods can rely on
 * `id_`. Locations are looked up once and remembered, which holds because a program is linked only
 * once.
 */
#include "platform/render/shader_program.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/scene/handle.h"

namespace engine {
namespace {

// The order must match `Attribute`, since the index here becomes the attribute's location.
constexpr const char* kAttributeNames[kAttributeCount] = {"aPosition", "aNormal",  "aUv",
                                                          "aColor",    "aSurface", "aBaked"};

std::string InfoLog(unsigned id, bool program) {
    int length = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null and is 0 when there is no log; the one-byte
    // minimum then trims down to an empty string.
    std::string log(size_t(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(id, length, nullptr, log.data())
            : glGetShaderInfoLog(id, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, const std::string& vertexSource, const std::string& fragmentSource)
    : name_(std::move(name)) {
    if (!GlContext::alive()) throw CheckedError("shader " + name_ + ": no GL context to compile in");
    unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource);
    unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    // Bindings take effect at the next link, so they must be made before it.
    for (int i = 0; i < kAttributeCount; i++) glBindAttribLocation(id_, unsigned(i), kAttributeNames[i]);
    glLinkProgram(id_);
    // GL only marks attached shaders for deletion and frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(id_, true);
        // The destructor does not run when a constructor throws, so the program is deleted here,
        // after its log is read.
        glDeleteProgram(id_);
        throw CheckedError("shader " + name_ + " does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    // A program can outlive the context, as one held by the static cache in `Shader::Find` may; no
    // GL call is made then.
    if (id_ && GlContext::alive()) glDeleteProgram(id_);
}

// The caller owns the returned shader; on failure it is deleted here once the log is read.
unsigned ShaderProgram::Compile(unsigned stage, const std::string& source) const {
    unsigned id = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(id, 1, &text, nullptr);
    glCompileShader(id);
    int ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(id, false);
        glDeleteShader(id);
        const char* which = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
        throw CheckedError("shader " + name_ + ": the " + which + " stage does not compile: " + log);
    }
    return id;
}

void ShaderProgram::Use() const { glUseProgram(id_); }

int ShaderProgram::Location(const std::string& uniform) const {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    int location = glGetUniformLocation(id_, uniform.c_str());
    // A missing uniform's -1 is remembered too, so the driver is asked once per name.
    locations_.emplace(uniform, location);
    return location;
}

// `glUniform` calls write to the program in use, hence the switch first; this program stays in use
// afterwards.
void ShaderProgram::Set(const std::string& u, float v) const { glUseProgram(id_), glUniform1f(Location(u), v); }
void ShaderProgram::Set(const std::string& u, int v) const { glUseProgram(id_), glUniform1i(Location(u), v); }
void ShaderProgram::Set(const std::string& u, vec2 v) const { glUseProgram(id_), glUniform2f(Location(u), v.x, v.y); }
void ShaderProgram::Set(const std::string& u, vec3 v) const {
    glUseProgram(id_), glUniform3f(Location(u), v.x, v.y, v.z);
}
void ShaderProgram::Set(const std::string& u, vec4 v) const {
    glUseProgram(id_), glUniform4f(Location(u), v.x, v.y, v.z, v.w);
}
void ShaderProgram::Set(const std::string& u, const mat4& m) const {
    // glm stores matrices by column as GL expects, so no transpose is needed.
    glUseProgram(id_), glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine
