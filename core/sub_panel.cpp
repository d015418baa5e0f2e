/*
 * At start, gives a scroll view one world scale on all axes, taken from the axis it moves along,
 * then adapts the clipping and the children to the changed scale.
 */
#include "core/sub_panel.h"

#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"

ENGINE_COMPONENT(SubPanel);
ENGINE_COMPONENT(SubPanelPosition);

void SubPanelPosition::Start() {
    auto view = gameObject().GetComponent<engine::ScrollView>();
    if (!view) return;
    engine::vec3 world = transform().lossyScale();
    float s = 0;
    if (view->movement == engine::ScrollMovement::Horizontal) {
        s = world.x;
    } else if (view->movement == engine::ScrollMovement::Vertical) {
        s = world.y;
    } else {
        engine::Log::Error("{}: a scroll view that moves both ways is not supported", gameObject().path());
        return;
    }
    // If the panel's own scale is 1 and its world scale is (1.25, 1, 1), a horizontal view gets
    // (1, 1.25, 1.25), which brings each axis to 1.25.
    engine::vec3 local = engine::vec3(s) / world;
    transform().SetLocalScale(local);
    if (auto panel = gameObject().GetComponent<engine::Panel>()) {
        engine::vec4& region = panel->baseClipRegion;
        region = {region.x / local.x, region.y / local.y, region.z / local.x, region.w / local.y};
        panel->clipOffset /= engine::vec2(local);
    }
    // The inverse cancels the panel's new scale for direct children, and it replaces the local
    // scale a child had before.
    for (int i = 0; i < transform().childCount(); i++) {
        transform().GetChild(i)->transform().SetLocalScale(engine::vec3(1) / local);
    }
}
