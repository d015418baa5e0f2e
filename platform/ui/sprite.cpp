/*
 * Turns a sprite name and a type into textured geometry. Fill looks up the atlas entry, picks the
 * page for the current pixel density, converts the picture's pixel rectangle to texture
 * coordinates and passes both rectangles to a free function that only appends geometry. Screen
 * rectangles hold left, bottom, right, top with y up, while texture rectangles hold left, top,
 * right, bottom with v down, so the code pairs rect.w with uv.y. The density of the last Fill is
 * kept because mainTexture gets no context and has to choose the same page.
 */
#include "platform/ui/sprite.h"

#include "platform/render/texture.h"
#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace engine {

ENGINE_COMPONENT(Sprite);

void Sprite::Bind(Fields& fields) {
    Widget::Bind(fields);
    fields("spriteName", sprite_);
    fields("type", type);
    fields("fillDirection", fillDirection);
    fields("fillAmount", fillAmount_);
    fields("invert", invert);
}

void Sprite::SetSpriteName(std::string_view name) {
    // An empty name clears the sprite without a warning. An unknown one is still stored, and since
    // each use looks the name up again, it draws as soon as Find knows it.
    if (!name.empty() && !Atlases::Find(name))
        Log::Warning("{}: no atlas has the sprite {}", gameObject().path(), name);
    sprite_.name = std::string(name);
}

const AtlasSprite* Sprite::GetAtlasSprite() const {
    return sprite_.name.empty() ? nullptr : Atlases::Find(sprite_.name);
}

void Sprite::MakePixelPerfect() {
    // Sizes round to the nearest whole unit, halves away from zero: 40.5 becomes 41. Without an
    // atlas entry the dimensions stay as they are.
    if (const AtlasSprite* s = GetAtlasSprite())
        SetDimensions(int(std::lround(s->size.x)), int(std::lround(s->size.y)));
}

std::shared_ptr<Texture> Sprite::mainTexture() const {
    const AtlasSprite* s = GetAtlasSprite();
    if (!s) return nullptr;
    const AtlasSprite::Page& page = s->PageFor(lastPixelsPerUnit_);
    // A page of density 0 counts as no page, and Fill then adds nothing.
    return page.density ? Atlases::PageTexture(page.file) : nullptr;
}

void Sprite::Fill(UIGeometry& g, const FillContext& context) {
    // Must come before mainTexture() below, which reads it; otherwise the texture could come from
    // the old page and the coordinates from the new one.
    lastPixelsPerUnit_ = context.pixelsPerUnit;
    const AtlasSprite* s = GetAtlasSprite();
    std::shared_ptr<Texture> texture = mainTexture();
    if (!s || !texture) return;
    const AtlasSprite::Page& page = s->PageFor(context.pixelsPerUnit);
    vec2 texel(1.0f / float(texture->width()), 1.0f / float(texture->height()));
    // A picture at (64, 32) of 128 by 64 pixels on a 512 by 256 page gives u 0.125 to 0.375 and v
    // 0.125 to 0.375.
    vec4 uv(vec2(page.position) * texel, vec2(page.position + page.size) * texel);
    vec4 color = drawColor();
    vec4 rect = drawingRect();
    switch (type) {
        case SpriteType::Simple: FillSimple(g, rect, uv, color); break;
        // Passes the sprite's size in units, not the page's pixels, because the borders are in
        // units too.
        case SpriteType::Sliced: FillSliced(g, rect, uv, s->border, s->size, color); break;
        case SpriteType::Filled: FillFilled(g, rect, uv, fillDirection, fillAmount_, invert, color); break;
    }
}

void FillSimple(UIGeometry& g, vec4 rect, vec4 uv, vec4 color) {
    g.AddQuad(vec2(rect.x, rect.y), vec2(rect.z, rect.w), vec2(uv.x, uv.y), vec2(uv.z, uv.w), color);
}

