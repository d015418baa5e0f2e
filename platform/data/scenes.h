// Scenes from YAML: scenes/list.yaml gives the build order, one entry a scene, each a name or a list of names
// that load the same scene; scenes/NAME.yaml lists its root objects as templates do:
//
//     objects:
//       - name: Camera Rig
//         children: [...]
//       - template: UIPrefabs/Playing
//
// A scene may begin with objects that several scenes share: `include: [Operation]` puts the objects of
// scenes/parts/Operation.yaml (a file of the same form) after its own, and references in either file are paths
// from the whole scene. References in a scene file are paths from the scene ("Camera Rig/Main Camera"). Preparing a
// scene loads the templates that it names one slice at a time, so that the loading screen's bar shows real progress.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "platform/data/templates.h"
#include "platform/scene/scene_source.h"

namespace engine {

class YamlScenes : public SceneSource {
public:
    // Reads scenes/list.yaml; a fault stops with file and line.
    YamlScenes();
    int SceneCount() const override { return int(names_.size()); }
    int SceneIndex(std::string_view name) const override;
    std::string SceneName(int index) const override;
    float Prepare(int index) override;
    void Build(int index, World& world) override;

private:
    struct Prepared {
        std::vector<std::string> templates;  // still to load
        size_t total = 0;
        Object* root = nullptr;  // the scene's prototype, once built
        bool parsed = false;
        std::vector<std::pair<std::string, YAML::Node>> objects;  // each file's object list, the scene's own first
    };
    std::string FileOf(int index) const;
    void Parse(int index, Prepared& p);
    void BuildPrototype(int index, Prepared& p);

    std::vector<std::vector<std::string>> names_;
    std::map<int, Prepared> prepared_;
};

}  // namespace engine
