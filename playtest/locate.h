// Where an object shows on screen, as a player sees it: `tap-on` taps there. The widget layer answers for its
// widgets through a locator added at start; an object that no locator knows is not on screen.
#pragma once

#include <functional>
#include <optional>

#include "platform/scene/math.h"

namespace engine {
class World;
class Object;
}  // namespace engine

namespace playtest {

// The object's centre in screen pixels from the bottom left, or nothing when this locator does not know it.
using Locator = std::function<std::optional<engine::vec2>(engine::World&, engine::Object&)>;

void AddLocator(Locator locator);
std::optional<engine::vec2> ScreenCentre(engine::World& world, engine::Object& object);

}  // namespace playtest
