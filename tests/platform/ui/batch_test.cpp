#include <set>

#include <gtest/gtest.h>

#include "platform/render/texture.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_batcher.h"
#include "platform/ui/ui_texture.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class BatchTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeRoot();
    }
    Label& AddText(Object& parent, int depth) {
        auto l = world.CreateObject("Text", parent.handle())->AddComponent<Label>();
        l->SetText("Go");
        l->SetDepth(depth);
        return *l;
    }
    std::vector<UIDrawCall> Calls() { return BuildDrawCalls(*root->GetComponent<UIRoot>()); }
};

TEST_F(BatchTest, NeighboursOfOneTextureMergeWhateverTheHierarchySays) {
    for (int i = 0; i < 3; i++) {
        Object& b = AddButton(*root, "B", {float(i) * 100, 0}, {80, 40}, 1);
        AddText(b, 2);
    }
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 2u);  // every button, then every text
    EXPECT_EQ(calls[0].geometry.indices.size(), 3u * 9 * 6);
    EXPECT_NE(calls[0].texture, calls[1].texture);
}

// What draws on top is what the input pass hits (input_test.cpp): panel depth first, then widget depth.
TEST_F(BatchTest, PanelsDrawInDepthOrderAndClipTheirOwnWidgets) {
    Object& high = AddPanel(*root, "High", 3);
    Object& low = AddPanel(*root, "Low", 1);
    auto clip = low.GetComponent<Panel>();
    clip->clipping = Clipping::SoftClip;
    clip->baseClipRegion = {0, 0, 100, 50};
    low.transform().SetLocalPosition({20, 10, 0});
    AddButton(high, "Over", {0, 0}, {80, 40}, 0);
    AddButton(low, "Under", {0, 0}, {80, 40}, 50);
    AddButton(low, "ScrolledAway", {0, 200}, {80, 40}, 50);
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].panel, &*clip);
    EXPECT_EQ(calls[0].geometry.indices.size(), 9u * 6);  // what lies wholly outside the clip is not drawn at all
    EXPECT_TRUE(calls[0].clip.clips);
    EXPECT_EQ(calls[0].clip.rect, vec4(-30, -15, 70, 35));  // in the root's space, moved with its panel
    EXPECT_FALSE(calls[1].clip.clips);

    // A faded or disabled widget is left out.
    world.FindObject("Over")->GetComponent<Sprite>()->SetAlpha(0);
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(BatchTest, ATextureMadeAtRunTimeDrawsThePartItIsGiven) {
    auto pad = world.CreateObject("Signature", root->handle())->AddComponent<UITexture>();
    auto pixels = std::make_shared<Texture>(4, 2);
    pad->SetTexture(pixels);
    pad->MakePixelPerfect();
    EXPECT_EQ(pad->width(), 4);
    pad->uvRect = {0.5f, 0, 0.5f, 1};  // the right half
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].texture, pixels);
    std::set<float> us;
    for (auto& v : calls[0].geometry.vertices) us.insert(v.uv.x);
    EXPECT_EQ(us, (std::set<float>{0.5f, 1}));
}

// Big text that grows the glyph page moves the glyphs placed before it; text filled before that is filled again.
TEST_F(BatchTest, TextFilledBeforeTheGlyphPageGrewPointsAtItsGlyphsNewPlace) {
    Label& small = AddText(*root, 1);
    Label& big = AddText(*root, 2);
    big.overflow = Overflow::ResizeHeight;
    big.SetWidth(4000);
    big.SetFontSize(200);
    big.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    auto page = GlyphAtlas::Get().texture();
    int height = page->height();
    auto calls = root->GetComponent<UIRoot>()->DrawCalls();
    ASSERT_GT(page->height(), height);
    ASSERT_FALSE(calls.empty());
    const GlyphAtlas::Glyph& g = GlyphAtlas::Get().Find(*small.font(), 'G', small.fontSize(), false);
    vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 4; i++) {  // the first quad: the small text's "G"
        lo = glm::min(lo, calls[0].geometry.vertices[size_t(i)].uv);
        hi = glm::max(hi, calls[0].geometry.vertices[size_t(i)].uv);
    }
    EXPECT_EQ(lo, vec2(g.uv.x, g.uv.y));
    EXPECT_EQ(hi, vec2(g.uv.z, g.uv.w));
}

}  // namespace
}  // namespace engine
