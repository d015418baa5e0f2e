// Lays out label text: inline codes, wrapping at a width, lines and their widths, in virtual units.
//
// Codes, when encoding is on: "[rrggbb]" (or "[rrggbbaa]") colours what follows, "[-]" returns to the colour
// before, "[b]" and "[/b]" start and end bold. Anything else in brackets is text. Lines break at "\n", and at the
// last space before the width runs out that follows a word; a word that does not fit after only spaces (an
// indent), or is wider than a whole line, breaks where it must. A line of size s is
// s + spacingY high; the block is lines × that − spacingY.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace engine {

class Font;

struct TextStyle {
    const Font* font = nullptr;
    float size = 20;
    float spacingX = 0;
    float spacingY = 0;
    float maxWidth = 0;  // 0: no wrapping
    int maxLines = 0;    // 0: as many as it takes
    bool encoding = true;
};

struct LaidGlyph {
    uint32_t codepoint = 0;
    const Font* font = nullptr;
    bool embolden = false;
    vec2 pen{0};  // x from the line's left, y of the baseline from the block's top (negative)
    int line = 0;
    bool tinted = false;  // coloured by a code rather than by the label
    vec4 color{1};
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<float> lineWidths;
    std::vector<std::string> lines;  // the text of each line without codes, for tests and measurements
    vec2 size{0};                    // the widest line, and the block's height
    bool fits = true;                // nothing was dropped for want of lines
};

TextLayout LayOutText(std::string_view text, const TextStyle& style);

// The text without its codes.
std::string StripCodes(std::string_view text);

}  // namespace engine
