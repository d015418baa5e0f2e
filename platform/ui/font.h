// The game's four fonts: "title" (titles and buttons), "body", "bold" and "number", from `fonts/NAME.ttf`.
//
// Layout measures in virtual units from the font's own design units, without hinting, so that where text wraps
// does not depend on the screen; glyphs are rasterised by FreeType at the pixel size they show at, so text is
// sharp on every screen. "[b]" in text uses the bold font for body text and a thickened outline for the others.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/fields.h"

namespace engine {

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // "body" or "fonts/body.ttf", loaded once; a checked error for a font that no root has.
    static std::shared_ptr<Font> Load(std::string_view name);
    // Whether a font of that name exists.
    static bool Exists(std::string_view name);

    const std::string& name() const { return name_; }
    // The part of a line's height above the baseline: a line of size s has its baseline s × ascent below its top.
    float ascent() const { return ascent_; }
    float Advance(uint32_t codepoint, float size) const;
    float Kerning(uint32_t left, uint32_t right, float size) const;
    // The face that "[b]" switches to, and whether it must be thickened.
    const Font& bold() const;
    bool emboldenForBold() const;

    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;       // pixels from the pen to the bitmap's left and up to its top
        std::vector<uint8_t> alpha;  // rows from the top
    };
    Bitmap Render(uint32_t codepoint, int pixelSize, bool embolden) const;

private:
    Font(std::string name, std::string bytes);

    std::string name_;
    std::string bytes_;  // FreeType reads the face from here for as long as it lives
    void* face_ = nullptr;
    float ascent_ = 0.8f;
    int unitsPerEm_ = 1000;
};

// A font named in data: "title", "body", "bold", "number" or a path under fonts/.
template <>
struct FieldTraits<std::shared_ptr<Font>> : PlainCopy<std::shared_ptr<Font>> {
    static void Load(std::shared_ptr<Font>& v, DataReader& r);
};

// Decodes one UTF-8 character at `i` and moves past it; a broken sequence gives U+FFFD.
uint32_t NextCodepoint(std::string_view text, size_t& i);

}  // namespace engine
