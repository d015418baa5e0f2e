// Draws a screen of widgets offscreen and writes it to ui_widgets.png beside the tests, to be looked at.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/gl_context.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_batcher.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Each test calls StartDrawing before adding widgets, because it makes the root and the camera
// they rely on. The size is a matter for the test, so it is not done in SetUp.
class PictureTest : public UITest {
protected:
    // The label starts out sized by its text. A caller that wants wrapping switches the overflow
    // first and sets the width after that, so the text's own width no longer decides.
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
    // The label is a child of the button at its origin, so it moves with the button, for instance
    // when a grid places it. Its depth of 2 puts it over the button's 1.
    Object& TitledButton(Object& parent, const std::string& text, vec2 at, vec2 size) {
        Object& b = AddButton(parent, text, at, size, 1);
        Label& l = AddLabel(b, text, "title", 30, 2);
        l.effect = TextEffect::Outline;
        l.effectColor = Color::FromHex(0x0B6A6C);
        return b;
    }

    void DrawScreen(int width, int height, const std::string& file);
    // The sprite's name also names the object. The size is cut to whole units.
    Sprite& Put(Object& parent, const char* sprite, vec2 at, vec2 size, int depth,
                SpriteType type = SpriteType::Sliced) {
        auto s = world.CreateObject(sprite, parent.handle())->AddComponent<Sprite>();
        s->transform().SetLocalPosition(vec3(at, 0));
        s->SetSpriteName(sprite);
        s->type = type;
        s->SetDimensions(int(size.x), int(size.y));
        s->SetDepth(depth);
        return *s;
    }
    // The device and the offscreen buffer get the same size, so a point mapped to screen pixels
    // can be looked up directly in the picture read back.
    void StartDrawing(int width, int height) {
        world.device().screenWidth = width;
        world.device().screenHeight = height;
        GlContext::Offscreen(width, height);
        world.Provide(std::make_unique<RenderService>());
        MakeRoot();
        camera = &*world.CreateObject("Camera", root->handle())->AddComponent<Camera>();
        camera->backgroundColor = Color::FromHex(0x9A5C33);
    }
    // Null until StartDrawing; the world's object holds the component.
    Camera* camera = nullptr;
};

// The same screen at each size: the layout keeps its proportions, the sprites come from the sharper page and the
// text is rasterised afresh.
TEST_F(PictureTest, APanelOfButtonsTextAndAClippedList) { DrawScreen(480, 800, "ui_widgets.png"); }
// 720 by 1200 is 1.5 times 480 by 800 in both directions, so the checks in DrawScreen, given in
// units, hold for both pictures.
TEST_F(PictureTest, TheSameScreenOnADenserDisplay) { DrawScreen(720, 1200, "ui_widgets_dense.png"); }

