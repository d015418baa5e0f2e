// The aid items taken up by touch from their buttons: what they give and cost, the camera that the adrenaline and
// the defibrillator take over the chest and give back, and the buttons working again afterwards.
#include <gtest/gtest.h>

#include "../operation/aid_world.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"
#include "tools/adrenaline.h"
#include "tools/aid_camera.h"
#include "tools/chu_chan.h"

namespace tests {
namespace {

using Shop = DataManager::ShopToolType;

struct Pose {
    engine::vec3 position, euler;
    bool inside;
};

Pose CameraPose() {
    OperationCamMov& camera = *OperationCamMov::Current();
    return {camera.transform().position(), camera.transform().eulerAngles(), camera.isIn};
}

void ExpectPose(const Pose& expected) {
    Pose now = CameraPose();
    EXPECT_LT(glm::length(now.position - expected.position), 1e-3f);
    EXPECT_LT(glm::length(now.euler - expected.euler), 1e-2f);
    EXPECT_EQ(now.inside, expected.inside);
}

// What the chest view switched off works again: the camera button may be used, the drawer's handle and the shop
// take taps.
void ExpectScreenLive(UIPlaying& p) {
    EXPECT_TRUE(p.canMovCam);
    EXPECT_TRUE(p.arrowBoxCollider->enabled());
    EXPECT_TRUE(p.shopBtn->GetComponent<engine::WidgetCollider>()->enabled());
}

// The camera looks straight down from 7.4 above the patient's chest.
void ExpectOverChest() {
    engine::Transform& rig = OperationCamMov::Current()->transform();
    EXPECT_LT(glm::length(rig.position() - (aid_camera::ChestPoint() + engine::vec3(0, 7.4f, 0))), 1e-3f);
    EXPECT_GT(glm::dot(rig.forward(), engine::vec3(0, -1, 0)), 0.999f);
    EXPECT_FALSE(UIPlaying::Instance->canMovCam);
}

class AidItems : public testing::TestWithParam<bool> {};  // the camera outside or inside the patient

TEST_P(AidItems, TheBloodBagAndTheSuperStypticActAtOnceAndTheButtonsWorkAgain) {
    AidWorld w(10, GetParam());
    w.SeenAidTutorials();
    UIPlaying& p = w.playing();
    w.Stock(Shop::BloodBag, 2);
    w.Stock(Shop::SuperStyptic, 1);
    p.SetCurHalth(3500);
    Pose before = CameraPose();
    w.TapOn(*p.bloodBagBtnSprite);
    EXPECT_EQ(p.CurHalth(), 4000);  // 1000 more, held to the most health there is
    EXPECT_EQ(w.Stock(Shop::BloodBag), 1);
    EXPECT_FALSE(w.InHand());
    EXPECT_EQ(p.bloodBagNumLabel->text(), "x1");
    EXPECT_EQ(p.SelectedToolName(), "nothing");
    p.SetCurHalth(2000);
    w.TapOn(*p.bloodBagBtnSprite);
    EXPECT_EQ(p.CurHalth(), 3000);
    EXPECT_EQ(w.Stock(Shop::BloodBag), 0);
    EXPECT_TRUE(p.bloodBagPlus->activeSelf());
    EXPECT_TRUE(p.b_SingleBleeding);  // the drain runs again

    p.SetLoseHealthVal(40);
    w.TapOn(*p.superStypicBtnSprite);
    EXPECT_EQ(p.LoseHealthVal(), 0);
    EXPECT_EQ(w.Stock(Shop::SuperStyptic), 0);
    EXPECT_TRUE(w.data().HasShowSuperStypicTutorial());
    EXPECT_FALSE(w.InHand());
    EXPECT_TRUE(p.canMovCam);
    ExpectPose(before);
}

TEST_P(AidItems, TheAdrenalineInjectsOverTheChestInThreeSecondsAndGivesTheCameraBack) {
    AidWorld w(10, GetParam());
    w.SeenAidTutorials();
    UIPlaying& p = w.playing();
    w.Stock(Shop::NeedleB, 2);
    p.SetCurHalth(3000);
    Pose before = CameraPose();
    w.TapOn(*p.adrenalineBtnSprite);
    ASSERT_TRUE(w.InHand());
    EXPECT_EQ(w.registry().ToolIndex(), SelectTool::AdrenalineIndex);
    ExpectOverChest();
    EXPECT_FALSE(p.b_SingleBleeding);
    EXPECT_EQ(p.adrenalineBtnSprite->spriteName(), UIPlaying::SelectedToolBtnSpriteName);
    // No touch is needed; another aid waits until this one is done.
    w.TapOn(*p.bloodBagBtnSprite);
    EXPECT_EQ(w.registry().ToolIndex(), SelectTool::AdrenalineIndex);
    w.Seconds(2.8f);
    EXPECT_TRUE(w.InHand());
    w.Seconds(0.3f);
    EXPECT_FALSE(w.InHand());
    EXPECT_EQ(p.CurHalth(), 4000);  // 2500 more, held to the most health there is
    EXPECT_EQ(w.Stock(Shop::NeedleB), 1);
    EXPECT_TRUE(w.data().HasUsedAdrenaline());
    EXPECT_TRUE(p.canMovCam);
    EXPECT_EQ(p.adrenalineBtnSprite->spriteName(), UIPlaying::OriToolBtnSpriteName);
    ExpectPose(before);
    // Held on the operating area it takes half as long.
    p.SetCurHalth(1000);
    w.TapOn(*p.adrenalineBtnSprite);
    p.CanToolUsed = true;
    w.Seconds(1.6f);
    p.CanToolUsed = false;
    EXPECT_FALSE(w.InHand());
    EXPECT_EQ(p.CurHalth(), 3500);
    EXPECT_EQ(w.Stock(Shop::NeedleB), 0);
}

TEST_P(AidItems, AnAdrenalineCancelledBeforeItsEndGivesAndCostsNothing) {
    AidWorld w(10, GetParam());
    w.SeenAidTutorials();
    UIPlaying& p = w.playing();
    w.Stock(Shop::NeedleB, 1);
    p.SetCurHalth(1000);
    Pose before = CameraPose();
    w.TapOn(*p.adrenalineBtnSprite);
    w.Seconds(1);
    w.TapOn(*p.toolCancelBtn);
    w.Frames();
    EXPECT_FALSE(w.InHand());
    EXPECT_EQ(p.CurHalth(), 1000);
    EXPECT_EQ(w.Stock(Shop::NeedleB), 1);
    ExpectPose(before);
    ExpectScreenLive(p);
    // The camera's gestures and the buttons are back: the blood bag works.
    w.Stock(Shop::BloodBag, 1);
    w.TapOn(*p.bloodBagBtnSprite);
    EXPECT_EQ(p.CurHalth(), 2000);
}

TEST_P(AidItems, ThePaddlesLieOnTheChestAndOnceCancelledTheirEntryIsGreyed) {
    AidWorld w(10, GetParam());
    UIPlaying& p = w.playing();
    Pose before = CameraPose();
    p.OnSelectToolBtnClick(*p.btnFuncList.at(size_t(w.registry().AEDIndex)));  // its cell in the drawer
    w.Frames();
    ASSERT_TRUE(w.registry().curTool->GetComponent<ChuChan>());
    ExpectOverChest();
    // The paddles lie on the chest, in the middle of the view.
    engine::vec3 paddles = w.mainCamera().WorldToScreenPoint(w.registry().curTool->transform().position());
    EXPECT_NEAR(paddles.x, 240, 2);
    EXPECT_NEAR(paddles.y, 400, 2);
    w.TapOn(*p.toolCancelBtn);
    w.Frames();
    EXPECT_FALSE(w.InHand());
    ExpectPose(before);
    ExpectScreenLive(p);
    EXPECT_FALSE(w.registry().generateList[size_t(w.registry().AEDIndex)]->isEnabled);
}

INSTANTIATE_TEST_SUITE_P(OutsideAndInside, AidItems, testing::Bool());

// A tap on the operating area while the charge lies on the box shocks: 500 health, and the paddles go with the
// camera back where it was and their entry greyed.
TEST(Paddles, AShockOnTheBoxHealsAndPutsThePaddlesAway) {
    AidWorld w;
    w.SeenAidTutorials();
    UIPlaying& p = w.playing();
    p.SetCurHalth(1000);
    Pose before = CameraPose();
    p.OnSelectToolBtnClick(*p.btnFuncList.at(size_t(w.registry().AEDIndex)));
    w.Frames();
    ASSERT_TRUE(p.b_StartChuChanGame);
    float width = float(p.bedSpeedSprite->width());
    auto onBox = [&] {
        float boxX = p.CTGameTarArea->transform().localPosition().x;
        return gauge::ShockHits(p.GaugeFill(), width, boxX, p.CTGameTarAreaHeight - 4);
    };
    for (int i = 0; i < 600 && !onBox(); i++) w.Frames();
    ASSERT_TRUE(onBox());
    engine::vec2 middle{240, 400};
    w.world.input().FingerDown(0, middle);
    w.Frames();
    w.world.input().FingerUp(0, middle);
    w.Frames();
    EXPECT_EQ(p.CurHalth(), 1500);
    EXPECT_FALSE(w.InHand());
    EXPECT_FALSE(p.b_StartChuChanGame);
    w.Seconds(1.2f);
    ExpectPose(before);
    ExpectScreenLive(p);
    EXPECT_FALSE(w.registry().generateList[size_t(w.registry().AEDIndex)]->isEnabled);
}

TEST(AidItemsTutorials, DuringTheirTutorialsTheItemsLendOneAndGiveOneMore) {
    AidWorld w;
    UIPlaying& p = w.playing();
    w.data().isShowBloodBagTutorial = true;
    w.TapOn(*p.bloodBagBtnSprite);  // no blood bag, yet it is taken
    EXPECT_EQ(p.CurHalth(), 4000);
    EXPECT_EQ(w.Stock(Shop::BloodBag), 1);
    EXPECT_TRUE(w.data().HasShowBloodBagTutorial());
    EXPECT_FALSE(w.data().isShowBloodBagTutorial);
    w.data().isShowSuperStypicTutorial = true;
    w.Stock(Shop::SuperStyptic, 0);
    p.SetLoseHealthVal(50);
    w.TapOn(*p.superStypicBtnSprite);
    EXPECT_EQ(p.LoseHealthVal(), 0);
    EXPECT_EQ(w.Stock(Shop::SuperStyptic), 1);
    // Paddles used in their tutorial keep their entry.
    w.data().isShowAEDTutorial = true;
    w.Take("ChuChan");
    w.Frames();
    p.OnToolCancelBtnClick();
    w.Frames();
    EXPECT_TRUE(w.registry().generateList[size_t(w.registry().AEDIndex)]->isEnabled);
}

// In the ambulance and on the battlefield the outside-only layer shows exactly while the chest view is taken.
TEST(AidItemsArrival, TheOutsideOnlyLayerShowsWhileTheChestIsInView) {
    AidWorld w;
    UIPlaying& p = w.playing();
    OperationCamMov::Current()->curScence = OperationCamMov::ScenceName::Ambulance;
    auto layerShown = [&] { return (w.mainCamera().cullingMask >> aid_camera::OutsideOnlyLayer & 1) != 0; };
    w.mainCamera().cullingMask &= ~(1 << aid_camera::OutsideOnlyLayer);
    w.Stock(Shop::NeedleB, 1);
    w.TapOn(*p.adrenalineBtnSprite);
    EXPECT_TRUE(layerShown());
    w.Seconds(3.2f);
    EXPECT_FALSE(w.InHand());
    EXPECT_FALSE(layerShown());
    w.Take("ChuChan");
    w.Frames();
    EXPECT_TRUE(layerShown());
    p.OnToolCancelBtnClick();
    w.Frames();
    EXPECT_FALSE(layerShown());
}

}  // namespace
}  // namespace tests
