/*
 * Checks the triangles that a sprite emits and how a sprite's name finds its picture. The geometry
 * tests call the fill functions without a world and measure the vertices and indices through two
 * small helpers. The fixture tests read the atlas that UITest writes to disk, so their expected
 * sizes and texture coordinates follow from its layout, with pages of one and two pixels a unit.
 * They call MakeRoot before they create an object, since `root` is null until then.
 */
#include "platform/ui/sprite.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/data/yaml_reader.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// The set compares floats exactly, so cells that share a border must compute the same x to the
// last bit, or one column shows up as two.
std::set<float> Xs(const UIGeometry& g) {
    std::set<float> xs;
    for (auto& v : g.vertices) xs.insert(v.position.x);
    return xs;
}

// Sums half the cross product of two edges per triangle. The absolute value makes the winding
// irrelevant, and overlapping triangles count twice, so double drawing shows as too large an area
// even where the bounds are right.
float Area(const UIGeometry& g) {
    float area = 0;
    for (size_t i = 0; i < g.indices.size(); i += 3) {
        vec2 a = g.vertices[g.indices[i]].position, b = g.vertices[g.indices[i + 1]].position,
             c = g.vertices[g.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(SpriteGeometry, SlicedBordersKeepTheirSizeAndShrinkTogetherWhenTheyDoNotFit) {
    const vec4 uv(0, 0, 0.5f, 1), border(8, 8, 8, 8);
    UIGeometry g;
    FillSliced(g, {0, 0, 100, 40}, uv, border, {32, 32}, vec4(1));
    EXPECT_EQ(g.indices.size(), 9u * 6);
    EXPECT_EQ(Xs(g), (std::set<float>{0, 8, 92, 100}));
    std::set<float> us;
    // The u range 0 to 0.5 spans 32 pixels: the near border ends at 8 / 32 × 0.5 = 0.125 and the
    // far one starts at 24 / 32 × 0.5 = 0.375.
    for (auto& v : g.vertices) us.insert(v.uv.x);
    EXPECT_EQ(us, (std::set<float>{0, 0.125f, 0.375f, 0.5f}));
    // The corner keeps the picture's corner: the top left cell spans the first quarter of the picture's height.
    auto topLeft =
        std::find_if(g.vertices.begin(), g.vertices.end(), [](auto& v) { return v.position == vec2(0, 40); });
    EXPECT_EQ(topLeft->uv, vec2(0, 0));

    g.Clear();
    // Borders of 8 + 8 do not fit into a width of 10, so both shrink to 5 and meet. The three rows
    // still fit, which leaves 2 × 3 cells.
    FillSliced(g, {0, 0, 10, 40}, uv, border, {32, 32}, vec4(1));
    EXPECT_EQ(Xs(g), (std::set<float>{0, 5, 10}));  // no middle column
    EXPECT_EQ(g.indices.size(), 6u * 6);
}

TEST(SpriteGeometry, FillAmountsCoverTheirShareFromTheirSide) {
    const vec4 rect(-50, -50, 50, 50), uv(0, 0, 1, 1);
    // The rectangle is 100 by 100, so the area is the amount times 10000. Radial fills start at
    // twelve o'clock and run clockwise: 0.125 is the triangle (0, 0), (0, 50), (50, 50) with area
    // 1250. Inverted, they run the other way, so a quarter lies at the top left.
    struct Case {
        FillDirection direction;
        float amount;
        bool invert;
        float area;
        vec4 bounds;  // x0, y0, x1, y1 of what is drawn
    } cases[] = {
        {FillDirection::Horizontal, 0.25f, false, 2500, {-50, -50, -25, 50}},
        {FillDirection::Horizontal, 0.25f, true, 2500, {25, -50, 50, 50}},
        {FillDirection::Vertical, 0.6f, false, 6000, {-50, -50, 50, 10}},
        {FillDirection::Vertical, 0.6f, true, 6000, {-50, -10, 50, 50}},
        {FillDirection::Radial360, 0.125f, false, 1250, {0, 0, 50, 50}},
        {FillDirection::Radial360, 0.25f, false, 2500, {0, 0, 50, 50}},
        {FillDirection::Radial360, 0.25f, true, 2500, {-50, 0, 0, 50}},
        {FillDirection::Radial360, 0.5f, false, 5000, {0, -50, 50, 50}},
        {FillDirection::Radial360, 1, false, 10000, {-50, -50, 50, 50}},
        {FillDirection::Radial360, 0, false, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        UIGeometry g;
        FillFilled(g, rect, uv, c.direction, c.amount, c.invert, vec4(1));
        EXPECT_NEAR(Area(g), c.area, 0.5f) << int(c.direction) << " " << c.amount << " " << c.invert;
        // With nothing drawn, the bounds below would keep their inside-out start values and fail
        // the comparison.
        if (g.vertices.empty()) continue;
        vec4 b(1e9f, 1e9f, -1e9f, -1e9f);
        for (auto& v : g.vertices) {
            b = {std::min(b.x, v.position.x), std::min(b.y, v.position.y), std::max(b.z, v.position.x),
                 std::max(b.w, v.position.y)};
            // Texture coordinates follow the position: the picture is cut, not squeezed.
            EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-4f);
            // v runs down while y runs up: the top edge, y = 50, has v = 0.
            EXPECT_NEAR(v.uv.y, (50 - v.position.y) / 100, 1e-4f);
        }
        for (int i = 0; i < 4; i++) EXPECT_NEAR(b[i], c.bounds[i], 1e-3f) << int(c.direction) << " " << c.amount;
    }
}

class SpriteTest : public UITest {};

TEST_F(SpriteTest, AtlasNamesResolveAloneOrWithTheirAtlasAndDataNamingAnUnknownOneFails) {
    const AtlasSprite* s = Atlases::Find("ui_button");
    ASSERT_TRUE(s);
    EXPECT_EQ(Atlases::Find("uitest/ui_button"), s);
    EXPECT_EQ(Atlases::Find("other/ui_button"), nullptr);
    EXPECT_EQ(s->border, vec4(16));
    EXPECT_EQ(s->PageFor(1).density, 1);
    // No page has 2.4 pixels a unit, so the denser one serves; the button's 48 units take 96
    // pixels there.
    EXPECT_EQ(s->PageFor(2.4f).density, 2);
    EXPECT_EQ(s->PageFor(2.4f).size, ivec2(96, 96));

    MakeRoot();
    auto sprite = world.CreateObject("S", root->handle())->AddComponent<Sprite>();
    std::vector<PendingRef> refs;
    LoadFields(*sprite, "Sprite", YAML::Load("{spriteName: uitest/ui_white, type: 1}"), "t.yaml", refs);
    EXPECT_EQ(sprite->spriteName(), "uitest/ui_white");
    EXPECT_EQ(sprite->type, SpriteType::Sliced);
    try {
        LoadFields(*sprite, "Sprite", YAML::Load("{spriteName: no_such_sprite}"), "t.yaml", refs);
        FAIL() << "an unknown sprite loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_sprite"), std::string::npos) << e.what();
    }
}

TEST_F(SpriteTest, ASpriteDrawsFromThePageThatSuitsTheScreen) {
    MakeRoot();
    auto sprite = world.CreateObject("S", root->handle())->AddComponent<Sprite>();
    sprite->SetSpriteName("ui_white");
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width(), 8);
    UIGeometry g;
    sprite->Fill(g, {2});
    // An ASSERT, because the lines below index the vertices. The left edge at 100 is the button's
    // 96 pixels plus a margin of 4; the right edge lies 8 units × 2 pixels further on.
    ASSERT_EQ(g.vertices.size(), 4u);
    // On the page of two pixels a unit (120 × 96), the sprite sits at (100, 0) and is 16 pixels wide.
    EXPECT_NEAR(g.vertices[1].uv.x, 100.0f / 120, 1e-6f);
    EXPECT_NEAR(g.vertices[2].uv.x, 116.0f / 120, 1e-6f);
}

}  // namespace
}  // namespace engine