// Builds the widgets, draws two frames, saves the picture and then checks a few of its pixels. The
// file is written before the checks, so there is a picture to look at when one fails.
void PictureTest::DrawScreen(int width, int height, const std::string& file) {
    StartDrawing(width, height);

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
    // Wrapping at 280 leaves 20 units of the 320-wide card free on either side.
    text.overflow = Overflow::ResizeHeight;
    text.SetWidth(280);
    // The base colour, which [-] returns to after the red word.
    text.SetColor(Color::FromHex(0x26323F));
    text.effect = TextEffect::Shadow;
    text.effectColor = Color{1, 1, 1, 0.6f};

    auto ring = world.CreateObject("Ring", root->handle())->AddComponent<Sprite>();
    ring->transform().SetLocalPosition({160, -330, 0});
    ring->SetSpriteName("ui_white");
    ring->SetDimensions(80, 80);
    ring->type = SpriteType::Filled;
    ring->fillDirection = FillDirection::Radial360;
    // 0.65 of a full turn is 234 degrees.
    ring->SetFillAmount(0.65f);
    ring->SetColor(Color::FromHex(0x45B049));

    Object& list = AddPanel(*root, "List", 2);
    list.transform().SetLocalPosition({0, -120, 0});
    auto clip = list.GetComponent<Panel>();
    clip->clipping = Clipping::SoftClip;
    // Centre, then size, in the list's own space. With the list at y -120 the region reaches from
    // -250 to 10 in the root's units, which is why the check at y 30 below expects background and
    // the one at -78 a cell.
    clip->baseClipRegion = {0, 0, 300, 260};
    clip->clipSoftness = {0, 12};
    auto view = list.AddComponent<ScrollView>();
    Object& gridObject = *world.CreateObject("Grid", list.handle());
    gridObject.transform().SetLocalPosition({0, 100, 0});
    auto grid = gridObject.AddComponent<Grid>();
    grid->arrangement = GridArrangement::Vertical;
    // Buttons 64 high in cells of 70 leave gaps of 6. Eight cells take 560 units against the
    // region's 260, so there is something to scroll.
    grid->cellHeight = 70;
    const char* names[] = {"Forceps", "Narcosis", "Scalpel", "Retractor", "Gauze", "Needle", "Laser", "Saw"};
    for (const char* name : names) TitledButton(gridObject, name, {0, 0}, {260, 64});
    // The grid places its cells during a frame. Scrolling before that would measure a list whose
    // buttons still lie on top of one another at the origin; the second frame then draws the
    // scrolled list.
    Frames(1);
    view->SetDragAmount(0, 0.3f);
    Frames(1);

    Picture shot = ReadScreen(0, 0, width, height);
    SavePng(shot, file);
    // Takes a point in root units and gives its colour as 0xRRGGBB; the shift drops the alpha
    // byte.
    auto rgb = [&](vec2 units) {
        vec2 p = Pixel(units);
        return shot.At(int(p.x), int(p.y)) >> 8;
    };
    EXPECT_EQ(rgb({0, 200}), 0x9A5C33u);     // between the buttons: the background
    EXPECT_EQ(rgb({0, 30}), 0x9A5C33u);      // above the list's region a cell is cut off
    // Only checked to differ from the background, since the button's own colour comes from its
    // sprite.
    EXPECT_NE(rgb({-100, -78}), 0x9A5C33u);  // and within it one shows
    // The card is 320 wide about x 0, so its left edge is at -160 and this point lies inside.
    EXPECT_EQ(rgb({-140, 130}), 0xFBEBCBu);  // the card
    // The widget camera sees the root's space as the input pass does.
    vec3 seen = camera->WorldToScreenPoint(world.FindObject("Shop")->transform().position());
    // Compares the camera's projection with the fixture's own mapping to pixels; if they parted,
    // touches would land beside the widgets seen.
    EXPECT_NEAR(glm::distance(vec2(seen), Pixel({100, 240})), 0, 0.01f);
    // The screen's root panel is one call for the sprites and one for the text, whatever lies between.
    EXPECT_LE(BuildDrawCalls(*root->GetComponent<UIRoot>()).size(), 6u);
}

// With an upper camera the root draws in two passes, and a camera drawn between them covers the lower widgets and
// lies under the upper ones: here one that fills the screen's middle with green.
TEST_F(PictureTest, AnUpperCameraDrawsTheUpperPanelsOverACameraBetween) {
    StartDrawing(480, 800);
    Put(*root, "ui_white", {0, 0}, {480, 800}, 0).SetColor(Color::FromHex(0xFBEBCB));
    Object& upper = AddPanel(*root, "Overlay", 5);
    Put(upper, "ui_white", {0, 0}, {60, 60}, 0).SetColor(Color::FromHex(0x26323F));
    // Made without a parent, so it is not part of the UI root's tree.
    Camera& between = *world.CreateObject("Between")->AddComponent<Camera>();
    // The drawing order is by depth: the root's camera at 10, this one at 20, the upper one at 30.
    between.depth = 20;
    // With an empty mask the camera draws no objects, and its only mark is the background colour
    // it fills its rectangle with.
    between.cullingMask = 0;
    // The middle half both ways: on this screen 120 units to the left and right of the centre and
    // 200 above and below. So y 150 is inside it and y 300 outside.
    between.rect = {0.25f, 0.25f, 0.5f, 0.5f};
    between.backgroundColor = Color::FromHex(0x45B049);
    camera->depth = 10;
    Camera& top = *world.CreateObject("Top", root->handle())->AddComponent<Camera>();
    top.depth = 30;
    top.cullingMask = 0;
    // Clearing colour here as well would wipe out what the two cameras before it drew.
    top.clearFlags = ClearFlags::Depth;
    auto ui = root->GetComponent<UIRoot>();
    ui->upperCamera = Handle<Camera>(&top);
    // The overlay panel, at depth 5, falls into the upper pass, while the root's own widgets stay
    // in the lower one.
    ui->upperFrom = 1;
    // Draws a fresh frame on each call, so a change made between two checks shows in the second.
    auto rgb = [&](vec2 units) {
        Frames(1);
        Picture shot = ReadScreen(0, 0, 480, 800);
        vec2 p = Pixel(units);
        return shot.At(int(p.x), int(p.y)) >> 8;
    };
    EXPECT_EQ(rgb({0, 0}), 0x26323Fu);    // the upper panel over the camera between
    // Inside the green rectangle but outside the overlay's square, which reaches only 30 units
    // from the centre.
    EXPECT_EQ(rgb({0, 150}), 0x45B049u);  // which covers the lower widgets
    EXPECT_EQ(rgb({0, 300}), 0xFBEBCBu);  // where it does not draw, they show
    top.SetEnabled(false);                // without its upper camera the root draws everything in one pass
    // The single pass belongs to the camera at depth 10, so the green now covers the overlay's
    // square as well.
    EXPECT_EQ(rgb({0, 0}), 0x45B049u);
}

