#include "playtest/locate.h"

#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_collider.h"

namespace playtest {
namespace {
std::vector<Locator>& Locators() {
    static std::vector<Locator> locators;
    return locators;
}
}  // namespace

void AddLocator(Locator locator) { Locators().push_back(std::move(locator)); }

std::optional<engine::vec2> WidgetCentre(engine::Object& object) {
    engine::UIRoot* root = engine::UIRoot::Of(object);
    if (!root) return std::nullopt;
    engine::vec4 rect;
    if (auto collider = object.GetComponent<engine::WidgetCollider>()) {
        rect = collider->localRect();
    } else if (auto widget = object.GetComponent<engine::Widget>()) {
        rect = widget->localRect();
    } else {
        return std::nullopt;
    }
    engine::vec2 middle{(rect.x + rect.z) / 2, (rect.y + rect.w) / 2};
    engine::vec2 units(root->FromObject(object) * engine::vec4(middle, 0, 1));
    return root->VirtualToScreen(units);
}

std::optional<engine::vec2> ScreenCentre(engine::World& world, engine::Object& object) {
    for (auto& locate : Locators()) {
        if (auto p = locate(world, object)) return p;
    }
    return WidgetCentre(object);
}

}  // namespace playtest
