/*
 * Shows a texture on a widget's drawing rectangle, either loaded by path from data or handed over
 * by code. Without a texture it adds no geometry.
 */
#include "platform/ui/ui_texture.h"

#include "platform/render/texture.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

namespace engine {

ENGINE_COMPONENT(UITexture);

void FieldTraits<TextureRef>::Load(TextureRef& v, DataReader& r) {
    // Cleared first, so a null in the data leaves neither path nor texture.
    v = {};
    if (r.IsNull()) return;
    v.path = r.String();
    if (Resources::Find(v.path).empty()) r.Fail("a picture that exists, not \"" + v.path + "\"");
    v.texture = Texture::Load(v.path);
}

void UITexture::Bind(Fields& fields) {
    Widget::Bind(fields);
    fields("texture", texture_);
    fields("uvRect", uvRect);
}

void UITexture::SetTexture(std::shared_ptr<Texture> texture) { texture_ = {"", std::move(texture)}; }

void UITexture::MakePixelPerfect() {
    if (texture_.texture) SetDimensions(texture_.texture->width(), texture_.texture->height());
}

void UITexture::Fill(UIGeometry& g, const FillContext&) {
    if (!texture_.texture) return;
    // Turns origin and size into corners: a uvRect of (0.25, 0, 0.5, 1) samples from 0.25 to 0.75
    // across.
    FillSimple(g, drawingRect(), {uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w}, drawColor());
}

}  // namespace engine