// The baked atlases, once the art has been baked: a dialog of the game's own sprites.
TEST_F(PictureTest, ADialogOfTheBakedSprites) {
    // Leaves the test before anything is built; without the baked sprites there is nothing to
    // picture.
    if (!Atlases::Find("panel_wood")) GTEST_SKIP() << "the sprites have not been baked";
    StartDrawing(480, 800);
    Put(*root, "panel_wood", {0, 20}, {420, 560}, 0);
    Put(*root, "ribbon_teal", {0, 290}, {400, 78}, 1);
    Label& title = AddLabel(*root, "Case sheet", "title", 34, 5, {0, 296});
    title.effect = TextEffect::Outline;
    title.effectDistance = {2, 2};
    title.effectColor = Color::FromHex(0x26323F);
    Put(*root, "card_paper", {0, 150}, {360, 150}, 1);
    Label& text = AddLabel(*root,
                           "[b]Appendicitis.[/b] Take out the [EE5350]appendix[-] before the bleeding reaches "
                           "[EE5350]20/s[-].",
                           "body", 18, 5, {0, 150});
    text.overflow = Overflow::ResizeHeight;
    text.SetWidth(320);
    text.SetColor(Color::FromHex(0x26323F));

    // Track and fill share place and size, and the fill's higher depth puts it on top.
    Put(*root, "bar_track", {-40, 40}, {260, 22}, 1);
    auto bar = root->AddComponent<ProgressBar>();
    bar->foregroundWidget = Handle<Widget>(&Put(*root, "bar_fill_green", {-40, 40}, {260, 22}, 2));
    // 0.6 stands for 156 of the bar's 260 units.
    bar->SetValue(0.6f);
    Put(*root, "ring_back", {140, 40}, {72, 76}, 1, SpriteType::Simple);
    // Centred 2 units above its backing, as is the percentage label that sits in it.
    Sprite& ring = Put(*root, "ring_fill", {140, 42}, {58, 58}, 2, SpriteType::Filled);
    ring.fillDirection = FillDirection::Radial360;
    ring.SetFillAmount(0.65f);
    AddLabel(*root, "65%", "number", 17, 5, {140, 42}).SetColor(Color{1, 1, 1, 1});

    Object& list = AddPanel(*root, "List", 2);
    list.transform().SetLocalPosition({0, -120, 0});
    auto clip = list.GetComponent<Panel>();
    clip->clipping = Clipping::SoftClip;
    clip->baseClipRegion = {0, 0, 340, 200};
    clip->clipSoftness = {0, 10};
    auto view = list.AddComponent<ScrollView>();
    Object& gridObject = *world.CreateObject("Grid", list.handle());
    // Two columns of 170 have their centres at -85 and 85 when the grid starts here, which centres
    // them in the 340-wide region.
    gridObject.transform().SetLocalPosition({-85, 40, 0});
    auto grid = gridObject.AddComponent<Grid>();
    grid->maxPerLine = 2;
    grid->cellWidth = 170;
    // Two rows make 300 units in a region 200 high, so the drag amount below has something to
    // move.
    grid->cellHeight = 150;
    for (const char* name : {"FORCEPS", "NARCOSIS", "SCALPEL", "RETRACTOR"}) {
        Object& cell = *world.CreateObject(name, gridObject.handle());
        Put(cell, "beijing", {0, 0}, {150, 140}, 1);
        Put(cell, "well", {0, -45}, {130, 32}, 2);
        AddLabel(cell, name, "title", 18, 5, {0, -45});
    }
    Object& go = AddButton(*root, "Go", {0, -280}, {200, 64}, 1);
    // Replaces the sprite that AddButton gave it, keeping the size and place.
    go.GetComponent<Sprite>()->SetSpriteName("btn_green");
    Label& goText = AddLabel(go, "Operate", "title", 28, 5);
    goText.effect = TextEffect::Outline;
    goText.effectColor = Color::FromHex(0x26763A);
    Frames(1);
    view->SetDragAmount(0, 0.35f);
    Frames(1);
    // No pixel is checked: past the skip, this test draws the dialog and leaves the judgement to
    // whoever opens the picture.
    SavePng(ReadScreen(0, 0, 480, 800), "ui_baked_sprites.png");
}

}  // namespace
}  // namespace engine
