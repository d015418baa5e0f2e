/*
 * Checks how marked-up text becomes lines, how a label's size follows from them, and what glyph
 * quads and texels come out. Some tests call LayOutText directly with a font and limits; others go
 * through a Label that the fixture hangs under a UI root. Expected widths are measured with that
 * same layout function and the body font at size 20, so the wrapping cases do not depend on the
 * font's real advances. The glyph atlas is reached through one global accessor, so the growth test
 * compares with the page height it finds, not a fixed one.
 */
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include "platform/data/yaml_reader.h"
#include "platform/render/texture.h"
#include "platform/ui/glyph_atlas.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class LabelTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeRoot();
        body = Font::Load("body");
    }
    Label& MakeLabel(const std::string& text, int width, Overflow overflow = Overflow::ResizeHeight) {
        auto label = world.CreateObject("Label", root->handle())->AddComponent<Label>();
        label->overflow = overflow;
        label->SetFontSize(20);
        label->SetWidth(width);
        label->SetText(text);
        return *label;
    }
    // Measures text on one line: with no width given, LayOutText does not wrap. Codes in the text
    // would be read as codes here too.
    float Width(const std::string& text) { return LayOutText(text, {body.get(), 20}).size.x; }
    std::shared_ptr<Font> body;
};

TEST_F(LabelTest, TextWrapsAtTheLastSpaceThatFitsAndBreaksWordsThatCannot) {
    // One unit more than this leaves room for "alpha beta" but not for " gamma", so the first case
    // must break at the second space, not the first.
    float two = Width("alpha beta");
    // The space or newline at a break belongs to neither line, and empty text gives no lines at
    // all rather than one empty line. A word too long for the width is cut where it stops fitting:
    // eight m's in the room of three and a half units' slack become 3, 3 and 2.
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"alpha beta gamma", two + 1, {"alpha beta", "gamma"}},
        {"alpha beta gamma", Width("gamma") + 1, {"alpha", "beta", "gamma"}},
        {"one\ntwo", 1000, {"one", "two"}},
        {"", 100, {}},
        {"mmmmmmmm", Width("mmm") + 0.5f, {"mmm", "mmm", "mm"}},
        {"   mmmm", Width("   mm") + 0.5f, {"   mm", "mm"}},  // an indent stays
        {"Größe über", Width("Größe") + 2, {"Größe", "über"}},
    };
    for (const Case& c : cases) {
        TextLayout t = LayOutText(c.text, {body.get(), 20, 0, 0, c.width});
        EXPECT_EQ(t.lines, c.lines) << c.text << " at " << c.width;
        // The small slack absorbs float error from summing advances; a real overrun would be at
        // least a glyph wide.
        for (float w : t.lineWidths) EXPECT_LE(w, c.width + 0.01f) << c.text;
    }
}

TEST_F(LabelTest, CodesColourAndEmboldenWhatFollowsAndOthersStayText) {
    // Colours nest like a stack: red is set, green goes on top, the first [-] returns to red and
    // the second to no tint. [x] is not a known code, so its three characters stay as glyphs.
    TextLayout t = LayOutText("a[ff0000]b[00ff00]c[-]d[-]e [b]f[/b]g[x]", {body.get(), 20});
    std::string plain;
    for (auto& g : t.glyphs) plain += char(g.codepoint);
    EXPECT_EQ(plain, "abcde fg[x]");
    // Gives a copy of the first glyph with that character. The result of the search is
    // dereferenced unchecked, so ask only for characters that occur in the text above.
    auto at = [&](char c) {
        return *std::find_if(t.glyphs.begin(), t.glyphs.end(), [c](auto& g) { return g.codepoint == uint32_t(c); });
    };
    EXPECT_FALSE(at('a').tinted);
    EXPECT_EQ(at('b').color, vec4(1, 0, 0, 1));
    EXPECT_EQ(at('c').color, vec4(0, 1, 0, 1));
    EXPECT_EQ(at('d').color, vec4(1, 0, 0, 1));  // back to the colour before
    EXPECT_FALSE(at('e').tinted);
    EXPECT_EQ(at('f').font->name(), "fonts/bold.ttf");
    EXPECT_EQ(at('g').font->name(), "fonts/body.ttf");

    // The final false turns the codes off, so brackets are laid out as plain characters.
    TextLayout raw = LayOutText("[b]x[-]", {body.get(), 20, 0, 0, 0, 0, false});
    EXPECT_EQ(raw.lines, std::vector<std::string>{"[b]x[-]"});
    EXPECT_EQ(StripCodes("[ffe27a]300[-] [b]cash"), "300 cash");
}

TEST_F(LabelTest, DataNamesFontsByTheirRoleAndAnUnknownOneFails) {
    Label& label = MakeLabel("", 100);
    std::vector<PendingRef> refs;
    LoadFields(label, "Label", YAML::Load("{font: title, fontSize: 34, text: Shop}"), "t.yaml", refs);
    // The two are equal only if the role "title" and the file path lead to the same loaded font.
    EXPECT_EQ(label.font(), Font::Load("fonts/title.ttf"));
    EXPECT_THROW(LoadFields(label, "Label", YAML::Load("{font: comic}"), "t.yaml", refs), std::exception);
}

