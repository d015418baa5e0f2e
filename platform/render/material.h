// How a renderer draws: a shader and its named properties (floats, colours, 4-vectors, textures).
//
// Materials are shared: many renderers draw with the one loaded from materials/NAME.yaml. A renderer's
// `material()` gives it an instance of its own on first use, so that changing it changes only that renderer;
// `sharedMaterial()` is the shared one, where a change shows on every renderer that uses it.
//
// A material file names its shader and gives its properties by kind; a fault names the file and line:
//     shader: lit
//     colors: { _Color: "#f2c9a8" }
//     floats: { _Alpha: 1 }
//     vectors: { _Offset: [0, 0, 0, 0] }
//     textures: { _MainTex: textures/gauze.png }
//     queue: 3010                          optional: draws after lower queues, whatever their distance
//
// Properties reach the shader as uniforms of the same name. A float "_Alpha" below 1 fades whatever the shader
// draws, and draws it with the transparent ones.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/material_property.h"
#include "platform/render/shader.h"

namespace engine {

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    Material(const Material&) = default;  // an instance: the same shader and values, changed apart
    Material& operator=(const Material&) = default;

    // A resource path ("materials/skin.yaml"; ".yaml" may be left out), loaded once and cached.
    static std::shared_ptr<Material> Load(const std::string& path);
    // Reads a material from the text of a file; `file` is for messages.
    static std::shared_ptr<Material> Parse(const std::string& text, const std::string& file);

    std::string name;
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    void SetFloat(const std::string& property, float value) { properties_[property] = value; }
    void SetColor(const std::string& property, Color value) { properties_[property] = value; }
    void SetVector(const std::string& property, vec4 value) { properties_[property] = value; }
    void SetTexture(const std::string& property, std::shared_ptr<Texture> value);
    // The material's value, else the shader's default, else zero (white for colours, none for textures).
    float GetFloat(const std::string& property) const;
    Color GetColor(const std::string& property) const;
    vec4 GetVector(const std::string& property) const;
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    // "_Color", "_MainTex" and its placing "_MainTex_ST" (scale in x and y, offset in z and w), which most
    // shaders have.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    vec2 mainTextureOffset() const { return vec2(GetVector("_MainTex_ST").z, GetVector("_MainTex_ST").w); }
    vec2 mainTextureScale() const { return vec2(GetVector("_MainTex_ST")); }
    void SetMainTextureOffset(vec2 offset) { SetVector("_MainTex_ST", vec4(mainTextureScale(), offset)); }
    void SetMainTextureScale(vec2 scale) { SetVector("_MainTex_ST", vec4(scale, mainTextureOffset())); }

    // The material's own queue when set, else the shader's; at least the transparent queue while faded.
    int renderQueue() const;
    void SetRenderQueue(int queue) { queue_ = queue; }
    bool faded() const { return GetFloat("_Alpha") < 1; }
    // Sets the shader's defaults and then this material's values on its program, binding textures to units.
    void Apply(ShaderProgram& program) const;

private:
    const MaterialProperty* Find(const std::string& property) const;

    std::shared_ptr<Shader> shader_;
    std::map<std::string, MaterialProperty> properties_;
    int queue_ = -1;
};

}  // namespace engine
