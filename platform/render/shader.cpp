/*
 * Turns a shader file into a `Shader`: its text with includes pasted in, the state and property
 * defaults from its declaration lines, and later a compiled program. `Find` loads and caches by
 * name, the constructor reads the declarations without touching the program, and `program()`
 * compiles on demand.
 */
#include "platform/render/shader.h"

#include <sstream>
#include <unordered_map>

#include "platform/render/gl.h"
#include "platform/scene/handle.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

std::string ReadShaderFile(const std::string& file, int depth = 0) {
    auto text = Resources::TryReadText("shaders/" + file);
    if (!text) throw CheckedError("no shader file shaders/" + file);
    std::istringstream in(*text);
    std::string out, line;
    while (std::getline(in, line)) {
        // The prefix is 10 characters, so `#include "common.glsl"` has its closing quote at 21 and
        // yields the 11 characters between. The depth limit ends a file that includes itself: at
        // depth 4 the line is kept as plain text.
        if (line.rfind("#include \"", 0) == 0 && depth < 4) {
            out += ReadShaderFile(line.substr(10, line.find('"', 10) - 10), depth + 1);
        } else {
            out += line + "\n";
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    static std::unordered_map<std::string, std::shared_ptr<Shader>> cache;
    // When loading throws, the slot stays null and the next call tries again.
    auto& slot = cache[name];
    if (!slot) slot = std::make_shared<Shader>(name, ReadShaderFile(name + ".glsl"));
    return slot;
}

Shader::Shader(std::string name, std::string source) : name_(std::move(name)), source_(std::move(source)) {
    std::istringstream in(source_);
    std::string line;
    while (std::getline(in, line)) {
        // Includes are already pasted in, so declarations in an included file count too; a
        // repeated one overrides the earlier.
        if (line.rfind("//!", 0) == 0) Declare(line.substr(3));
    }
}

void Shader::Declare(const std::string& line) {
    std::istringstream in(line);
    std::string key, value;
    in >> key >> value;
    // Always throws, so the code after a failed check never runs with a bad value.
    auto fail = [&] { throw CheckedError("shader " + name_ + ": cannot read the declaration '" + line + "'"); };
    if (key == "queue") {
        if (value != "opaque" && value != "transparent") fail();
        queue = value == "opaque" ? kOpaqueQueue : kTransparentQueue;
    } else if (key == "blend") {
        if (value != "off" && value != "alpha" && value != "additive") fail();
        blend = value == "off" ? Blend::Off : value == "alpha" ? Blend::Alpha : Blend::Additive;
    } else if (key == "zwrite" || key == "cull") {
        if (value != "on" && value != "off" && value != "back") fail();
        (key == "zwrite" ? zWrite : cullBack) = value != "off";
    } else if (key == "float") {
        float f;
        if (!(in >> f)) fail();
        defaults_[value] = f;
    } else if (key == "color" || key == "vector") {
        vec4 v;
        if (!(in >> v.x >> v.y >> v.z >> v.w)) fail();
        defaults_[value] = key == "color" ? MaterialProperty(Color{v.x, v.y, v.z, v.w}) : MaterialProperty(v);
    } else if (key == "texture") {
        defaults_[value] = Texture::White();
    } else {
        fail();
    }
}

ShaderProgram& Shader::program() {
    if (!program_) {
        // Mobile precision: positions and lighting in high precision, which every phone of ES 3.0 has.
        std::string head = "#version 300 es\nprecision highp float;\n";
        // The version line must come before everything else in GLSL, so shader files leave it out.
        // If compiling throws, `program_` stays empty and the next call compiles again.
        program_ = std::make_unique<ShaderProgram>(name_, head + "#define VERTEX 1\n" + source_,
                                                   head + "#define FRAGMENT 1\n" + source_);
    }
    return *program_;
}

// Sets blending, depth writes and culling on every call, so nothing carries over from the previous
// draw. The depth mask also governs depth clears, so it must be on again before one.
void Shader::ApplyState(Blend drawnBlend) const {
    if (drawnBlend == Blend::Off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // With a source alpha of 0.25, alpha blending keeps 0.75 of what is there, while additive
        // keeps all of it and adds a quarter of the source.
        glBlendFunc(GL_SRC_ALPHA, drawnBlend == Blend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    }
    glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
    cullBack ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
}

}  // namespace engine
