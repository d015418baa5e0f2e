/*
 * Loads materials from YAML, looks up their properties and hands them to a shader program. `Load`
 * caches by file name and leaves the reading to `Parse`, which sends each value through the
 * scene's field traits by way of `YamlValue`. Getters and `HasProperty` share `Find`, where the
 * material's own value hides the shader's default; `Apply` follows the same precedence when it
 * sets uniforms.
 */
#include "platform/render/material.h"

#include <unordered_map>

#include <yaml-cpp/yaml.h>

#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

// Reads single YAML values for the field traits, with faults at the value's line.
class YamlValue : public DataReader {
public:
    // Keeps a reference to `file`, so the string must outlive the reader.
    YamlValue(YAML::Node node, const std::string& file) : node_(std::move(node)), file_(file) {}
    double Number() override { return Get<double>("a number"); }
    bool Bool() override { return Get<bool>("true or false"); }
    std::string String() override { return Get<std::string>("text"); }
    bool IsList() override { return node_.IsSequence(); }
    size_t Size() override { return node_.size(); }
    // The item reader is owned here and replaced by the next call, so a returned reference holds
    // only until then.
    DataReader& At(size_t index) override { return *(item_ = std::make_unique<YamlValue>(node_[index], file_)); }
    bool IsNull() override { return node_.IsNull(); }
    void ObjectRef(std::function<bool(Object*)>) override { Fail("a value, not an object"); }
    [[noreturn]] void Fail(const std::string& what) override { Throw(what); }

private:
    template <class T>
    T Get(const char* what) {
        try {
            return node_.as<T>();
        } catch (const YAML::Exception&) {
            Throw(what);
        }
    }
    // Not virtual, so that the compiler knows that it never returns however little it optimises.
    [[noreturn]] void Throw(const std::string& what) {
        // yaml-cpp counts lines from zero, messages from one.
        throw CheckedError(file_ + ":" + std::to_string(node_.Mark().line + 1) + ": expected " + what);
    }
    YAML::Node node_;
    const std::string& file_;
    std::unique_ptr<YamlValue> item_;
};

template <class T>
T Read(const YAML::Node& node, const std::string& file) {
    T value{};
    YamlValue reader(node, file);
    FieldTraits<T>::Load(value, reader);
    return value;
}

// `kind` must be one of the four section names, which `Parse` checks first; any other would be
// read without setting anything. Textures are loaded here, while the material is being read.
void ReadSection(Material& m, const YAML::Node& section, const std::string& kind, const std::string& file) {
    if (!section.IsMap()) YamlValue(section, file).Fail("a map of " + kind + " by property name");
    for (const auto& entry : section) {
        auto name = entry.first.as<std::string>();
        const YAML::Node& v = entry.second;
        if (kind == "floats") m.SetFloat(name, Read<float>(v, file));
        if (kind == "colors") m.SetColor(name, Read<Color>(v, file));
        if (kind == "vectors") m.SetVector(name, Read<vec4>(v, file));
        if (kind == "textures") m.SetTexture(name, Texture::Load(Read<std::string>(v, file)));
    }
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader, std::string name) : name(std::move(name)), shader_(shader) {
    // `this->name` is needed because the parameter of the same name has been moved from.
    if (!shader_) throw CheckedError("material " + this->name + " has no shader");
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<Material>> cache;
    std::string file = path.ends_with(".yaml") ? path : path + ".yaml";
    // The extension is added before the lookup, so "materials/skin" and "materials/skin.yaml"
    // share one entry. If parsing throws, the slot stays null and the next call tries again. The
    // cache holds its own reference, so a loaded material is not freed when its last user lets go.
    auto& slot = cache[file];
    if (!slot) slot = Parse(Resources::ReadText(file), file);
    return slot;
}

