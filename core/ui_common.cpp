/*
 * Fits widgets to the device's screen and switches them on or off. The sizing methods first
 * refresh the rates from the screen, then apply them to one object or its whole subtree.
 */
#include "core/ui_common.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_texture.h"

namespace {

// The object, then, when asked, everything below it depth first, the parent before its children.
template <class F>
void Visit(engine::Object& obj, bool recursive, F&& f) {
    f(obj);
    if (!recursive) return;
    for (int i = 0; i < obj.transform().childCount(); i++) Visit(*obj.transform().GetChild(i), true, f);
}

}  // namespace

void UICommon::TakeRates(const engine::Object& obj) {
    const auto& device = obj.world().device();
    float width = float(device.screenWidth), height = float(device.screenHeight);
    widthRate = width / DesignWidth;
    heightRate = height / DesignHeight;
    // On a 600 x 800 screen height / width is 1.3333, so the rate is about 1.25 and a sprite 100
    // wide becomes 125.
    heightWidthRate = DesignHeightOverWidth / (height / width);
}

void UICommon::WidthAdapting(engine::Object& obj, bool IsRecrusive) {
    TakeRates(obj);
    Visit(obj, IsRecrusive, [this](engine::Object& o) {
        engine::Widget* widget = o.GetComponent<engine::Sprite>().ifAlive();
        if (!widget) widget = o.GetComponent<engine::UITexture>().ifAlive();
        // This scales the current width, so calls add up: at a rate of 1.25, 100 becomes 125 and
        // then 156, with fractions cut.
        if (widget) widget->SetWidth(int(float(widget->width()) * heightWidthRate));
    });
}

void UICommon::SizeAdapting(engine::Object& obj, bool IsRecursive) {
    TakeRates(obj);
    Visit(obj, IsRecursive, [this](engine::Object& o) {
        auto sprite = o.GetComponent<engine::Sprite>();
        const engine::AtlasSprite* picture = sprite ? sprite->GetAtlasSprite() : nullptr;
        // The size starts from the atlas picture and not from the widget, so a repeated call on
        // the same screen gives the same result.
        if (picture) sprite->SetDimensions(int(widthRate * picture->size.x), int(heightRate * picture->size.y));
    });
}

void UICommon::SetShown(engine::Object& obj, bool recursive, bool shown) {
    if (!recursive) {
        obj.GetComponent<engine::Widget>()->SetEnabled(shown);
        return;
    }
    Visit(obj, true, [shown](engine::Object& o) {
        // Objects without a widget are passed over here, but their children are still visited.
        if (auto widget = o.GetComponent<engine::Widget>()) widget->SetEnabled(shown);
    });
}
