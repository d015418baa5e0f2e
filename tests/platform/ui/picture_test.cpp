// Draws a screen of widgets offscreen and writes it to ui_widgets.png beside the tests, to be looked at.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/gl_context.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_batcher.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class PictureTest : public UITest {
protected:
    Label& AddLabel(Object& parent, const std::string& text, const char* font, int size, int depth, vec2 at = {}) {
        auto l = world.CreateObject("Label", parent.handle())->AddComponent<Label>();
        l->transform().SetLocalPosition(vec3(at, 0));
        l->SetFont(Font::Load(font));
        l->SetFontSize(size);
        l->overflow = Overflow::ResizeFreely;
        l->SetText(text);
        l->SetDepth(depth);
        return *l;
    }
    Object& TitledButton(Object& parent, const std::string& text, vec2 at, vec2 size) {
        Object& b = AddButton(parent, text, at, size, 1);
        Label& l = AddLabel(b, text, "title", 30, 2);
        l.effect = TextEffect::Outline;
        l.effectColor = Color::FromHex(0x0B6A6C);
        return b;
    }

    void DrawScreen(int width, int height, const std::string& file);
};

// The same screen at each size: the layout keeps its proportions, the sprites come from the sharper page and the
// text is rasterised afresh.
TEST_F(PictureTest, APanelOfButtonsTextAndAClippedList) { DrawScreen(480, 800, "ui_widgets.png"); }
TEST_F(PictureTest, TheSameScreenOnADenserDisplay) { DrawScreen(720, 1200, "ui_widgets_dense.png"); }

void PictureTest::DrawScreen(int width, int height, const std::string& file) {
    world.device().screenWidth = width;
    world.device().screenHeight = height;
    GlContext::Offscreen(width, height);
    world.Provide(std::make_unique<RenderService>());
    MakeRoot();
    auto camera = world.CreateObject("Camera", root->handle())->AddComponent<Camera>();
    camera->backgroundColor = Color::FromHex(0x9A5C33);
    camera->depth = 1;

    Label& title = AddLabel(*root, "Tarnwick", "title", 38, 2, {0, 330});
    title.effect = TextEffect::Outline;
    title.effectDistance = {2, 2};
    title.effectColor = Color::FromHex(0x26323F);
    TitledButton(*root, "Start", {-100, 240}, {180, 70});
    TitledButton(*root, "Shop", {100, 240}, {140, 56});

    Object& note = *world.CreateObject("Note", root->handle());
    note.transform().SetLocalPosition({0, 130, 0});
    auto card = note.AddComponent<Sprite>();
    card->SetSpriteName("ui_white");
    card->SetDimensions(320, 110);
    card->SetColor(Color::FromHex(0xFBEBCB));
    Label& text =
        AddLabel(note, "The [EE5350]heart[-] needs [b]two[/b] stitches before the clock runs out.", "body", 19, 3);
    text.overflow = Overflow::ResizeHeight;
    text.SetWidth(280);
    text.SetColor(Color::FromHex(0x26323F));
    text.effect = TextEffect::Shadow;
    text.effectColor = Color{1, 1, 1, 0.6f};

    auto ring = world.CreateObject("Ring", root->handle())->AddComponent<Sprite>();
    ring->transform().SetLocalPosition({160, -330, 0});
    ring->SetSpriteName("ui_white");
    ring->SetDimensions(80, 80);
    ring->type = SpriteType::Filled;
    ring->fillDirection = FillDirection::Radial360;
    ring->SetFillAmount(0.65f);
    ring->SetColor(Color::FromHex(0x45B049));

    Object& list = AddPanel(*root, "List", 2);
    list.transform().SetLocalPosition({0, -120, 0});
    auto clip = list.GetComponent<Panel>();
    clip->clipping = Clipping::SoftClip;
    clip->baseClipRegion = {0, 0, 300, 260};
    clip->clipSoftness = {0, 12};
    auto view = list.AddComponent<ScrollView>();
    Object& gridObject = *world.CreateObject("Grid", list.handle());
    gridObject.transform().SetLocalPosition({0, 100, 0});
    auto grid = gridObject.AddComponent<Grid>();
    grid->arrangement = GridArrangement::Vertical;
    grid->cellHeight = 70;
    const char* names[] = {"Forceps", "Narcosis", "Scalpel", "Retractor", "Gauze", "Needle", "Laser", "Saw"};
    for (const char* name : names) TitledButton(gridObject, name, {0, 0}, {260, 64});
    Frames(1);
    view->SetDragAmount(0, 0.3f);
    Frames(1);

    Picture shot = ReadScreen(0, 0, width, height);
    SavePng(shot, file);
    auto rgb = [&](vec2 units) {
        vec2 p = Pixel(units);
        return shot.At(int(p.x), int(p.y)) >> 8;
    };
    EXPECT_EQ(rgb({0, 200}), 0x9A5C33u);     // between the buttons: the background
    EXPECT_EQ(rgb({0, 30}), 0x9A5C33u);      // above the list's region a cell is cut off
    EXPECT_NE(rgb({-100, -78}), 0x9A5C33u);  // and within it one shows
    EXPECT_EQ(rgb({-140, 130}), 0xFBEBCBu);  // the card
    // The screen's root panel is one call for the sprites and one for the text, whatever lies between.
    EXPECT_LE(BuildDrawCalls(*root->GetComponent<UIRoot>()).size(), 6u);
}

}  // namespace
}  // namespace engine