std::shared_ptr<Material> Material::Parse(const std::string& text, const std::string& file) {
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& e) {
        throw CheckedError(file + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
    }
    if (!root.IsMap() || !root["shader"]) YamlValue(root, file).Fail("a map with a shader");
    // The material takes its file's path as its name.
    auto material = std::make_shared<Material>(Shader::Find(Read<std::string>(root["shader"], file)), file);
    for (const auto& entry : root) {
        auto key = entry.first.as<std::string>();
        if (key == "shader") continue;
        if (key == "queue") {
            material->SetRenderQueue(Read<int>(entry.second, file));
            continue;
        }
        if (key != "floats" && key != "colors" && key != "vectors" && key != "textures") {
            // Built on the key's node rather than the value's, so that the message points at the
            // misspelt key.
            YamlValue(entry.first, file).Fail("shader, queue, floats, colors, vectors or textures, not " + key);
        }
        ReadSection(*material, entry.second, key, file);
    }
    return material;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> value) {
    // Null becomes the white texture, so a property set this way still has something to bind.
    properties_[property] = value ? std::move(value) : Texture::White();
}

// The pointer leads into one of the two maps, so use it before the properties or the shader
// change.
const MaterialProperty* Material::Find(const std::string& property) const {
    if (auto it = properties_.find(property); it != properties_.end()) return &it->second;
    const auto& defaults = shader_->defaults();
    if (auto it = defaults.find(property); it != defaults.end()) return &it->second;
    return nullptr;
}

bool Material::HasProperty(const std::string& property) const { return Find(property) != nullptr; }

float Material::GetFloat(const std::string& property) const {
    const auto* p = Find(property);
    // A missing "_Alpha" reads as opaque; zero would make `faded()` true for a shader that
    // declares no such property.
    if (!p) return property == "_Alpha" ? 1.0f : 0.0f;
    return std::holds_alternative<float>(*p) ? std::get<float>(*p) : 0.0f;
}

Color Material::GetColor(const std::string& property) const {
    const auto* p = Find(property);
    if (p && std::holds_alternative<Color>(*p)) return std::get<Color>(*p);
    // Colours and 4-vectors stand in for each other, here and in `GetVector`, component by
    // component.
    if (p && std::holds_alternative<vec4>(*p)) {
        vec4 v = std::get<vec4>(*p);
        return {v.x, v.y, v.z, v.w};
    }
    return {};
}

vec4 Material::GetVector(const std::string& property) const {
    const auto* p = Find(property);
    if (p && std::holds_alternative<vec4>(*p)) return std::get<vec4>(*p);
    if (p && std::holds_alternative<Color>(*p)) return std::get<Color>(*p).v();
    return vec4(0);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    const auto* p = Find(property);
    return p && std::holds_alternative<std::shared_ptr<Texture>>(*p) ? std::get<std::shared_ptr<Texture>>(*p) : nullptr;
}

int Material::renderQueue() const {
    // A negative queue means not set. Fading can only raise the result: a queue already above the
    // transparent one is kept.
    int queue = queue_ >= 0 ? queue_ : shader_->queue;
    return faded() ? std::max(queue, int(Shader::kTransparentQueue)) : queue;
}

void Material::Apply(ShaderProgram& program) const {
    // Counts only the textures the program has a uniform for, so units are handed out from 0
    // without gaps.
    int unit = 0;
    auto set = [&](const std::string& name, const MaterialProperty& value) {
        if (!program.Has(name)) return;
        if (auto* f = std::get_if<float>(&value)) program.Set(name, *f);
        if (auto* c = std::get_if<Color>(&value)) program.Set(name, c->v());
        if (auto* v = std::get_if<vec4>(&value)) program.Set(name, *v);
        if (auto* t = std::get_if<std::shared_ptr<Texture>>(&value)) {
            (*t ? *t : Texture::White())->Bind(unit);
            program.Set(name, unit++);
        }
    };
    // Uniforms keep their values between draws, so without this a faded material's alpha would
    // carry over to the next one using the program. A default or own value set below replaces it.
    program.Set("_Alpha", 1.0f);
    for (const auto& [name, value] : shader_->defaults()) {
        // Skips overridden defaults, which would otherwise bind a texture and use up a unit for
        // nothing.
        if (!properties_.count(name)) set(name, value);
    }
    for (const auto& [name, value] : properties_) set(name, value);
}

}  // namespace engine
