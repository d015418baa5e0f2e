// Where an object shows on screen, as a player sees it: `tap-on` and the surgeon tap there. A widget shows at the
// centre of its collider (or of its rectangle); other locators may be added for things that are no widgets. An
// object that no locator knows is not on screen.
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
// The centre of a widget's collider, or of its rectangle when it has none; nothing for an object of neither.
std::optional<engine::vec2> WidgetCentre(engine::Object& object);
// The on-screen width and height of that area, in pixels.
std::optional<engine::vec2> WidgetSize(engine::Object& object);

}  // namespace playtest
