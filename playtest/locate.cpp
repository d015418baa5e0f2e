/*
 * Finds where an object stands on the screen, for aiming at it. ScreenCentre asks the registered
 * locators first, and the first answer wins in order of registration; otherwise it uses the
 * object's own widget area. An empty result means that no way of locating it applied.
 */
#include "playtest/locate.h"

#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_collider.h"

namespace playtest {
namespace {
std::vector<Locator>& Locators() {
    // Built on first use, so AddLocator works even when called during static initialisation in
    // another source file.
    static std::vector<Locator> locators;
    return locators;
}
}  // namespace

void AddLocator(Locator locator) { Locators().push_back(std::move(locator)); }

namespace {

// The widget area's corners on screen: bottom left and top right.
std::optional<std::pair<engine::vec2, engine::vec2>> Corners(engine::Object& object) {
    engine::UIRoot* root = engine::UIRoot::Of(object);
    if (!root) return std::nullopt;
    engine::vec4 rect;
    // The collider's area goes before the widget's when an object has both.
    if (auto collider = object.GetComponent<engine::WidgetCollider>()) {
        rect = collider->localRect();
    } else if (auto widget = object.GetComponent<engine::Widget>()) {
        rect = widget->localRect();
    } else {
        return std::nullopt;
    }
    auto screen = [&](float x, float y) {
        return root->VirtualToScreen(engine::vec2(root->FromObject(object) * engine::vec4(x, y, 0, 1)));
    };
    return std::pair{screen(rect.x, rect.y), screen(rect.z, rect.w)};
}

}  // namespace

std::optional<engine::vec2> WidgetCentre(engine::Object& object) {
    auto corners = Corners(object);
    if (!corners) return std::nullopt;
    return (corners->first + corners->second) * 0.5f;
}

std::optional<engine::vec2> WidgetSize(engine::Object& object) {
    auto corners = Corners(object);
    if (!corners) return std::nullopt;
    // A mirrored object can swap its corners: (300,200) and (100,260) still give 200 by 60.
    return glm::abs(corners->second - corners->first);
}

std::optional<engine::vec2> ScreenCentre(engine::World& world, engine::Object& object) {
    for (auto& locate : Locators()) {
        if (auto p = locate(world, object)) return p;
    }
    return WidgetCentre(object);
}

}  // namespace playtest
