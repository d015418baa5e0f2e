// A screen of widgets drawn over its last frame, where only what changed is drawn again, must come out exactly as
// the same screen drawn whole: each case changes one thing between two frames and compares every pixel.
#include <functional>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/render/texture.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_texture.h"
#include "ui_fixture.h"

namespace engine {
namespace {

constexpr int kWidth = 480, kHeight = 800;

class PartialRedraw : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GlContext::Offscreen(kWidth, kHeight);
        render = &world.Provide(std::make_unique<RenderService>());
        MakeRoot();
        camera = &*world.CreateObject("Camera", root->handle())->AddComponent<Camera>();
        camera->backgroundColor = Color::FromHex(0x9A5C33);
        // Overlapping see-through sprites, text, a clipped list and a picture that changes in place.
        back = &Put(*root, "Back", {0, 0}, {440, 760}, 0, 0xFFFFFF80);
        Put(*root, "Card", {-60, 180}, {220, 160}, 1, 0x2E7A2EFF);
        pulse = &Put(*root, "Pulse", {-20, 140}, {90, 90}, 2, 0xEE535099);
        far = &Put(*root, "Far", {150, -330}, {60, 60}, 2, 0x26323FFF);
        label = AddLabel("8/8", {90, 300});
        Object& list = AddPanel(*root, "List", 3);
        list.transform().SetLocalPosition({0, -120, 0});
        auto clip = list.GetComponent<Panel>();
        clip->clipping = Clipping::SoftClip;
        clip->baseClipRegion = {0, 0, 300, 200};
        clip->clipSoftness = {0, 12};
        scroll = &*list.AddComponent<ScrollView>();
        for (int i = 0; i < 6; i++) AddButton(list, "Cell", {0, 150.0f - 70 * i}, {260, 64}, 1);
        picture = std::make_shared<Texture>(4, 4);
        for (int i = 0; i < 16; i++) picture->SetPixel(i % 4, i / 4, 0x3366CCFF);
        auto shown = world.CreateObject("Picture", root->handle())->AddComponent<UITexture>();
        shown->transform().SetLocalPosition({150, 40, 0});
        shown->SetDimensions(80, 80);
        shown->SetDepth(4);
        shown->SetTexture(picture);
        render->keepsLastFrame = true;
    }

    Sprite& Put(Object& parent, const char* name, vec2 at, vec2 size, int depth, uint32_t rgba) {
        auto s = world.CreateObject(name, parent.handle())->AddComponent<Sprite>();
        s->transform().SetLocalPosition(vec3(at, 0));
        s->SetSpriteName("ui_white");
        s->SetDimensions(int(size.x), int(size.y));
        s->SetDepth(depth);
        s->SetColor(Color::FromHex(rgba >> 8, float(rgba & 0xFF) / 255));
        return *s;
    }
    Label* AddLabel(const std::string& text, vec2 at) {
        auto l = world.CreateObject("Label", root->handle())->AddComponent<Label>();
        l->transform().SetLocalPosition(vec3(at, 0));
        l->SetFont(Font::Load("number"));
        l->SetFontSize(26);
        l->overflow = Overflow::ResizeFreely;
        l->SetText(text);
        l->SetDepth(5);
        return l.get();
    }

    Picture Screen() { return ReadScreen(0, 0, kWidth, kHeight); }
    // The frame as the service drew it over the last one, against the same frame drawn whole.
    void ExpectSameAsWhole(const char* what) {
        Picture part = Screen();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        render->keepsLastFrame = false;
        world.Redraw();
        render->keepsLastFrame = true;
        Picture whole = Screen();
        int differ = 0;
        for (size_t i = 0; i < part.rgba.size(); i += 4) differ += std::memcmp(&part.rgba[i], &whole.rgba[i], 4) != 0;
        EXPECT_EQ(differ, 0) << what << ": pixels that differ from the frame drawn whole";
    }
    // Draws a frame whole, changes the screen, draws the next over it; what that one drew again.
    RenderService::Stats Change(const std::function<void()>& change) {
        Frames(1);
        EXPECT_TRUE(render->stats().whole);  // the framebuffer was cleared and drawn whole before
        Frames(1);
        change();
        Frames(1);
        return render->stats();
    }

    RenderService* render = nullptr;
    Camera* camera = nullptr;
    Sprite *back = nullptr, *pulse = nullptr, *far = nullptr;
    Label* label = nullptr;
    ScrollView* scroll = nullptr;
    std::shared_ptr<Texture> picture;
};

TEST_F(PartialRedraw, EachChangeDrawsOnlyWhereItWasAndIs) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a pulse over others", [&] { pulse->transform().SetLocalScale(vec3(1.18f)); }},
        {"a move",
         [&] {
             pulse->transform().SetLocalPosition({40, 60, 0});
         }},
        {"a fade", [&] { pulse->SetAlpha(0.2f); }},
        {"hidden", [&] { pulse->gameObject().SetActive(false); }},
        {"shown again", [&] { pulse->gameObject().SetActive(true); }},
        {"under the card now", [&] { pulse->SetDepth(0); }},
        {"new text", [&] { label->SetText("7/8 09:59"); }},
        {"the list scrolled", [&] { scroll->SetDragAmount(0, 0.4f); }},
        {"a picture changed in place", [&] { picture->SetPixel(1, 1, 0xFFCC00FF); }},
        {"the camera's colour", [&] { camera->backgroundColor = Color::FromHex(0x223344); }},
    };
    for (const Case& c : cases) {
        RenderService::Stats drawn = Change(c.change);
        EXPECT_FALSE(drawn.whole) << c.what;
        EXPECT_GT(drawn.redrawnPixels, 0) << c.what;
        ExpectSameAsWhole(c.what);
    }
}

TEST_F(PartialRedraw, AStillScreenDrawsNothingAndFarChangesStaySmall) {
    EXPECT_EQ(Change([] {}).redrawnPixels, 0);
    ExpectSameAsWhole("nothing changed");
    RenderService::Stats drawn = Change([&] {
        pulse->transform().SetLocalScale(vec3(1.1f));
        far->transform().SetLocalScale(vec3(1.1f));
    });
    // Two boxes about the two sprites, not one from corner to corner.
    EXPECT_LT(drawn.redrawnPixels, 2 * 110 * 110);
    ExpectSameAsWhole("two changes far apart");
}

TEST_F(PartialRedraw, ANewScreenSizeOrWhatCannotBeDescribedDrawsTheFrameWhole) {
    Frames(2);
    EXPECT_FALSE(render->stats().whole);
    world.device().screenWidth = 400;  // a framebuffer of another size holds nothing of the last frame
    Frames(1);
    EXPECT_TRUE(render->stats().whole);
    int calls = 0;
    camera->AddDrawCallback(camera->gameObject().handle(), [&](Camera&) { calls++; });
    Frames(2);
    EXPECT_TRUE(render->stats().whole);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
