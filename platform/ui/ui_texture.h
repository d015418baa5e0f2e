// A texture on the widget's rectangle: a picture named in data ("textures/ct_scan.png"), or one that the game makes
// and changes while it runs (the signature pad). `uvRect` picks the part shown: x, y, width, height as parts of the
// picture, from its top left.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/fields.h"
#include "platform/ui/widget.h"

namespace engine {

// A picture named in data by its path; loading fails for a path that no root has.
struct TextureRef {
    std::string path;
    std::shared_ptr<Texture> texture;
};

template <>
struct FieldTraits<TextureRef> : PlainCopy<TextureRef> {
    static void Load(TextureRef& v, DataReader& r);
};

class UITexture : public Widget {
public:
    void Bind(Fields& fields) override;

    const std::shared_ptr<Texture>& texture() const { return texture_.texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    vec4 uvRect{0, 0, 1, 1};
    // Takes the picture's size in pixels as its size in units.
    void MakePixelPerfect();

    void Fill(UIGeometry& geometry, const FillContext& context) override;
    std::shared_ptr<Texture> mainTexture() const override { return texture_.texture; }

private:
    TextureRef texture_;
};

}  // namespace engine
