/*
 * Lays out a string in one pass. LayOutText lets ReadCode take bracket codes into a Style and
 * feeds the other codepoints to a Builder, which gathers the current line. A newline, a wrap or
 * the end of the text makes EndLine move that line to the output with its baseline and width.
 * Block size is worked out last, from the finished line widths.
 */
#include "platform/ui/text_layout.h"

#include <cstdlib>

#include "platform/ui/font.h"

namespace engine {
namespace {

struct Style {
    std::vector<vec4> colors;  // the code colours in force, innermost last
    bool bold = false;
};

// True for an empty string as well; ReadCode checks the length first.
bool IsHex(std::string_view s) { return s.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos; }

// Reads a code at `i` (which holds '[') into the style and moves past it; false when it is no code.
bool ReadCode(std::string_view text, size_t& i, Style& style) {
    // In "[[b]" the first try sees "[b", which is no code, so `i` stays put and that bracket
    // becomes text; the next try then reads "[b]".
    size_t close = text.find(']', i);
    if (close == std::string_view::npos) return false;
    std::string_view code = text.substr(i + 1, close - i - 1);
    if (code == "-") {
        // With no colour in force, "[-]" is still taken as a code and does not appear as text.
        if (!style.colors.empty()) style.colors.pop_back();
    } else if (code == "b" || code == "/b") {
        // Bold is a flag and not a stack, so one "[/b]" ends it after any number of "[b]".
        style.bold = code == "b";
    } else if ((code.size() == 6 || code.size() == 8) && IsHex(code)) {
        // The view need not end in a null, which strtoul needs, hence the copy. "FF000080" splits
        // into the colour FF0000 and an alpha of 128 / 255.
        auto v = uint32_t(std::strtoul(std::string(code).c_str(), nullptr, 16));
        Color c = code.size() == 6 ? Color::FromHex(v) : Color::FromHex(v >> 8, float(v & 255) / 255.0f);
        style.colors.push_back(c.v());
    } else {
        return false;
    }
    i = close + 1;
    return true;
}

class Builder {
public:
    Builder(const TextStyle& s, TextLayout& out) : s_(s), out_(out) {}

    void Add(uint32_t cp, const Style& style) {
        if (cp == '\n') return EndLine();
        const Font& font = style.bold ? s_.font->bold() : *s_.font;
        float kern = line_.empty() ? 0 : font.Kerning(line_.back().codepoint, cp, s_.size);
        float advance = font.Advance(cp, s_.size);
        // A space never causes a wrap; it may hang past the width. The 0.01 absorbs rounding, so
        // text measured at exactly this width still fits.
        if (s_.maxWidth > 0 && cp != ' ' && !line_.empty() && x_ + kern + advance > s_.maxWidth + 0.01f) Wrap();
        LaidGlyph g{cp, &font, style.bold && s_.font->bold().emboldenForBold()};
        // `kern` still holds after a wrap: either the carried part ends in the same glyph as
        // before, or the line is empty and it is not used.
        g.pen.x = line_.empty() ? 0 : x_ + kern;
        g.tinted = !style.colors.empty();
        if (g.tinted) g.color = style.colors.back();
        // A break needs a word before it, so that an indent of spaces stays on its line.
        if (cp == ' ' && word_) lastSpace_ = int(line_.size());
        word_ = word_ || cp != ' ';
        line_.push_back(g);
        text_.push_back(cp);
        x_ = g.pen.x + advance + s_.spacingX;
    }

