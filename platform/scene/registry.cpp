/*
 * Maps component classes to factories, by name for data files and by run-time type for naming or
 * duplicating a live component. Add fills both tables, and the type table points into the name
 * table's entries.
 */
#include "platform/scene/registry.h"

#include <map>
#include <unordered_map>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    ComponentRegistry::Factory factory;
};

struct Tables {
    // A std::map doesn't move its entries on insertion, so the pointers in byType stay valid as
    // classes are added. The transparent comparison lets a string_view be looked up without making
    // a string.
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, const Entry*> byType;
};

Tables& Registry() {
    // Made on first use, because registrations run from static objects in different .cpp files,
    // whose order of construction isn't fixed.
    static Tables tables;
    return tables;
}

}  // namespace

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    auto& t = Registry();
    auto [it, inserted] = t.byName.emplace(name, Entry{name, std::move(factory)});
    t.byType[type] = &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto& t = Registry();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.factory();
}

bool ComponentRegistry::Has(std::string_view name) { return Registry().byName.find(name) != Registry().byName.end(); }

const std::string& ComponentRegistry::NameOf(const Component& component) {
    auto& t = Registry();
    // typeid gives the dynamic class, so a subclass needs its own registration even when its base
    // has one.
    auto it = t.byType.find(std::type_index(typeid(component)));
    if (it == t.byType.end()) {
        throw CheckedError(std::string("a component class that is not registered: ") + typeid(component).name());
    }
    return it->second->name;
}

// Yields a fresh component from the factory; no field values are taken from the one passed in.
std::unique_ptr<Component> ComponentRegistry::CreateLike(const Component& component) {
    auto& t = Registry();
    auto it = t.byType.find(std::type_index(typeid(component)));
    if (it == t.byType.end()) {
        throw CheckedError(std::string("cannot copy a component class that is not registered: ") +
                           typeid(component).name());
    }
    return it->second->factory();
}

}  // namespace engine
