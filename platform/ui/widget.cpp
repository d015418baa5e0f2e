/*
 * Holds a widget's size, pivot, colour and draw region, and derives its rectangles and final alpha
 * from them. Nothing derived is cached: rectangles and alpha are worked out on each call, so a
 * change to a parent's alpha shows at once.
 */
#include "platform/ui/widget.h"

#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget_collider.h"

namespace engine {

ENGINE_COMPONENT(Widget);

vec2 PivotOffset(Pivot pivot) {
    int i = int(pivot);
    // Relies on the enum running in rows of three from the top left: Center is 4, giving (0.5,
    // 0.5), and BottomRight is 8, giving (1, 0).
    return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}

void Widget::Bind(Fields& fields) {
    fields("depth", depth_);
    fields("width", width_);
    fields("height", height_);
    fields("pivot", pivot_);
    fields("color", color_);
    fields("drawRegion", drawRegion_);
}

void Widget::SetWidth(int width) { width_ = std::max(width, 0); }
void Widget::SetHeight(int height) { height_ = std::max(height, 0); }

bool Widget::autoResizeBoxCollider() const {
    auto c = gameObject().GetComponent<WidgetCollider>();
    return c && c->autoSize();
}

void Widget::SetAutoResizeBoxCollider(bool on) {
    if (auto c = gameObject().GetComponent<WidgetCollider>()) c->SetAutoSize(on);
}

vec4 Widget::localRect() const {
    vec2 p = PivotOffset(pivot_);
    // A 100 by 100 widget with its pivot at TopLeft spans (0, -100) to (100, 0).
    float x0 = -p.x * float(width_), y0 = -p.y * float(height_);
    return {x0, y0, x0 + float(width_), y0 + float(height_)};
}

vec4 Widget::drawingRect() const {
    vec4 r = localRect();
    float w = r.z - r.x, h = r.w - r.y;
    return {r.x + w * drawRegion_.x, r.y + h * drawRegion_.y, r.x + w * drawRegion_.z, r.y + h * drawRegion_.w};
}

float ParentRectAlpha(const Object& object) {
    for (Object* o = object.transform().rawParent(); o; o = o->transform().rawParent()) {
        // The widget's finalAlpha comes back here for its own parent, so fades multiply up the
        // chain: 0.5 under 0.5 shows at 0.25. On an object with both, the widget is asked and the
        // panel is not.
        if (auto w = o->GetComponent<Widget>()) return w->finalAlpha();
        if (auto p = o->GetComponent<Panel>()) return p->finalAlpha();
    }
    return 1;
}

float Widget::finalAlpha() const { return color_.a * ParentRectAlpha(gameObject()); }

vec4 Widget::drawColor() const { return {color_.r, color_.g, color_.b, finalAlpha()}; }

Panel* Widget::panel() const { return gameObject().GetComponentInParent<Panel>().ifAlive(); }

bool Widget::isVisible() const { return isActiveAndEnabled() && finalAlpha() > 0.001f; }

}  // namespace engine
