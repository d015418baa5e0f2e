/*
 * Turns YAML values into component fields and stops at the first fault with a DataError that
 * carries file and line. LoadFields lets the component list its fields through Bind; MapLoader
 * looks up each one in the map and records its name, and keys that no field claimed are then
 * faults. Object references are only queued here, to be bound by whoever owns the list.
 */
#include "platform/data/yaml_reader.h"

#include <cmath>
#include <set>

#include "platform/data/data_error.h"
#include "platform/scene/component.h"

namespace engine {

void FailAt(const YAML::Node& node, const std::string& file, const std::string& what) {
    throw DataError(file, node ? node.Mark().line + 1 : 0, what);
}

void YamlReader::Fail(const std::string& what) { FailAt(node_, file_, "expected " + what); }

double YamlReader::Number() {
    if (!node_.IsScalar()) Fail("a number");
    const std::string& s = node_.Scalar();
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // The whole text must be used up: "12px" stops at the p and is refused, as are "inf" and
    // "nan".
    if (s.empty() || *end || !std::isfinite(v)) Fail("a number, not \"" + s + "\"");
    return v;
}

bool YamlReader::Bool() {
    if (node_.IsScalar()) {
        const std::string& s = node_.Scalar();
        if (s == "true") return true;
        if (s == "false") return false;
    }
    FailAt(node_, file_, "expected true or false");
}

std::string YamlReader::String() {
    if (!node_.IsScalar()) Fail("a text");
    return node_.Scalar();
}

DataReader& YamlReader::At(size_t index) {
    if (!node_.IsSequence() || index >= node_.size()) Fail("a list of at least " + std::to_string(index + 1));
    // Each child is held by its own pointer, so a reference returned earlier stays valid when the
    // list grows.
    children_.push_back(std::make_unique<YamlReader>(node_[index], file_, refs_));
    return *children_.back();
}

void YamlReader::ObjectRef(std::function<bool(Object*)> bind) {
    refs_.push_back({String(), file_, line(), std::move(bind)});
}

namespace {

class MapLoader : public Fields {
public:
    MapLoader(const YAML::Node& map, const std::string& file, std::vector<PendingRef>& refs)
        : map_(map), file_(file), refs_(refs) {}
    void Field(const char* name, void* value, const FieldType& type) override {
        // Recorded even when the map lacks the field, since the set stands for what the component
        // has, not for what the file gives.
        seen.insert(name);
        YAML::Node v = map_[name];
        if (!v) return;
        YamlReader reader(v, file_, refs_);
        type.load(value, reader);
    }
    std::set<std::string> seen;

private:
    const YAML::Node& map_;
    const std::string& file_;
    std::vector<PendingRef>& refs_;
};

}  // namespace

void LoadFields(Component& component, const std::string& typeName, const YAML::Node& map, const std::string& file,
                std::vector<PendingRef>& refs) {
    if (!map || map.IsNull()) return;
    if (!map.IsMap()) FailAt(map, file, "expected the fields of " + typeName + " as a map");
    MapLoader loader(map, file, refs);
    component.Bind(loader);
    bool enabledSeen = false;
    for (auto it = map.begin(); it != map.end(); ++it) {
        std::string key = it->first.Scalar();
        if (key == "enabled") {
            enabledSeen = true;
            continue;
        }
        if (!loader.seen.count(key))
            FailAt(it->first, file, "expected a field of " + typeName + ", not \"" + key + "\"");
    }
    // `enabled` is applied last, so the component already has its new field values when it is
    // switched on or off.
    if (enabledSeen) {
        YamlReader r(map["enabled"], file, refs);
        component.SetEnabled(r.Bool());
    }
}

}  // namespace engine
