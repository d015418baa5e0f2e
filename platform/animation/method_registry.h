// Component methods by name, so that clip events can call them:
//
//     ENGINE_METHOD(CarAniEvent, PlayBrakeSound);   // in the class's .cpp file; a public method without arguments
//
// A clip event "PlayBrakeSound" then calls CarAniEvent::PlayBrakeSound on every component of the animated object
// that has it. A clip that names a method no class has is a data error.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Component;
class Object;

class MethodRegistry {
public:
    // Tells whether `component` has the method, and calls it when `call` is set.
    using Invoker = bool (*)(Component& component, bool call);
    static void Add(std::string name, Invoker invoker);
    static bool Has(std::string_view name);
    // Whether any component of the object has the method.
    static bool Handles(const Object& object, std::string_view name);
    // Calls the method on each component of the object that has it; returns how many did.
    static int Call(Object& object, std::string_view name);
};

struct RegisterMethod {
    RegisterMethod(const char* name, MethodRegistry::Invoker invoker) { MethodRegistry::Add(name, invoker); }
};

}  // namespace engine

#define ENGINE_METHOD(Type, Method)                                                                            \
    static const ::engine::RegisterMethod registered_##Type##_##Method(#Method,                                \
                                                                       [](::engine::Component& c, bool call) { \
                                                                           auto* t = dynamic_cast<Type*>(&c);  \
                                                                           if (t && call) t->Method();         \
                                                                           return t != nullptr;                \
                                                                       })
