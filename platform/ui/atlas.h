// Sprite atlases as the art bake lists them in `sprites/ATLAS.txt`, a line a sprite and density:
//
//     NAME DENSITY PAGE_FILE X Y W H WIDTH HEIGHT LEFT TOP RIGHT BOTTOM
//
// The rectangle is in pixels from the page's top left; size and borders (the parts that keep their size when the
// sprite is stretched) are in virtual units. Names are unique across atlases, so a sprite is named either alone
// ("button_green") or with its atlas ("common/button_green"). Listings are read on first use; a page is loaded
// when one of its sprites is first drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/fields.h"
#include "platform/scene/math.h"

namespace engine {

class Texture;

struct AtlasSprite {
    struct Page {
        int density = 0;   // pixels a unit; 0 when the bake made none at this density
        std::string file;  // below sprites/
        ivec2 position{0};
        ivec2 size{0};
    };
    std::string atlas, name;
    vec2 size{0};    // units
    vec4 border{0};  // left, top, right, bottom, units
    Page pages[2];   // at one and at two pixels a unit

    bool sliced() const { return border != vec4(0); }
    // The page that suits a screen with this many pixels a unit.
    const Page& PageFor(float pixelsPerUnit) const;
};

class Atlases {
public:
    // By unique name or "atlas/name"; null when no atlas has it.
    static const AtlasSprite* Find(std::string_view name);
    // Forgets what was read, so that the next look-up reads the listings again (tests make their own).
    static void Reload();
    // A page's texture, loaded once.
    static std::shared_ptr<Texture> PageTexture(const std::string& file);
};

// A sprite named in data: loading fails for a name that no atlas lists.
struct SpriteRef {
    std::string name;
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

template <>
struct FieldTraits<SpriteRef> : PlainCopy<SpriteRef> {
    static void Load(SpriteRef& v, DataReader& r);
};

}  // namespace engine