void FillSliced(UIGeometry& g, vec4 rect, vec4 uv, vec4 border, vec2 spriteSize, vec4 color) {
    float w = rect.z - rect.x, h = rect.w - rect.y;
    // Borders that do not fit shrink together, in proportion.
    float kx = border.x + border.z > w ? w / (border.x + border.z) : 1;
    float ky = border.y + border.w > h ? h / (border.y + border.w) : 1;
    // Borders of 30 and 10 on a width of 20 give kx 0.5, so they shrink to 15 and 5 and meet,
    // leaving the middle column no width.
    float xs[4] = {rect.x, rect.x + border.x * kx, rect.z - border.z * kx, rect.z};
    float ys[4] = {rect.w, rect.w - border.y * ky, rect.y + border.w * ky, rect.y};  // top down, as v runs
    vec2 uvPerUnit((uv.z - uv.x) / spriteSize.x, (uv.w - uv.y) / spriteSize.y);
    // The borders are not scaled by kx here: a shrunken border still shows its whole part of the
    // picture, only squeezed.
    float us[4] = {uv.x, uv.x + border.x * uvPerUnit.x, uv.z - border.z * uvPerUnit.x, uv.z};
    float vs[4] = {uv.y, uv.y + border.y * uvPerUnit.y, uv.w - border.w * uvPerUnit.y, uv.w};
    for (int row = 0; row < 3; row++) {
        for (int col = 0; col < 3; col++) {
            // A border of 0 makes two neighbouring edges equal, so a sprite with no borders adds
            // just the middle quad.
            if (xs[col] == xs[col + 1] || ys[row] == ys[row + 1]) continue;
            g.AddQuad(vec2(xs[col], ys[row + 1]), vec2(xs[col + 1], ys[row]), vec2(us[col], vs[row]),
                      vec2(us[col + 1], vs[row + 1]), color);
        }
    }
}

namespace {

// The texture coordinate of a point of the rectangle.
vec2 UvAt(vec2 p, vec4 rect, vec4 uv) {
    // ty is measured down from the top edge, as v runs: a point on the top edge gets uv.y, one on
    // the bottom edge uv.w.
    float tx = (p.x - rect.x) / (rect.z - rect.x), ty = (rect.w - p.y) / (rect.w - rect.y);
    return {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty};
}

// Where a ray from the centre at `angle` (radians from the top; clockwise for `side` 1) leaves the rectangle.
vec2 EdgeAt(vec2 centre, vec2 half, float angle, float side) {
    vec2 dir(side * std::sin(angle), std::cos(angle));
    // A ray that runs along one axis never meets the sides across the other, so that distance
    // becomes huge and min picks the other one. With half (50, 20) and a quarter turn, tx is 50
    // and wins.
    float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
    float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
    return centre + dir * std::min(tx, ty);
}

void FillRadial(UIGeometry& g, vec4 rect, vec4 uv, float amount, bool invert, vec4 color) {
    vec2 centre((rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f);
    vec2 half((rect.z - rect.x) * 0.5f, (rect.w - rect.y) * 0.5f);
    // `corner` is the angle from the top to the first corner, a quarter of pi for a square; the
    // other three follow from it by symmetry.
    float side = invert ? -1.0f : 1.0f, end = amount * 2 * kPi, corner = std::atan2(half.x, half.y);
    std::vector<vec2> rim{EdgeAt(centre, half, 0, side)};
    // Corners come in sweep order, and only those before the end join the rim. Half of a square
    // sweeps to pi: two corners pass, and with the top and bottom middles they make three
    // triangles.
    for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner}) {
        if (a < end)
            rim.push_back(centre + vec2(side * (a < kPi ? half.x : -half.x),
                                        a < kPi * 0.5f || a > kPi * 1.5f ? half.y : -half.y));
    }
    // At a full amount this point is the top middle again, which closes the fan.
    rim.push_back(EdgeAt(centre, half, end, side));
    UIVertex c{centre, UvAt(centre, rect, uv), color};
    for (size_t i = 0; i + 1 < rim.size(); i++) {
        g.AddTriangle(c, {rim[i], UvAt(rim[i], rect, uv), color}, {rim[i + 1], UvAt(rim[i + 1], rect, uv), color});
    }
}

}  // namespace

void FillFilled(UIGeometry& g, vec4 rect, vec4 uv, FillDirection direction, float amount, bool invert, vec4 color) {
    if (amount <= 0) return;
    if (direction == FillDirection::Radial360) return FillRadial(g, rect, uv, amount, invert, color);
    vec4 cut = rect;
    if (direction == FillDirection::Horizontal) {
        // For a width of 200 and an amount of 0.25, the strip is 50 wide: the left 50, or the
        // right 50 when inverted.
        float w = (rect.z - rect.x) * amount;
        if (invert)
            cut.x = rect.z - w;
        else
            cut.z = rect.x + w;
    } else {
        float h = (rect.w - rect.y) * amount;
        if (invert)
            cut.y = rect.w - h;
        else
            cut.w = rect.y + h;
    }
    // Coordinates are taken against the uncut rectangle, so the fill reveals the picture instead
    // of squeezing it. The top left of the cut comes first, as AddQuad gets it elsewhere.
    vec2 uvMin = UvAt(vec2(cut.x, cut.w), rect, uv), uvMax = UvAt(vec2(cut.z, cut.y), rect, uv);
    g.AddQuad(vec2(cut.x, cut.y), vec2(cut.z, cut.w), uvMin, uvMax, color);
}

}  // namespace engine
