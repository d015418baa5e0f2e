// A sprite: a picture from an atlas on the widget's rectangle.
//
//   Simple  the picture stretched over the rectangle;
//   Sliced  its borders keep their size and the middle stretches (borders shrink alike when the rectangle is
//           smaller than both together);
//   Filled  only `fillAmount` of it shows: from the left (or right, inverted), from the bottom (or top), or as a
//           sweep that starts at the top and runs clockwise (anticlockwise, inverted).
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/atlas.h"
#include "platform/ui/widget.h"

namespace engine {

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical, Radial360 };

class Sprite : public Widget {
public:
    void Bind(Fields& fields) override;

    const std::string& spriteName() const { return sprite_.name; }
    // An unknown name is reported and then draws nothing.
    void SetSpriteName(std::string_view name);
    // The atlas entry, or null.
    const AtlasSprite* GetAtlasSprite() const;
    // Takes the atlas sprite's own size.
    void MakePixelPerfect();

    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool invert = false;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    void Fill(UIGeometry& geometry, const FillContext& context) override;
    std::shared_ptr<Texture> mainTexture() const override;

private:
    SpriteRef sprite_;
    float fillAmount_ = 1;
    float lastPixelsPerUnit_ = 1;  // the page last drawn from
};

// The geometry of a sprite, apart from the component so that it can be checked alone. `uv` is the picture's
// rectangle on its page (u0, v0 top left; u1, v1 bottom right); `border` is in units: left, top, right, bottom.
void FillSimple(UIGeometry& g, vec4 rect, vec4 uv, vec4 color);
void FillSliced(UIGeometry& g, vec4 rect, vec4 uv, vec4 border, vec2 spriteSize, vec4 color);
void FillFilled(UIGeometry& g, vec4 rect, vec4 uv, FillDirection direction, float amount, bool invert, vec4 color);

}  // namespace engine
