/*
 * Gives the rectangle that touches are tested against, taken from the widget on the same object
 * while autoSize is on.
 */
#include "platform/ui/widget_collider.h"

#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/widget.h"

namespace engine {

ENGINE_COMPONENT(WidgetCollider);

void WidgetCollider::Bind(Fields& fields) {
    fields("center", center);
    fields("size", size);
    fields("autoSize", autoSize_);
}

void WidgetCollider::SetAutoSize(bool on) {
    localRect();  // takes the widget's size before letting go of it
    autoSize_ = on;
}

vec4 WidgetCollider::localRect() {
    if (autoSize_) {
        if (auto w = gameObject().GetComponent<Widget>()) {
            // Written into the public fields on each call, so values set by hand last only while
            // autoSize is off. Without a widget the stored ones stand.
            vec4 r = w->localRect();
            center = {(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f};
            size = {r.z - r.x, r.w - r.y};
        }
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

}  // namespace engine
