/*
 * Turns the scene list and scene files into prototypes, and clones those into a world on request.
 * Prepare does one slice of work per call: first parsing, then one template at a time, then
 * building the prototype. Its progress is kept per scene index in prepared_, so a caller can
 * spread loading over frames. Build runs whatever slices remain and then clones, and a scene built
 * again reuses its prototype.
 */
#include "platform/data/scenes.h"

#include <functional>

#include "platform/data/data_error.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

const char* kList = "scenes/list.yaml";

YAML::Node ParseFile(const std::string& file) {
    auto text = Resources::TryReadText(file);
    if (!text) throw CheckedError("no file " + file);
    try {
        return YAML::Load(*text);
    } catch (const YAML::Exception& e) {
        // The parser counts lines from 0, messages from 1.
        throw DataError(file, e.mark.line + 1, "expected well-formed YAML: " + e.msg);
    }
}

// Every template that a spec names, at any depth, so that each can be loaded in a slice of its own.
void CollectTemplates(const YAML::Node& spec, std::vector<std::string>& out) {
    if (spec.IsMap()) {
        for (const char* key : {"template", "include"}) {
            // Only a single name counts here. A template named twice is listed twice and takes two
            // slices.
            if (spec[key] && spec[key].IsScalar()) out.push_back(spec[key].Scalar());
        }
        if (spec["children"]) CollectTemplates(spec["children"], out);
    } else if (spec.IsSequence()) {
        for (const auto& s : spec) CollectTemplates(s, out);
    }
}

YAML::Node ObjectsOf(const YAML::Node& spec, const std::string& file) {
    if (!spec["objects"] || !spec["objects"].IsSequence()) FailAt(spec, file, "expected objects: a list of objects");
    return spec["objects"];
}

}  // namespace

YamlScenes::YamlScenes() {
    YAML::Node list = ParseFile(kList);
    if (!list["scenes"] || !list["scenes"].IsSequence()) FailAt(list, kList, "expected scenes: a list of scene names");
    for (const auto& entry : list["scenes"]) {
        // A scene's position in the list is its index. The first name is the one its file is found
        // by, and the others are aliases that SceneIndex also accepts.
        std::vector<std::string> names;
        if (entry.IsScalar()) {
            names.push_back(entry.Scalar());
        } else if (entry.IsSequence() && entry.size() > 0) {
            for (const auto& n : entry) names.push_back(n.Scalar());
        } else {
            FailAt(entry, kList, "expected a scene name or a list of names");
        }
        names_.push_back(names);
    }
}

int YamlScenes::SceneIndex(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); i++) {
        for (auto& n : names_[i]) {
            if (n == name) return int(i);
        }
    }
    return -1;
}

std::string YamlScenes::SceneName(int index) const {
    if (index < 0 || index >= int(names_.size())) return {};
    // The constructor refuses empty name lists, so there is a first name to take.
    return names_[size_t(index)].front();
}

std::string YamlScenes::FileOf(int index) const { return "scenes/" + SceneName(index) + ".yaml"; }

void YamlScenes::Parse(int index, Prepared& p) {
    if (index < 0 || index >= SceneCount()) throw CheckedError("no scene " + std::to_string(index));
    std::string file = FileOf(index);
    YAML::Node spec = ParseFile(file);
    // The scene's own objects come first, then each part's in the order listed; BuildPrototype
    // creates them in that order. Each list keeps its file name for error messages.
    p.objects.emplace_back(file, ObjectsOf(spec, file));
    if (YAML::Node parts = spec["include"]) {
        if (!parts.IsSequence()) FailAt(parts, file, "expected include: a list of scene parts");
        for (const auto& part : parts) {
            std::string partFile = "scenes/parts/" + part.as<std::string>() + ".yaml";
            p.objects.emplace_back(partFile, ObjectsOf(ParseFile(partFile), partFile));
        }
    }
    for (const auto& [_, objects] : p.objects) CollectTemplates(objects, p.templates);
    // The two extra steps are the parsing and the building of the prototype.
    p.total = p.templates.size() + 2;
    p.parsed = true;
}

void YamlScenes::BuildPrototype(int index, Prepared& p) {
    World& w = Templates::prototypes();
    std::vector<PendingRef> refs;
    Object* root = w.CreateObject("scene " + SceneName(index)).unchecked();
    try {
        for (const auto& [file, objects] : p.objects) {
            for (const auto& spec : objects) Templates::BuildObject(spec, root, file, refs);
        }
        // References are resolved once all objects exist, so one may point to an object further
        // down or in another part.
        Templates::ResolveRefs(*root, refs);
    } catch (...) {
        // A failed build leaves no half-made prototype behind, and p.root stays null, so a later
        // Prepare builds anew.
        w.Destroy(*root);
        throw;
    }
    p.root = root;
}

float YamlScenes::Prepare(int index) {
    Prepared& p = prepared_[index];
    if (p.root) return 1;
    if (!p.parsed) {
        Parse(index, p);
    } else if (!p.templates.empty()) {
        std::string next = p.templates.back();
        p.templates.pop_back();
        Templates::Load(next);
    } else {
        BuildPrototype(index, p);
        return 1;
    }
    // With 3 templates the total is 5: parsing returns 0.2, the templates 0.4, 0.6 and 0.8. Only a
    // finished prototype gives 1, which the loop in Build relies on.
    return float(p.total - p.templates.size() - 1) / float(p.total);
}

void YamlScenes::Build(int index, World& world) {
    while (Prepare(index) < 1) {
    }
    Object* root = prepared_[index].root;
    std::vector<Object*> objects;
    // The root only groups the prototype's objects; its children are cloned and the root itself is
    // not.
    for (Object* o : root->transform().rawChildren()) {
        if (!o->destroyed()) objects.push_back(o);
    }
    world.CloneAll(objects);
}

}  // namespace engine