    void EndLine() {
        if (s_.maxLines > 0 && int(out_.lineWidths.size()) >= s_.maxLines) {
            // An empty line past the limit, as after a final newline, loses nothing and leaves
            // `fits` alone.
            out_.fits = out_.fits && line_.empty();
            line_.clear();
            return;
        }
        int n = int(out_.lineWidths.size());
        // The block's top is 0 and y runs up. With size 20, spacingY 4 and an ascent of 0.8, the
        // baselines are -16, -40, -64.
        float width = 0, baseline = -(float(n) * (s_.size + s_.spacingY)) - s_.size * s_.font->ascent();
        for (LaidGlyph& g : line_) {
            g.line = n;
            g.pen.y = baseline;
            // Trailing spaces and the spacing after the last glyph do not count towards the width.
            if (g.codepoint != ' ') width = std::max(width, g.pen.x + g.font->Advance(g.codepoint, s_.size));
            out_.glyphs.push_back(g);
        }
        out_.lineWidths.push_back(width);
        out_.lines.push_back(Utf8(text_));
        line_.clear();
        text_.clear();
        x_ = 0;
        lastSpace_ = -1;
        word_ = false;
    }

private:
    // Breaks the line at its last space, or before the glyph that does not fit when there is none.
    void Wrap() {
        std::vector<LaidGlyph> rest;
        std::vector<uint32_t> restText;
        // Saved now, because EndLine sets x_ back to 0.
        float end = x_;
        if (lastSpace_ >= 0) {
            // The tail is taken out before EndLine clears the line. The space at the break goes to
            // neither line.
            rest.assign(line_.begin() + lastSpace_ + 1, line_.end());
            restText.assign(text_.begin() + lastSpace_ + 1, text_.end());
            line_.resize(size_t(lastSpace_));
            text_.resize(size_t(lastSpace_));
        }
        EndLine();
        // Moves the tail to the left edge: if its first glyph was at 30 and the pen at 52, they
        // become 0 and 22.
        float shift = rest.empty() ? 0 : rest.front().pen.x;
        for (LaidGlyph& g : rest) g.pen.x -= shift;
        x_ = rest.empty() ? 0 : end - shift;
        word_ = !rest.empty();
        line_ = std::move(rest);
        text_ = std::move(restText);
    }

    // Encodes as UTF-8 in one to four bytes; U+00E9 becomes C3 A9.
    static std::string Utf8(const std::vector<uint32_t>& cps) {
        std::string s;
        for (uint32_t c : cps) {
            if (c < 0x80) {
                s += char(c);
            } else if (c < 0x800) {
                s += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
            } else if (c < 0x10000) {
                s += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
            } else {
                s += {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
                      char(0x80 | (c & 0x3F))};
            }
        }
        return s;
    }

    // Both are references, so the style and the layout must outlive the builder.
    const TextStyle& s_;
    TextLayout& out_;
    std::vector<LaidGlyph> line_;
    std::vector<uint32_t> text_;
    float x_ = 0;
    int lastSpace_ = -1;
    bool word_ = false;  // the line has more than spaces
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& s) {
    TextLayout out;
    if (!s.font || text.empty()) return out;
    Builder builder(s, out);
    Style style;
    for (size_t i = 0; i < text.size();) {
        // A carriage return is dropped below, so "\r\n" breaks the line once.
        if (s.encoding && text[i] == '[' && ReadCode(text, i, style)) continue;
        if (text[i] == '\r') {
            i++;
            continue;
        }
        builder.Add(NextCodepoint(text, i), style);
    }
    // Ends the line still being gathered. Text that ends in a newline thus gets an empty last
    // line.
    builder.EndLine();
    for (float w : out.lineWidths) out.size.x = std::max(out.size.x, w);
    size_t n = out.lineWidths.size();
    // There is no spacing after the last line: three lines of size 20 with spacing 4 make 68.
    out.size.y = n ? float(n) * (s.size + s.spacingY) - s.spacingY : 0;
    return out;
}

// Works byte by byte, which is sound for UTF-8 because '[' never occurs inside a longer sequence.
// The style is only there for ReadCode to write to.
std::string StripCodes(std::string_view text) {
    std::string out;
    Style style;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '[' && ReadCode(text, i, style)) continue;
        out += text[i++];
    }
    return out;
}

}  // namespace engine
