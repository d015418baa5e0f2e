// Component classes by name, so that data files can name the class to make.
//
//     ENGINE_COMPONENT(ElevatorDoor);   // in the class's .cpp file
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void Add(std::string name, std::type_index type, Factory factory);
    // Null for a name that no class has.
    static std::unique_ptr<Component> Create(std::string_view name);
    static std::unique_ptr<Component> CreateLike(const Component& component);
    static const std::string& NameOf(const Component& component);
    static bool Has(std::string_view name);
};

template <class T>
struct RegisterComponent {
    explicit RegisterComponent(const char* name) {
        ComponentRegistry::Add(name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }
};

}  // namespace engine

#define ENGINE_COMPONENT(Type) static const ::engine::RegisterComponent<Type> registered_##Type(#Type)
