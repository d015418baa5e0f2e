/*
 * Turns text into quads in two stages. layout() places the glyphs in the widget's units and keeps
 * the result under a key made of its inputs; Fill then fetches each glyph from the shared atlas at
 * its size in screen pixels and adds a quad for it. The setters lay out at once, so a resizing
 * label's width_ and height_ are current when they return. Public fields are written directly, and
 * a change to one is noticed at the next layout() call.
 */
#include "platform/ui/label.h"

#include <fmt/format.h>

#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/ui/glyph_atlas.h"

namespace engine {

ENGINE_COMPONENT(Label);

void Label::Bind(Fields& fields) {
    Widget::Bind(fields);
    fields("text", text_);
    fields("font", font_);
    fields("fontSize", fontSize_);
    fields("overflow", overflow);
    fields("alignment", alignment);
    fields("effect", effect);
    fields("effectColor", effectColor);
    fields("effectDistance", effectDistance);
    fields("spacingX", spacingX);
    fields("spacingY", spacingY);
    fields("maxLineCount", maxLineCount);
    fields("supportEncoding", supportEncoding);
}

void Label::Awake() {
    if (!font_ && Font::Exists("body")) font_ = Font::Load("body");
    layout();
}

void Label::SetText(std::string text) {
    text_ = std::move(text);
    layout();
}

void Label::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    layout();
}

void Label::SetFontSize(int size) {
    fontSize_ = std::max(size, 1);
    layout();
}

void Label::SetWidth(int width) {
    Widget::SetWidth(width);
    layout();
}

void Label::SetHeight(int height) {
    Widget::SetHeight(height);
    layout();
}

TextLayout Label::LayOutAt(float size) const {
    TextStyle s{font_.get(), size, spacingX, spacingY, 0, maxLineCount, supportEncoding};
    if (overflow != Overflow::ResizeFreely) s.maxWidth = float(width_);
    if (overflow == Overflow::ClampContent) {
        // A line is counted as size tall with spacingY between lines, so one spacing is added
        // before dividing: height 45, size 20 and spacing 5 give 50.01 / 25, two lines. The 0.01
        // keeps an exact fit from rounding down to one line fewer.
        int fit = int((float(height_) + spacingY + 0.01f) / (size + spacingY));
        s.maxLines = maxLineCount > 0 ? std::min(maxLineCount, std::max(fit, 0)) : std::max(fit, 0);
        // Returns early because a maxLines of 0 would be read as no limit, and a label too low for
        // one line would show all its text.
        if (s.maxLines == 0) return {};
    }
    return LayOutText(text_, s);
}

const TextLayout& Label::layout() {
    // The key holds the width and height only in the modes that read them. ResizeFreely and
    // ResizeHeight write those sizes themselves, and keying on them would make each layout
    // invalidate itself.
    std::string key =
        fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", text_, fmt::ptr(font_.get()), fontSize_, int(overflow), spacingX,
                    spacingY, maxLineCount, supportEncoding, overflow == Overflow::ResizeFreely ? 0 : width_,
                    overflow == Overflow::ShrinkContent || overflow == Overflow::ClampContent ? height_ : 0);
    if (key == key_) return layout_;
    key_ = std::move(key);
    finalSize_ = float(fontSize_);
    layout_ = LayOutAt(finalSize_);
    if (overflow == Overflow::ShrinkContent) {
        // Lays the whole text out again for each unit dropped, so long text in a small rectangle
        // costs many passes. At size 1 the loop ends even if the text still does not fit.
        while (finalSize_ > 1 && (layout_.size.y > float(height_) + 0.01f || layout_.size.x > float(width_) + 0.01f)) {
            layout_ = LayOutAt(--finalSize_);
        }
    } else if (overflow == Overflow::ResizeFreely) {
        width_ = int(std::ceil(layout_.size.x));
        height_ = int(std::ceil(layout_.size.y));
    } else if (overflow == Overflow::ResizeHeight) {
        height_ = int(std::ceil(layout_.size.y));
    }
    return layout_;
}

// The left end of a line's baseline frame: the block placed in the rectangle by the pivot, the line by alignment.
vec2 Label::LineOrigin(int line) const {
    vec4 r = localRect();
    vec2 p = PivotOffset(pivot_);
    // A pivot offset of 1 puts the block's top at the rectangle's top, 0 puts its bottom at the
    // bottom. For a rectangle from 0 to 100, text 40 high and an offset of 0.5, the top is 100 -
    // 60 * 0.5 = 70.
    float blockTop = r.w - (r.w - r.y - layout_.size.y) * (1 - p.y);
    float align = alignment == TextAlignment::Left     ? 0
                  : alignment == TextAlignment::Center ? 0.5f
                  : alignment == TextAlignment::Right  ? 1
                                                       : p.x;
    float free = float(width_) - layout_.lineWidths[size_t(line)];
    return {r.x + free * align, blockTop};
}

void Label::AddGlyphs(UIGeometry& g, const FillContext& context, vec2 offset, const vec4* effect) {
    float ppu = context.pixelsPerUnit;
    vec2 o = context.pixelOrigin;
    // Rasterises at the size after shrinking, in real pixels: 20 units at 1.5 pixels a unit ask
    // the atlas for 30.
    int pixels = int(std::lround(finalSize_ * ppu));
    if (pixels < 1) return;
    vec4 base = drawColor();
    GlyphAtlas& atlas = GlyphAtlas::Get();
    for (const LaidGlyph& lg : layout_.glyphs) {
        if (lg.codepoint == ' ') continue;
        const GlyphAtlas::Glyph& glyph = atlas.Find(*lg.font, lg.codepoint, pixels, lg.embolden);
        if (glyph.size.x == 0) continue;
        vec2 pen = LineOrigin(lg.line) + lg.pen + offset;
        // The pen on a whole screen pixel, so that glyphs made for the pixel grid land on it.
        vec2 px = glm::round(o + pen * ppu) - o + vec2(glyph.offset);
        // Back from pixels to units. px is the bitmap's top left with y up, so the height is
        // subtracted to reach the bottom edge.
        vec2 min(px.x / ppu, (px.y - float(glyph.size.y)) / ppu), max((px.x + float(glyph.size.x)) / ppu, px.y / ppu);
        // An effect pass ignores inline colours. A tinted glyph keeps its own colour but takes the
        // label's alpha too, so it fades with the rest.
        vec4 color = effect ? *effect : lg.tinted ? vec4(vec3(lg.color), lg.color.a * base.a) : base;
        g.AddQuad(min, max, vec2(glyph.uv.x, glyph.uv.y), vec2(glyph.uv.z, glyph.uv.w), color);
    }
}

void Label::Fill(UIGeometry& g, const FillContext& context) {
    if (!font_) return;
    layout();
    vec4 fx(effectColor.r, effectColor.g, effectColor.b, effectColor.a * finalAlpha());
    vec2 d = effectDistance;
    // y points up here, so it is negated for a positive distance to drop the shadow downwards.
    if (effect == TextEffect::Shadow) AddGlyphs(g, context, {d.x, -d.y}, &fx);
    if (effect == TextEffect::Outline) {
        for (vec2 o :
             {vec2(-1, -1), vec2(0, -1), vec2(1, -1), vec2(-1, 0), vec2(1, 0), vec2(-1, 1), vec2(0, 1), vec2(1, 1)}) {
            AddGlyphs(g, context, o * d, &fx);
        }
    }
    AddGlyphs(g, context, {0, 0}, nullptr);
}

std::shared_ptr<Texture> Label::mainTexture() const { return GlyphAtlas::Get().texture(); }

}  // namespace engine