TEST_F(LabelTest, OverflowSizesTheLabelOrFitsTheText) {
    const std::string text = "Stops every bleed at once.";
    Label& free = MakeLabel(text, 10, Overflow::ResizeFreely);
    // Label sizes are whole units, so the measured width is rounded up; rounding down would cut
    // the last glyph.
    EXPECT_EQ(free.width(), int(std::ceil(Width(text))));
    EXPECT_EQ(free.height(), 20);

    // The cast drops the fraction, and the added unit makes up for it, so the first three words
    // are sure to fit on one line.
    Label& tall = MakeLabel(text, int(Width("Stops every bleed")) + 1);
    // Set after the text was laid out, so reading the layout or height must take the new spacing
    // into account: two lines of 20 with 4 between give 44.
    tall.spacingY = 4;
    EXPECT_EQ(tall.layout().lines, (std::vector<std::string>{"Stops every bleed", "at once."}));
    EXPECT_EQ(tall.height(), 44);

    // Created empty so that the height is in place before the text arrives. A height of 45 holds
    // two lines of 20 but not a third, and at width 60 the sentence needs more than two.
    Label& clamp = MakeLabel("", 60, Overflow::ClampContent);
    clamp.SetHeight(45);
    clamp.SetText(text);
    EXPECT_EQ(clamp.layout().lines.size(), 2u);
    EXPECT_FALSE(clamp.layout().fits);

    Label& shrink = MakeLabel("", 100, Overflow::ShrinkContent);
    shrink.SetHeight(20);
    shrink.SetText(text);
    EXPECT_LT(shrink.finalFontSize(), 20);
    EXPECT_LE(shrink.printedSize().y, 20.01f);
    EXPECT_LE(shrink.printedSize().x, 100.01f);
}

// Where text wraps depends only on units; the glyphs are made at the pixel size they show at, on whole pixels.
TEST_F(LabelTest, GlyphsAreRasterisedAtTheScreensPixelSize) {
    Label& label = MakeLabel("Blood bag", 200);
    // At 2.4 pixels per unit the 20-unit text is 48 pixels high, and steps of one unit no longer
    // land on whole pixels by themselves.
    for (float ppu : {1.0f, 2.4f}) {
        UIGeometry g;
        const vec2 origin(240.5f, 400.25f);  // the label's origin between screen pixels
        label.Fill(g, {ppu, origin});
        ASSERT_FALSE(g.vertices.empty());
        // Start beyond the far ends, so the first vertex replaces both. Y grows upwards.
        float top = -1e9f, bottom = 1e9f;
        for (const UIVertex& v : g.vertices) {
            vec2 pixel = origin + v.position * ppu;
            EXPECT_NEAR(pixel.x, std::round(pixel.x), 1e-3f);
            EXPECT_NEAR(pixel.y, std::round(pixel.y), 1e-3f);
            top = std::max(top, v.position.y), bottom = std::min(bottom, v.position.y);
        }
        // From the tops of "B" and "l" to the foot of "g" is about the size, at every density.
        EXPECT_NEAR((top - bottom) / 20, 0.95f, 0.2f) << ppu;
    }
}

TEST_F(LabelTest, AnOutlineDrawsEightCopiesUnderTheTextInTheEffectColour) {
    Label& label = MakeLabel("[ff0000]Go", 200);
    label.effect = TextEffect::Outline;
    label.effectColor = Color::FromHex(0x26323F);
    UIGeometry g;
    label.Fill(g, {1});
    // Eight outline copies and the text itself make 9 layers, each of 2 glyphs with 4 vertices:
    // 72. The colour code adds no glyph.
    ASSERT_EQ(g.vertices.size(), 9u * 2 * 4);
    // Vertices are drawn in order, so the outline comes first and the text last. The outline
    // ignores the red from the code, which would otherwise colour the copies too.
    EXPECT_EQ(g.vertices.front().color, Color::FromHex(0x26323F).v());
    EXPECT_EQ(g.vertices.back().color, vec4(1, 0, 0, 1));
}

// The glyph page starts small and grows as big text fills it: a glyph placed before must still sample its own
// coverage, at the very texels it was written to.
TEST_F(LabelTest, GlyphsKeepTheirCoverageWhenTheGlyphPageGrows) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    auto texture = atlas.texture();
    // Copies a glyph's coverage out of the page and reports where it starts. It scales the UVs by
    // the texture's present size, so a glyph fetched before the page grew must be read before it
    // grows.
    auto block = [&](const GlyphAtlas::Glyph& g, vec2& texel) {
        texel = vec2(g.uv.x * float(texture->width()), g.uv.y * float(texture->height()));
        std::vector<uint8_t> out;
        for (int y = 0; y < g.size.y; y++)
            for (int x = 0; x < g.size.x; x++)
                out.push_back(texture->pixels()[size_t(texel.y + float(y)) * size_t(texture->width()) +
                                                size_t(texel.x + float(x))]);
        return out;
    };
    vec2 before, after;
    // Held by value, so its size can still be compared after the many later lookups.
    const GlyphAtlas::Glyph first = atlas.Find(*body, 'g', 40, false);
    auto coverage = block(first, before);
    // Guards the comparison below: two blank blocks would be equal and prove nothing.
    ASSERT_GT(*std::max_element(coverage.begin(), coverage.end()), 200);
    int height = texture->height();
    // Fills the page with whole alphabets, 60, 70 and so on up to 390, and stops after the one
    // during which the page grew.
    for (int size = 60; size < 400 && texture->height() == height; size += 10)
        for (char c = 'A'; c <= 'Z'; c++) atlas.Find(*body, uint32_t(c), size, false);
    ASSERT_GT(texture->height(), height);
    const GlyphAtlas::Glyph& again = atlas.Find(*body, 'g', 40, false);
    EXPECT_EQ(block(again, after), coverage);
    EXPECT_EQ(after, before);
    // UVs are fractions of the page, so they must shrink as it grows: 32 texels are 0.125 of a
    // 256-high page but 0.0625 of a 512-high one.
    EXPECT_FLOAT_EQ((again.uv.w - again.uv.y) * float(texture->height()), float(first.size.y));
}

}  // namespace
}  // namespace engine
