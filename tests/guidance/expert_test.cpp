// The expert assistant in a real operation scene: what a use costs, which step it performs, and that no step can
// leave the player waiting.
#include "guidance/expert.h"

#include <gtest/gtest.h>

#include "../operation/aid_world.h"
#include "body/knife_wound_mgr.h"
#include "camera/camera_move_interface.h"
#include "guidance/expert_steps.h"
#include "platform/ui/widget_collider.h"
#include "tools/saw.h"

namespace tests {
namespace {

struct ExpertWorld : AidWorld {
    explicit ExpertWorld(int level, D disease = D::Heart_Change) : AidWorld(level) {
        DiseaseMgr::Instance->curDiseaseType = disease;
        Stock(DataManager::ShopToolType::Expert, 5);
        playing().UpdateAidBtnState();
    }
    Expert& expert() { return *dynamic_cast<Expert*>(playing().expertScript.ifAlive()); }
    void Tap() { TapOn(*playing().expertBtnSprite); }
    void Use(std::vector<int> steps) {
        data().expertStepDict[data().curLevelIndex] = steps;
        Tap();
    }
    // Starts a use with this level's list and runs it through its fade.
    void UseThroughFade() {
        Tap();
        Seconds(0.7f);
    }
    bool ButtonUsable() {
        return playing().expertBtnSprite->gameObject().GetComponent<engine::WidgetCollider>()->enabled();
    }
    int Wounds() { return registry().knifeWoundContainer->transform().childCount(); }
};

TEST(Expert, AUseFadesThroughBlackAndPerformsTheFirstStepThatIsNotDoneForOneItem) {
    ExpertWorld w(12);  // a heart change: incision, bones, organ, new organ, suture
    w.Tap();            // four frames, the first of the fade among them
    w.Seconds(0.1f);
    float halfway = w.playing().backButton->color().a;
    w.Seconds(0.3f);
    EXPECT_GT(w.playing().backButton->color().a, halfway);  // darker towards black, where the step is chosen
    ASSERT_NE(w.expert().expertBase, nullptr);
    EXPECT_EQ(w.Wounds(), 0);
    w.Seconds(0.3f);
    EXPECT_LT(w.playing().backButton->color().a, 0.05f);
    EXPECT_EQ(w.Wounds(), 1);  // the incision, on the target line
    EXPECT_EQ(w.Stock(DataManager::ShopToolType::Expert), 4);
    EXPECT_TRUE(w.expert().IsWorking());
    // The retractor's full opening is its end; the next use skips the incision that is now there.
    w.expert().ExpertOptFinish();
    EXPECT_FALSE(w.expert().IsWorking());
    EXPECT_TRUE(w.ButtonUsable());
    w.UseThroughFade();
    EXPECT_TRUE(w.data().isBoneFlys);
    EXPECT_EQ(w.Wounds(), 1);
    EXPECT_EQ(w.Stock(DataManager::ShopToolType::Expert), 3);
}

TEST(Expert, AUseWithNoStepLeftTakesNoItemAndGreysTheButton) {
    ExpertWorld w(28, DiseaseMgr::DiseaseType::LegLeft_Amputation);
    w.data().SetisKeyStepFinish(true);
    w.Tap();
    EXPECT_FALSE(w.expert().IsWorking());
    EXPECT_EQ(w.Stock(DataManager::ShopToolType::Expert), 5);
    EXPECT_FALSE(w.ButtonUsable());
}

TEST(Expert, ItsTutorialsUseLendsTheItemAndTheLastStepGreysTheButton) {
    ExpertWorld w(28, DiseaseMgr::DiseaseType::LegLeft_Amputation);
    w.data().isShowExpertTutorial = true;
    w.UseThroughFade();
    EXPECT_EQ(w.Stock(DataManager::ShopToolType::Expert), 6);
    w.expert().ExpertOptFinish();
    EXPECT_FALSE(w.ButtonUsable());
}

TEST(Expert, AJumpInsideFromOutsideRecordsTheAnglesThatTheWayOutReturnsTo) {
    ExpertWorld w(12);
    w.mainCamera().transform().SetEulerAngles({55, 180, 0});
    engine::vec3 before = w.mainCamera().transform().eulerAngles();
    w.Use({11});
    w.Seconds(0.4f);
    EXPECT_TRUE(OperationCamMov::Current()->isIn);
    engine::vec3 recorded = OperationCamMov::Current()->camMoveClass->startMovInEulerAngle;
    EXPECT_NEAR(recorded.x, before.x, 0.01f);
    EXPECT_NEAR(recorded.y, before.y, 0.01f);
}

// Only the first levels glide the camera back over the target line, and only from outside the body.
TEST(Expert, OnTheFirstLevelsAStepThatEndsOutsideLetsTheCameraRecentreAgain) {
    using D = DiseaseMgr::DiseaseType;
    struct Row {
        int level, step;
        D disease;
        bool recentres;
    };
    for (Row row : {Row{2, 3, D::LegLeft_Amputation, true}, Row{3, 3, D::LegLeft_Amputation, false},
                    Row{2, 11, D::Heart_Change, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << " step " << row.step);
        ExpertWorld w(row.level, row.disease);
        OperationCamMov& camera = *OperationCamMov::Current();
        camera.SetMovBackState(false);
        w.Use({row.step});
        w.Seconds(0.8f);
        w.expert().ExpertOptFinish();
        EXPECT_FALSE(w.expert().IsWorking());
        EXPECT_EQ(camera.camMoveClass->canMovBack, row.recentres);
    }
}

TEST(Expert, AStepTakesItsInstrumentUpAgainAndEndsWhenTheLevelHasNone) {
    {
        ExpertWorld w(28, DiseaseMgr::DiseaseType::LegLeft_Amputation);
        w.UseThroughFade();
        ASSERT_TRUE(w.InHand());
        EXPECT_TRUE(w.Tool<Saw>().force);
        w.playing().OnToolCancelBtnClick();
        w.Frames(2);
        EXPECT_TRUE(w.InHand());
        EXPECT_TRUE(w.Tool<Saw>().force);
    }
    // Without a saw on the bar the step cannot be performed: it ends instead of waiting.
    ExpertWorld heart(12);
    auto& bar = heart.registry().generateList;
    std::erase_if(bar, [](auto& model) { return model->toolName == "Saw"; });
    heart.Use({3});
    heart.Seconds(0.8f);
    EXPECT_FALSE(heart.expert().IsWorking());
    EXPECT_FALSE(heart.InHand());
}

TEST(Expert, TheSutureHealsAWoundThatHasNoStitchAreas) {
    ExpertWorld w(12);
    auto wound = engine::Templates::Instantiate("Assistant/Wound", w.world, w.registry().knifeWoundContainer);
    w.Frames();
    KnifeWoundMgr& mgr = *wound->GetComponent<KnifeWoundMgr>();
    mgr.cureWoundContainer = w.registry().cureWoundContainer;
    w.Use({2});
    w.Seconds(1.2f);
    EXPECT_TRUE(mgr.isSutured);
    EXPECT_FALSE(w.expert().IsWorking());
}

}  // namespace
}  // namespace tests
