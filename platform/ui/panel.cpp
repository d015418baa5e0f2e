/*
 * Works out a panel's effective alpha, clip region and parent from its fields and the hierarchy on
 * each call. Nothing is cached, so a changed field or a moved clipOffset shows in the next result.
 */
#include "platform/ui/panel.h"

#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/widget.h"

namespace engine {

ENGINE_COMPONENT(Panel);

void Panel::Bind(Fields& fields) {
    fields("depth", depth_);
    fields("alpha", alpha_);
    fields("clipping", clipping);
    fields("baseClipRegion", baseClipRegion);
    fields("clipOffset", clipOffset);
    fields("clipSoftness", clipSoftness);
}

float Panel::finalAlpha() const { return alpha_ * ParentRectAlpha(gameObject()); }

vec4 Panel::finalClipRegion() const {
    return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
}

vec4 Panel::clipRect() const {
    vec4 r = finalClipRegion();
    // From centre and size to corners: the default region (0, 0, 300, 200) becomes (-150, -100,
    // 150, 100).
    return {r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.x + r.z * 0.5f, r.y + r.w * 0.5f};
}

Panel* Panel::parentPanel() const {
    // The search includes the object it starts from, so it begins at the parent; otherwise this
    // panel would find itself.
    Object* parent = gameObject().transform().rawParent();
    return parent ? parent->GetComponentInParent<Panel>().ifAlive() : nullptr;
}

}  // namespace engine
