// Draws the result screen offscreen from its templates, with the baked sprites, into result_win.png and
// result_fail.png beside the tests, to be looked at beside the screen's concept picture.
#include <gtest/gtest.h>

#include "menus/ui_finish.h"
#include "menus/ui_notice.h"
#include "menus/ui_warning.h"
#include "menus_world.h"
#include "platform/animation/animation_system.h"
#include "platform/render/camera.h"
#include "platform/render/gl_context.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/ui/atlas.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace tests {
namespace {

// The parameter is the outcome, true for a win. The second test reuses it to choose between the
// two dialogs, so both tests share one way to set up drawing.
class ResultPicture : public ::testing::TestWithParam<bool> {
protected:
    // The device size, the offscreen surface and the rectangle read back later are all 480 by 800.
    // Change them together, or the saved picture will no longer match the surface.
    void StartDrawing() {
        auto& world = m.w.world;
        world.device().screenWidth = 480;
        world.device().screenHeight = 800;
        engine::GlContext::Offscreen(480, 800);
        world.Provide(std::make_unique<engine::RenderService>());
        world.Provide(std::make_unique<engine::AnimationSystem>());
        auto camera = world.CreateObject("Camera", m.root)->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->cullingMask = 32;
    }
    // The operation's numbers are written before the panel opens, since the screen takes its
    // counters from them.
    void Draw(bool won, const std::string& file) {
        StartDrawing();
        m.Operation().bleeding = 2;
        m.data().curLevelIndex = 6;
        m.data().finalHealth = 3460;
        m.data().milliSecPast = 228'000;
        m.ui().EnableUIPanel(won ? UIPanelType::GameWin : UIPanelType::GameFail);
        // The star's scale is sampled at frame 34, while its clip still enlarges it. The picture
        // waits until frame 120, when the scale is back to 1.
        m.w.Frames(34);
        finish = m.w.world.FindObjectOfType<UIFinish>();
        landingScale = finish->starList[0]->transform().localScale().x;
        m.w.Frames(86);
        engine::SavePng(engine::ReadScreen(0, 0, 480, 800), file);
    }
    // An unset label gives a text that matches no expected value, so the check fails with a
    // message instead of dereferencing null.
    std::string Text(const engine::Handle<engine::Label>& label) { return label ? label->text() : "(none)"; }
    MenusWorld m{true};
    engine::Handle<UIFinish> finish;
    float landingScale = 0;  // of the first star, just after it is lit
};

TEST_P(ResultPicture, TheSheetShowsItsCountersAndStars) {
    if (!engine::Atlases::Find("panel_wood")) GTEST_SKIP() << "the sprites have not been baked";
    bool won = GetParam();
    Draw(won, won ? "result_win.png" : "result_fail.png");
    ASSERT_TRUE(finish);
    // 3460 shown as 86.5% means a full health of 4000.
    EXPECT_EQ(Text(finish->lifeRemainLabel), "86.5%");
    EXPECT_EQ(Text(finish->errorLabel), "2");
    // 228,000 ms are 228 s, which is 3 * 60 + 48.
    EXPECT_EQ(Text(finish->timeCostLabel), "03:48");
    EXPECT_EQ(Text(finish->rewardValLabel), "+" + std::to_string(finish->rewardNum));
    EXPECT_EQ(finish->starList[0]->spriteName(), won ? "xing" : "xing_empty");
    // Both sides are bools, so a loss also checks that the unlit star was not enlarged.
    EXPECT_EQ(landingScale > 1.2f, won);  // a lit star lands with its clip
    EXPECT_FLOAT_EQ(finish->starList[0]->transform().localScale().x, 1);
    EXPECT_EQ(finish->okBtn->activeInHierarchy(), won);
}
// Bool() runs every test of this fixture with false and with true, including the one defined
// further down.
INSTANTIATE_TEST_SUITE_P(Outcomes, ResultPicture, ::testing::Bool());

// The dialogs that a level start opens: the warning with a used-up scalpel, and the notice's price.
TEST_P(ResultPicture, TheWarningAndTheNoticeOpenFromTheirTemplates) {
    if (!engine::Atlases::Find("panel_wood")) GTEST_SKIP() << "the sprites have not been baked";
    StartDrawing();
    m.UseUpScalpel();
    m.data().curLevelIndex = 5;
    m.ui().EnableUIPanel(GetParam() ? UIPanelType::Warning : UIPanelType::Notice);
    m.w.Frames(30);
    // Saved before the checks, so the picture exists even when one of them fails.
    engine::SavePng(engine::ReadScreen(0, 0, 480, 800), GetParam() ? "warning.png" : "notice.png");
    if (GetParam()) {
        auto warning = m.w.world.FindObjectOfType<UIWarning>();
        ASSERT_TRUE(warning);
        // Just the scalpel was used up, so the first mark shows and the second stays hidden.
        EXPECT_TRUE(warning->unavailableSprite[0]->gameObject().activeSelf());
        EXPECT_FALSE(warning->unavailableSprite[1]->gameObject().activeSelf());
    } else {
        auto notice = m.w.world.FindObjectOfType<UINotice>();
        ASSERT_TRUE(notice);
        // Searches for the price inside the text, so the wording around it may change freely.
        EXPECT_NE(notice->noticeLabel->text().find(std::to_string(notice->totalPrice)), std::string::npos);
    }
}

}  // namespace
}  // namespace tests
