// A shader by name: resources/shaders/NAME.glsl, with the state that drawing with it needs.
//
// One file holds both stages: the vertex stage is compiled with VERTEX defined, the fragment stage with FRAGMENT.
// `#include "common.glsl"` pastes another file of shaders/. Lines starting with "//!" declare, in any order:
//     //! queue opaque | transparent      opaque ones draw first, front to back; transparent ones back to front
//     //! blend off | alpha | additive
//     //! zwrite on | off
//     //! cull back | off
//     //! float _Pull 0.2                  a property's default, used when the material does not set it
//     //! color _Color 1 1 1 1
//     //! vector _Offset 0 0 0 0
//     //! texture _MainTex                 defaults to white
// The program is compiled at its first use, when a GL context exists.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/material_property.h"
#include "platform/render/shader_program.h"

namespace engine {

enum class Blend { Off, Alpha, Additive };

class Shader {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    // Loaded once and cached; a checked error names a shader that has no file or a bad declaration.
    static std::shared_ptr<Shader> Find(const std::string& name);
    Shader(std::string name, std::string source);

    const std::string& name() const { return name_; }
    int queue = kOpaqueQueue;
    Blend blend = Blend::Off;
    bool zWrite = true;
    bool cullBack = true;
    const std::map<std::string, MaterialProperty>& defaults() const { return defaults_; }

    ShaderProgram& program();
    // Sets the GL state that drawing with this shader needs, drawn with `drawnBlend` (the shader's own blend, or
    // alpha for an opaque one that a material fades).
    void ApplyState(Blend drawnBlend) const;

private:
    void Declare(const std::string& line);

    std::string name_, source_;
    std::map<std::string, MaterialProperty> defaults_;
    std::unique_ptr<ShaderProgram> program_;
};

}  // namespace engine
