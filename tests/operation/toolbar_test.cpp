// The operation screen's tool bar: its cells, selecting and cancelling, greyed cells, the drawer's handle and the
// energy clock.
#include <gtest/gtest.h>

#include "aid_world.h"
#include "core/button_base.h"
#include "guidance/ui_tutorial.h"
#include "operation/generate_tool_by_name.h"
#include "operation/prepare_disease.h"
#include "operation/select_tool.h"
#include "operation/ui_playing_arrow.h"
#include "operation_world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/transform.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace tests {
namespace {

// The disease is set before LoadOperation, because the scene reads it while it loads, and four
// frames then let the bar build itself. The accessors look their object up again at each call, so
// they stay right after a test has the bar rebuilt. Since cell() uses at(), a wrong index in a
// test throws instead of reading past the list.
struct Bar : OperationWorld {
    explicit Bar(int level = 10) : OperationWorld(level) {
        DiseaseMgr::Instance->curDiseaseType = DiseaseMgr::DiseaseType::Appendix_Excise;  // no replacement organ
        LoadOperation();
        Frames(4);
    }
    engine::Transform& grid() { return playing().toolGrid->transform(); }
    ButtonBase& cell(int i) { return *playing().btnFuncList.at(size_t(i)); }
    float cellX(int i) { return cell(i).transform().localPosition().x; }
    UIPlayingArrow& arrow() { return *playing().arrowScript; }
    std::string handBox() {
        return playing().transform().Find("InHand/Box")->GetComponent<engine::Sprite>()->spriteName();
    }
    std::vector<std::string> names() {
        std::vector<std::string> texts;
        for (auto& label : playing().btnLabelList) texts.push_back(label->text());
        return texts;
    }
    float handleX() { return arrow().transform().localPosition().x; }
};

TEST(ToolBar, ACellForEachInstrumentWithItsNameAndNoneAddedOnARebuild) {
    Bar w;
    // The one child beyond the instrument count is the hidden one at index 0, which the next check
    // looks at. This is an ASSERT because GetChild(0) needs a child to be there.
    ASSERT_EQ(w.grid().childCount(), SelectTool::SceneToolCount + 1);
    EXPECT_FALSE(w.grid().GetChild(0)->activeSelf());
    EXPECT_EQ(w.names(),
              (std::vector<std::string>{"FORCEPS", "NARCOSIS", "SCALPEL", "RETRACTOR", "NEEDLE", "GAUZE", "STYPTIC",
                                        "LASER", "HAMMER", "FORCEPS", "SAW", "AED", "POWER SAW", "POWER DRILL"}));
    // The cells rest at their full size (their press feedback waits for a press), one under another, 140 apart.
    for (auto& cell : w.playing().btnFuncList) EXPECT_EQ(cell->transform().localScale(), engine::vec3(1));
    EXPECT_FLOAT_EQ(w.cell(0).transform().localPosition().y - w.cell(1).transform().localPosition().y, 140);
    // A second call has to reuse the cells it finds. Were it to add cells again, the child count
    // below would grow.
    w.playing().AdaptToolNumber();
    EXPECT_EQ(w.grid().childCount(), SelectTool::SceneToolCount + 1);
}

// The shop's finer instruments, once equipped, go by their own names on the cells.
TEST(ToolBar, TheShopsFinerInstrumentsGoByTheirOwnNames) {
    Bar w;
    using Shop = DataManager::ShopToolType;
    // Five equipped items change five names, at indexes 0, 1, 2, 5 and 6. The second FORCEPS, at
    // index 9, keeps its plain name, so the lookup must tell the two forceps apart.
    for (Shop type : {Shop::Knife, Shop::NeedleA, Shop::Tweezers, Shop::Spray, Shop::Bandage})
        w.data().SetToolEquipped(type);
    w.playing().AdaptToolNumber();  // names the cells again
    EXPECT_EQ(w.names(), (std::vector<std::string>{"ALLOY FORCEPS", "PRO NARCOSIS", "TITANIUM SCALPEL", "RETRACTOR",
                                                   "NEEDLE", "SILK GAUZE", "MIRACLE STYPTIC", "LASER", "HAMMER",
                                                   "FORCEPS", "SAW", "AED", "POWER SAW", "POWER DRILL"}));
}

// Follows one instrument through the whole cycle: empty hand, taken up, tapped again, swapped for
// another, put away. Each step starts from the state the step before it left, so the order of the
// calls matters.
TEST(ToolBar, ACellTakesItsInstrumentUpAndStandsOutUntilTheCancelPutsItAway) {
    Bar w;
    EXPECT_EQ(w.handBox(), "hand_box_empty");  // an empty hand has no name strip
    w.playing().OnSelectToolBtnClick(w.cell(2));
    // A frame passes before the strip in the hand is read. After the cancel further down, the
    // empty strip is expected at once, without a frame.
    w.Frames();
    EXPECT_EQ(w.handBox(), "hand_box");
    EXPECT_EQ(SelectTool::Instance->ToolIndex(), 2);
    EXPECT_TRUE(SelectTool::Instance->curTool);
    EXPECT_FLOAT_EQ(w.cellX(2), UIPlaying::CellShift);
    EXPECT_EQ(w.playing().btnSpriteList[2]->spriteName(), UIPlaying::SelectedToolBtnSpriteName);
    EXPECT_TRUE(w.playing().toolCancelBtn->activeInHierarchy());
    // Tapping it again takes up a new instrument and keeps the cell out; another cell moves the first one back.
    w.playing().OnSelectToolBtnClick(w.cell(2));
    // The shift is a place and not a step added on each tap: a second tap on the same cell still
    // leaves it at CellShift, not at twice that.
    EXPECT_FLOAT_EQ(w.cellX(2), UIPlaying::CellShift);
    w.playing().OnSelectToolBtnClick(w.cell(4));
    EXPECT_FLOAT_EQ(w.cellX(2), 0);
    EXPECT_EQ(w.playing().btnSpriteList[2]->spriteName(), UIPlaying::OriToolBtnSpriteName);
    w.playing().OnToolCancelBtnClick();
    EXPECT_FLOAT_EQ(w.cellX(4), 0);
    EXPECT_FALSE(SelectTool::Instance->curTool);
    EXPECT_EQ(w.playing().SelectedToolName(), "nothing");
    EXPECT_EQ(w.handBox(), "hand_box_empty");
    EXPECT_FALSE(w.playing().toolCancelBtn->activeInHierarchy());
    // The cancel empties the hand but keeps the index of the last tapped cell, so lastBtnIndex
    // cannot be used to tell whether an instrument is held.
    EXPECT_EQ(w.playing().lastBtnIndex, 4);
}

TEST(ToolBar, GreyingTheCellInHandPutsTheInstrumentAwayAndOutOfRangeIndexesAreIgnored) {
    Bar w;
    w.playing().OnSelectToolBtnClick(w.cell(3));
    w.Frames();
    w.playing().DisableSelectToolBtn(3);
    // No frame runs between the greying and this check, so the instrument must be put away inside
    // DisableSelectToolBtn itself.
    EXPECT_FALSE(SelectTool::Instance->curTool);
    EXPECT_FALSE(w.cell(3).isActive);
    EXPECT_EQ(w.playing().btnSpriteList[3]->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    w.playing().EnableSelectToolBtn(3);
    EXPECT_TRUE(w.cell(3).isActive);
    // One index lies past the end and one before the start. No check follows, as the test passes
    // when both calls simply return.
    w.playing().DisableSelectToolBtn(99);
    w.playing().EnableSelectToolBtn(-1);
}

TEST(ToolBar, TheTrainingOperationsReportTheTappedCell) {
    Bar w(UIPlaying::TrainingLevelA);
    w.playing().OnSelectToolBtnClick(w.cell(2));
    int reports = 0;
    // Looks through the arguments of all recorded host calls, whatever the call is named. The sum
    // counts matching arguments, so a name sent twice within one call would fail the test too.
    for (auto& call : w.host->calls) {
        for (auto& arg : call.args) reports += arg == engine::HostValue("Opt_Scalpel");
    }
    EXPECT_EQ(reports, 1);
}

TEST(Drawer, AReleaseSnapsToTheNearerPlaceAndADragPastEitherIsIgnored) {
    Bar w;
    UIPlayingArrow& a = w.arrow();
    // Puts the handle at x, lets go and gives the slide ten frames, one more than it needs. The
    // drawer keeps the state this leaves, so the next release starts from there.
    auto releaseAt = [&](float x) {
        a.MoveAllThings({x, -76, 0});
        a.OnBtnLeave();
        w.Frames(10);
        return a.isOpen;
    };
    float closed = a.arrowLeftLimit, open = a.arrowRightLimit;
    EXPECT_FLOAT_EQ(open - closed, 170);
    // What counts is how far the handle was pulled from its resting place, not which side of the
    // middle it is on. From closed, 5 of the 170 units fall back and 11 open the drawer; from
    // open, 9 spring back and 11 close it.
    EXPECT_FALSE(releaseAt(closed + 5));
    EXPECT_FLOAT_EQ(w.handleX(), closed);
    EXPECT_TRUE(releaseAt(closed + 11));
    EXPECT_FLOAT_EQ(w.handleX(), open);
    EXPECT_TRUE(releaseAt(open - 9));
    EXPECT_FALSE(releaseAt(open - 11));
    // The drawer's content follows the handle: 170 further right when open.
    EXPECT_FLOAT_EQ(a.toolContainerUI->transform().localPosition().x, 0);
    w.world.input().FingerDown(0, {470, 300});
    w.Frames();
    a.OnArrowDrag();
    // The drag is dropped and not clamped: a clamped handle would now stand at the open limit.
    EXPECT_FLOAT_EQ(w.handleX(), closed);
    w.world.input().FingerUp(0, {470, 300});
}

TEST(Drawer, ATapOnTheHandleOpensItInNineFramesAndTakingAnInstrumentClosesIt) {
    Bar w;
    UIPlayingArrow& a = w.arrow();
    a.OnBtnLeave();
    a.OnBtnClick();
    w.Frames(8);
    // isOpen changes only when the slide ends, so after eight of the nine frames the drawer still
    // counts as closed.
    EXPECT_FALSE(a.isOpen);
    w.Frames(1);
    EXPECT_TRUE(a.isOpen);
    w.playing().OnSelectToolBtnClick(w.cell(0));
    w.Frames(9);
    EXPECT_FALSE(a.isOpen);
}

// The aid banner slides in over the open drawer; the instrument models, drawn over every widget, keep clear of it.
TEST(Drawer, ItsModelsKeepClearOfTheAidBannerOverIt) {
    Bar w;
    w.arrow().OnBtnClick();
    // Ten frames finish the drawer's nine-frame slide, so the models have reached their open
    // places before the banner comes in.
    w.Frames(10);
    w.playing().ShowBanner(DataManager::ShopToolType::BloodBag);
    w.Seconds(0.5f);
    engine::Object& face = *w.playing().transform().Find("Aids/BannerSlot/Banner")->transform().GetChild(0);
    float half = float(face.GetComponent<engine::Sprite>()->height()) / 2;
    engine::Camera& ui = *w.playing().uiCamera;
    // The banner's lower and upper edges are taken half its height from the centre in its own
    // space, then carried through the world to screen pixels, the units that screenClip uses.
    float low = ui.WorldToScreenPoint(face.transform().TransformPoint({0, -half, 0})).y;
    float high = ui.WorldToScreenPoint(face.transform().TransformPoint({0, half, 0})).y;
    int clear = 0;
    for (auto& model : SelectTool::Instance->toolList) {
        for (auto& renderer : model->GetComponentsInChildren<engine::Renderer>(true)) {
            engine::vec4 clip = renderer->screenClip;
            // A clip holds its lower edge in y and its height in w. It must start at or above the
            // banner's top, or end at or below its bottom, with half a pixel allowed for rounding.
            // For a banner from 300 to 360, a clip from 200 to 300 passes and one from 200 to 310
            // fails.
            EXPECT_TRUE(clip.y >= high - 0.5f || clip.y + clip.w <= low + 0.5f) << model->name();
            clear++;
        }
    }
    // Without this the test would also pass if no renderer had been found and nothing compared.
    EXPECT_GT(clear, 0);
}

// The level opens with the case sheet; a tap on the handle puts it away, and the clock runs again.
TEST(Drawer, ATapClosesTheCaseSheetButNotWhileTheTrainingHasTheRibsFlickedAway) {
    {
        // The inner block ends this world before the training world is built, because both are
        // reached through the same static Instance pointers.
        Bar w;
        ASSERT_TRUE(w.playing().profile->activeSelf());
        w.arrow().OnBtnLeave();
        w.arrow().OnBtnClick();
        EXPECT_FALSE(w.playing().profile->activeSelf());
        EXPECT_TRUE(w.playing().canTimerWork);
    }
    AidWorld t(UIPlaying::TrainingLevelB);
    t.Frames(10);
    ASSERT_TRUE(UITutorial::Instance);
    UITutorial::Instance->SetStep(UITutorial::RemoveBone);
    UIPlayingArrow& a = *t.playing().arrowScript;
    a.OnBtnLeave();
    a.OnBtnClick();
    // Ten frames are more than the slide takes, so a drawer still closed here never began to move.
    t.Frames(10);
    EXPECT_FALSE(a.isOpen);
    // The same taps on another step open the drawer, which shows that the step was what held it
    // shut.
    UITutorial::Instance->SetStep(UITutorial::SelectHammer);
    a.OnBtnLeave();
    a.OnBtnClick();
    t.Frames(10);
    EXPECT_TRUE(a.isOpen);
}

TEST(EnergyClock, ItCountsDownToTheNextEnergyRestartsWhenTheClockGoesBackAndHidesWhenFull) {
    Bar w;
    DataManager& data = w.data();
    engine::Label& label = *w.playing().energyTimeLabel;
    // Eight is the full amount: the text goes back to a whole period of ten minutes, and the label
    // is hidden.
    data.SetEnergyNum(8);
    w.playing().SetEnergyTime();
    EXPECT_EQ(label.text(), "10:00");
    EXPECT_FALSE(label.gameObject().activeSelf());

    data.SetEnergyNum(5);
    // 1250 seconds hold two whole periods of 600 with 50 left over. Energy therefore rises from 5
    // to 7, and 550 seconds remain, shown as 09:10.
    data.SetLastGiveEnergyTime(DataManager::TimeSec::LocalTime() - 1250);
    w.playing().SetEnergyTime();
    EXPECT_EQ(data.EnergyNum(), 7);
    EXPECT_EQ(label.text(), "09:10");
    EXPECT_TRUE(label.gameObject().activeSelf());
    EXPECT_EQ(data.LastGiveEnergyTime(), DataManager::TimeSec::LocalTime());

    // A clock set back an hour starts the period again rather than showing seventy minutes.
    data.SetLastGiveEnergyTime(DataManager::TimeSec::LocalTime() + 3600);
    w.playing().SetEnergyTime();
    EXPECT_EQ(label.text(), "10:00");
    EXPECT_EQ(data.LastGiveEnergyTime(), DataManager::TimeSec::LocalTime());
    // The restart only moves the stored time; no energy is given or taken for the hour.
    EXPECT_EQ(data.EnergyNum(), 7);
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

TEST(ToolBar, TheReplacementOrganJoinsTheBarWithACellOfItsOwn) {
    Bar w;
    w.Write("templates/Tools/Organ/Heart.yaml", "components:\n  - GenerateToolByName: {toolName: ZZHeart}\n");
    DiseaseMgr::Instance->curDiseaseType = DiseaseMgr::DiseaseType::Heart_Change;
    // The disease was changed after the scene had loaded, so the component that prepares the organ
    // is added by hand and gets three frames to work.
    SelectTool::Instance->gameObject().AddComponent<PrepareDisease>();
    w.Frames(3);
    ASSERT_EQ(SelectTool::Instance->toolList.size(), size_t(SelectTool::SceneToolCount + 1));
    EXPECT_EQ(SelectTool::Instance->toolList.back()->transform().parent(), SelectTool::Instance->gameObject().handle());
    // The hidden child, one cell for each scene instrument, and one for the organ.
    EXPECT_EQ(w.grid().childCount(), SelectTool::SceneToolCount + 2);
    // An organ's cell has no name, and no empty plate for one under its picture.
    SelectTool::Instance->generateList.front()->toolName = "ZZHeart";
    w.playing().AdaptToolNumber();
    engine::Label& name = *w.playing().btnLabelList.front();
    EXPECT_EQ(name.text(), "");
    EXPECT_FALSE(name.transform().GetChild(0)->activeSelf());
    EXPECT_TRUE(w.playing().btnLabelList[1]->transform().GetChild(0)->activeSelf());
}

}  // namespace
}  // namespace tests
