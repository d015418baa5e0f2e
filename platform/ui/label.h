// A label: UTF-8 text in one of the game's fonts, laid out in the widget's rectangle.
//
// The rectangle's width is the width to wrap at. Overflow says what happens to text that does not fit:
//   ShrinkContent  the size drops a unit at a time until it fits (or reaches 1);
//   ClampContent   lines that do not fit the height are dropped;
//   ResizeFreely   no wrapping; the rectangle takes the text's size;
//   ResizeHeight   wrapping at the width; the rectangle takes the text's height.
// The text block sits in the rectangle by the pivot (top pivots put it at the top, and so on); lines align by
// `alignment`, or by the pivot when that is Automatic. Outline draws the text eight times around itself in the
// effect colour, Shadow once below and to the right, both under the text. Inline codes: see text_layout.h.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/font.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/widget.h"

namespace engine {

enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
enum class TextAlignment { Automatic, Left, Center, Right };
enum class TextEffect { None, Shadow, Outline };

class Label : public Widget {
public:
    void Bind(Fields& fields) override;
    void Awake() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    void SetWidth(int width) override;
    void SetHeight(int height) override;

    Overflow overflow = Overflow::ShrinkContent;
    TextAlignment alignment = TextAlignment::Automatic;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 1};
    vec2 effectDistance{1, 1};
    float spacingX = 0;
    float spacingY = 0;
    int maxLineCount = 0;  // 0: no limit
    bool supportEncoding = true;

    // Lays the text out now if anything changed, which also sizes a resizing label.
    const TextLayout& layout();
    // The size the text takes, and the font size it ends up at after shrinking.
    vec2 printedSize() { return layout().size; }
    float finalFontSize() {
        layout();
        return finalSize_;
    }

    void Fill(UIGeometry& geometry, const FillContext& context) override;
    std::shared_ptr<Texture> mainTexture() const override;

private:
    TextLayout LayOutAt(float size) const;
    vec2 LineOrigin(int line) const;
    void AddGlyphs(UIGeometry& g, const FillContext& context, vec2 offset, const vec4* effect);

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 20;
    TextLayout layout_;
    float finalSize_ = 20;
    bool dirty_ = true;
    std::string key_;  // what the layout was made from
};

}  // namespace engine
