/*
 * Keeps a table from method name to the invokers registered under it, one name possibly serving
 * several classes. Handles and Call both try each invoker on an object's components; the flag they
 * pass decides whether the method runs or is only looked for.
 */
#include "platform/animation/method_registry.h"

#include <map>
#include <vector>

#include "platform/scene/object.h"

namespace engine {
namespace {

std::map<std::string, std::vector<MethodRegistry::Invoker>, std::less<>>& Methods() {
    // Built at first use, so that static RegisterMethod objects in other source files can add to
    // it before main, whatever order they are initialised in.
    static std::map<std::string, std::vector<MethodRegistry::Invoker>, std::less<>> methods;
    return methods;
}

const std::vector<MethodRegistry::Invoker>* InvokersOf(std::string_view name) {
    auto it = Methods().find(name);
    return it == Methods().end() ? nullptr : &it->second;
}

}  // namespace

void MethodRegistry::Add(std::string name, Invoker invoker) { Methods()[std::move(name)].push_back(invoker); }

bool MethodRegistry::Has(std::string_view name) { return InvokersOf(name) != nullptr; }

bool MethodRegistry::Handles(const Object& object, std::string_view name) {
    auto* invokers = InvokersOf(name);
    if (!invokers) return false;
    for (auto& c : object.GetComponents<Component>()) {
        for (Invoker invoke : *invokers) {
            if (invoke(*c.unchecked(), false)) return true;
        }
    }
    return false;
}

int MethodRegistry::Call(Object& object, std::string_view name) {
    auto* invokers = InvokersOf(name);
    if (!invokers) return 0;
    int called = 0;
    for (auto& c : object.GetComponents<Component>()) {
        if (!c) continue;  // an earlier call may have destroyed it
        // An invoker returns true only if the component is of its class, so the sum counts the
        // calls made.
        for (Invoker invoke : *invokers) called += invoke(*c.unchecked(), true);
    }
    return called;
}

}  // namespace engine
