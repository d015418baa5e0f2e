// A linked GLSL ES 3.00 program with its uniforms found by name.
//
// Vertex attributes have fixed places, bound before linking, so every mesh draws with every program:
// position, normal, uv, colour, surface (gloss, highlight, metal, flesh tint), baked (glow, sky, key light).
// A failed compile or link throws a checked error that names the program and carries the driver's log.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/scene/math.h"

namespace engine {

enum Attribute { kPosition = 0, kNormal, kUv, kColor, kSurface, kBaked, kAttributeCount };

class ShaderProgram {
public:
    // Sources are complete shaders, "#version 300 es" included. Needs a current GL context.
    ShaderProgram(std::string name, const std::string& vertexSource, const std::string& fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    const std::string& name() const { return name_; }
    unsigned glId() const { return id_; }
    void Use() const;

    // -1 for a uniform that the program does not have (or that the compiler dropped); setting it does nothing.
    int Location(const std::string& uniform) const;
    bool Has(const std::string& uniform) const { return Location(uniform) >= 0; }
    // These use the program first.
    void Set(const std::string& uniform, float v) const;
    void Set(const std::string& uniform, int v) const;
    void Set(const std::string& uniform, vec2 v) const;
    void Set(const std::string& uniform, vec3 v) const;
    void Set(const std::string& uniform, vec4 v) const;
    void Set(const std::string& uniform, const mat4& m) const;

private:
    unsigned Compile(unsigned stage, const std::string& source) const;

    std::string name_;
    unsigned id_ = 0;
    mutable std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
