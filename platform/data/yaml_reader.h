// Reads component fields from a parsed YAML value, reporting faults with the file and line of the value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "platform/scene/fields.h"

namespace engine {

// References are bound once the whole tree of a file exists: each names its path from the file's root.
struct PendingRef {
    std::string path;
    std::string file;
    int line;
    std::function<bool(Object*)> bind;
};

class YamlReader : public DataReader {
public:
    YamlReader(YAML::Node node, const std::string& file, std::vector<PendingRef>& refs)
        : node_(std::move(node)), file_(file), refs_(refs) {}

    double Number() override;
    bool Bool() override;
    std::string String() override;
    bool IsList() override { return node_.IsSequence(); }
    size_t Size() override { return node_.size(); }
    DataReader& At(size_t index) override;
    bool IsNull() override { return !node_ || node_.IsNull(); }
    void ObjectRef(std::function<bool(Object*)> bind) override;
    [[noreturn]] void Fail(const std::string& what) override;

    int line() const { return node_.Mark().line + 1; }

private:
    YAML::Node node_;
    const std::string& file_;
    std::vector<PendingRef>& refs_;
    std::vector<std::unique_ptr<YamlReader>> children_;
};

// Loads the fields named in a YAML map into a component; a key that the component does not have is a fault.
// Fields that the map leaves out keep their values, so an override names only what it changes.
void LoadFields(Component& component, const std::string& typeName, const YAML::Node& map, const std::string& file,
                std::vector<PendingRef>& refs);

[[noreturn]] void FailAt(const YAML::Node& node, const std::string& file, const std::string& what);

}  // namespace engine
