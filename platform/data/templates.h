// Templates: object trees described in YAML, made once into dormant prototypes and copied into play.
//
// "UIPrefabs/Pause" is the file templates/UIPrefabs/Pause.yaml among the resources. An object is written as
//
//     name: Pause                      # the file's name when left out
//     include: UIPrefabs/DialogFrame   # at the root: start from another template and change it
//     layer: 5
//     tag: Untagged
//     active: true
//     position: [0, 0, 0]              # local; rotation is Euler degrees; scale a list or one number
//     components:
//       - Panel: {depth: 2}
//       - UIPause: {resumeBtn: Frame/Resume}   # references are paths from the file's root ("." is the root)
//     children:
//       - name: Frame
//       - template: UIPrefabs/Button         # a child made from another template, with changes
//         name: Resume
//     edit:                              # changes to objects that an included template made
//       Frame/Title: {components: [{Label: {text: "PAUSED"}}]}
//
// A component already on the object (from an included template) has only the named fields changed; "+Type" adds
// another one of the same type. Every fault (unknown key, component, field, template or path) stops the load with
// the file and line. Copies are named like their template plus "(Clone)", as the game expects.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "platform/data/yaml_reader.h"
#include "platform/scene/world.h"

namespace engine {

class Template {
public:
    Template(std::string path, Object& root) : path_(std::move(path)), root_(&root) {}
    const std::string& path() const { return path_; }
    Object& root() const { return *root_; }

private:
    std::string path_;
    Object* root_;
};

using TemplateRef = std::shared_ptr<const Template>;

class Templates {
public:
    // Loads once and keeps. A missing file is a checked error; a fault inside it a DataError.
    static TemplateRef Load(std::string_view path);
    // Null when there is no such file.
    static TemplateRef TryLoad(std::string_view path);
    static bool Exists(std::string_view path);
    // A copy in the world, under `parent` when given, keeping its local pose there.
    static Handle<Object> Instantiate(const TemplateRef& t, World& world, const Handle<Object>& parent = {});
    static Handle<Object> Instantiate(std::string_view path, World& world, const Handle<Object>& parent = {});
    // The world that holds the prototypes.
    static World& prototypes();
    static void Forget();  // drops every loaded template (tests)

    // For scenes: builds objects of a spec under `parent` in the prototype world.
    static Object& BuildObject(const YAML::Node& spec, Object* parent, const std::string& file,
                               std::vector<PendingRef>& refs);
    static void ResolveRefs(Object& root, std::vector<PendingRef>& refs);
};

template <>
struct FieldTraits<TemplateRef> : PlainCopy<TemplateRef> {
    static void Load(TemplateRef& v, DataReader& r);
};

}  // namespace engine
