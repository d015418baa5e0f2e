/*
 * Loads font files through FreeType, measures text in design units and renders single glyphs to
 * alpha bitmaps. `Load` keeps one `Font` per path in a cache that shares ownership, so a font
 * stays loaded once used. Measuring and rendering work on the same face, but only `Render` depends
 * on the pixel size set there.
 */
#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H

#include <map>

#include "platform/scene/handle.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

FT_Library freetype() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) throw CheckedError("FreeType could not start");
        return l;
    }();
    return lib;
}

FT_Face FaceOf(void* face) { return static_cast<FT_Face>(face); }

// "body" becomes "fonts/body.ttf", while a name with a slash keeps its own folder; both spellings
// thus reach one cache entry.
std::string PathOf(std::string_view name) {
    std::string path(name);
    if (path.find('/') == std::string::npos) path = "fonts/" + path;
    if (!path.ends_with(".ttf")) path += ".ttf";
    return path;
}

std::map<std::string, std::shared_ptr<Font>>& cache() {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    return fonts;
}

}  // namespace

Font::Font(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(freetype(), reinterpret_cast<const FT_Byte*>(bytes_.data()), FT_Long(bytes_.size()), 0,
                           &face)) {
        throw CheckedError("the font " + name_ + " cannot be read");
    }
    face_ = face;
    unitsPerEm_ = face->units_per_EM ? face->units_per_EM : 1000;
    float asc = float(face->ascender), desc = float(face->descender);
    // The descender is negative below the baseline: 800 and -200 give 800 / 1000 = 0.8.
    if (asc - desc > 0) ascent_ = asc / (asc - desc);
}

Font::~Font() { FT_Done_Face(FaceOf(face_)); }

std::shared_ptr<Font> Font::Load(std::string_view name) {
    std::string path = PathOf(name);
    auto& slot = cache()[path];
    if (!slot) slot = std::shared_ptr<Font>(new Font(path, Resources::ReadText(path)));
    return slot;
}

bool Font::Exists(std::string_view name) { return !Resources::Find(PathOf(name)).empty(); }

float Font::Advance(uint32_t codepoint, float size) const {
    FT_Face face = FaceOf(face_);
    FT_Fixed advance = 0;
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    // From design units to `size`: an advance of 500 at 1000 units an em and size 20 is 10.
    return float(advance) * size / float(unitsPerEm_);
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
    FT_Face face = FaceOf(face_);
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector k{0, 0};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &k);
    return float(k.x) * size / float(unitsPerEm_);
}

const Font& Font::bold() const {
    // Only the body font switches to a separate face, if there is one; the others return
    // themselves, which is how `emboldenForBold` knows to thicken.
    if (name_ == "fonts/body.ttf" && Exists("bold")) return *Load("bold");
    return *this;
}

bool Font::emboldenForBold() const { return &bold() == this; }

Font::Bitmap Font::Render(uint32_t codepoint, int pixelSize, bool embolden) const {
    FT_Face face = FaceOf(face_);
    Bitmap b;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::max(pixelSize, 1)));
    // On failure the bitmap stays 0 by 0, which `GlyphAtlas` stores without writing pixels.
    if (FT_Load_Char(face, codepoint, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return b;
    FT_GlyphSlot slot = face->glyph;
    if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Outline units are 1/64 pixel: up to size 24 the strength is one pixel, at 48 it is 48 *
        // 64 / 24 = 128, two pixels.
        FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(64, pixelSize * 64 / 24));
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) return b;
    const FT_Bitmap& bm = slot->bitmap;
    b.width = int(bm.width);
    b.height = int(bm.rows);
    b.left = slot->bitmap_left;
    b.top = slot->bitmap_top;
    b.alpha.resize(size_t(b.width) * size_t(b.height));
    for (int y = 0; y < b.height; y++) {
        const uint8_t* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
        std::copy(row, row + b.width, b.alpha.begin() + ptrdiff_t(y) * b.width);
    }
    return b;
}

void FieldTraits<std::shared_ptr<Font>>::Load(std::shared_ptr<Font>& v, DataReader& r) {
    if (r.IsNull()) return v.reset();
    std::string name = r.String();
    if (!Font::Exists(name)) r.Fail("a font (title, body, bold or number), not \"" + name + "\"");
    v = Font::Load(name);
}

uint32_t NextCodepoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return k < s.size() ? uint8_t(s[k]) : uint8_t(0); };
    uint8_t c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
        i++;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte: E2 82 AC has `extra` 2, so mask 0x0F, and yields
    // 0x20AC.
    uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int k = 1; k <= extra; k++) {
        uint8_t n = byte(i + size_t(k));
        if ((n >> 6) != 2) {
            // Stops at the offending byte, which is decoded next as a start of its own. A sequence
            // cut off by the end of the text lands here too, as `byte` gives 0 there.
            i += size_t(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

}  // namespace engine
