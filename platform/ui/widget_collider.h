// The area of a widget that touches hit. Only objects with an enabled collider on an active object take touches.
//
// With `autoSize` the area is the rectangle of the widget on the same object, however that changes; switched off,
// it keeps the size it had then (or the one set). Physics never sees these: they are the widgets' own.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace engine {

class WidgetCollider : public Component {
public:
    void Bind(Fields& fields) override;

    vec2 center{0};
    vec2 size{0};
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // The area in the object's own space, x0, y0, x1, y1.
    vec4 localRect();
    bool Contains(vec2 localPoint) {
        vec4 r = localRect();
        return localPoint.x >= r.x && localPoint.x <= r.z && localPoint.y >= r.y && localPoint.y <= r.w;
    }

private:
    bool autoSize_ = true;
};

}  // namespace engine
