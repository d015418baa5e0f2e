#include "playtest/locate.h"

#include <vector>

namespace playtest {
namespace {
std::vector<Locator>& Locators() {
    static std::vector<Locator> locators;
    return locators;
}
}  // namespace

void AddLocator(Locator locator) { Locators().push_back(std::move(locator)); }

std::optional<engine::vec2> ScreenCentre(engine::World& world, engine::Object& object) {
    for (auto& locate : Locators()) {
        if (auto p = locate(world, object)) return p;
    }
    return std::nullopt;
}

}  // namespace playtest
