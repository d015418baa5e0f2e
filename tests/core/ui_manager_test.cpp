/*
 * Drives UIManager through a stack of stub screens and checks the depths, events, back key and
 * scene choice that come out. The fixture writes a template for each screen name, puts a widget
 * root in the world, and then starts the services, so EnableUIPanel can build real objects from
 * those templates. Closing the last screen can open the daily bonus, so tests that need an empty
 * stack to stay empty first clear SetIsFirstBackMainTable or run with a FakePlaying in the world.
 * Destroyed objects and key presses take effect over frames, which is why Frames stands between
 * some steps and their checks.
 */
#include "core/ui_manager.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core_world.h"
#include "platform/data/templates.h"
#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widgets.h"
#include "tests/core/screen_folder.h"

namespace tests {
namespace {

// A screen that counts the back keys it takes instead of closing (as the main table does).
class TestScreen : public UIPanelFunc {
public:
    void OnEscapeKeyBtnClick() override {
        escapes++;
        // With closes false the screen only counts the key and stays open, so a test can tell who
        // received it.
        if (closes) UIPanelFunc::OnEscapeKeyBtnClick();
    }
    int escapes = 0;
    bool closes = true;
};
// The name registered here has to match the type string that SetUp writes into the templates.
ENGINE_COMPONENT(TestScreen);

// The overlay's answers are plain fields, so a test can change the step or the button between two
// openings and see the next layout follow.
class TestTutorial : public UIPanelFunc, public TutorialOverlay {
public:
    bool ContinueButtonShown() const override { return continueShown; }
    int CurrentStep() const override { return step; }
    bool continueShown = false;
    int step = 10;
};
ENGINE_COMPONENT(TestTutorial);

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto name : {"Shop", "Cash", "Energy", "DailyReward", "Setting"}) WriteScreen(name, "TestScreen");
        WriteScreen("Tutorial", "TestTutorial");
        w.world.Provide(std::make_unique<engine::Widgets>());
        w.world.CreateObject("UI Root")->AddComponent<engine::UIRoot>();
        w.StartServices();
        w.Frames();
        // While this is still a first play no screen takes the back key, which the back key test
        // shows by setting it again.
        w.data().SetIsFirstPlay(false);
    }
    void WriteScreen(const std::string& name, const std::string& type) { folder.WriteScreen(name, type); }
    UIManager& ui() { return *UIManager::Instance; }
    int Depth(UIPanelType type) { return ui().GetPanelDepth(type); }
    int Generated() { return generated; }
    // Counts openings in generated and emptyings of the stack in emptied; closing a screen that
    // has another beneath it does not raise emptied.
    void Listen() {
        auto owner = w.startup->GetComponent<UIManager>();
        ui().OnGeneratePanel.Subscribe(owner.get(), [this] { generated++; });
        ui().OnDisablePanel.Subscribe(owner.get(), [this] { emptied++; });
    }
    // Releases the key as well, so that a second call is a new press and not the same one held.
    void BackKey() {
        w.world.input().BackKey(true);
        w.Frames();
        w.world.input().BackKey(false);
        w.Frames();
    }

    // Declared before the world, so the folder is built first and destroyed after it.
    ScreenFolder folder;
    CoreWorld w;
    int generated = 0, emptied = 0;
};

TEST_F(UIManagerTest, StackedScreensTakeEvenDepthsWithTheBlockerJustUnderTheTop) {
    Listen();
    w.data().SetIsFirstBackMainTable(false);
    ui().EnableUIPanel(UIPanelType::Shop);
    ui().EnableUIPanel(UIPanelType::Cash);
    // Shop is already open under Cash: the repeat raises neither generated nor PanelNum and does
    // not bring Shop to the top.
    ui().EnableUIPanel(UIPanelType::Shop);
    EXPECT_EQ(generated, 2);
    EXPECT_EQ(ui().PanelNum(), 2);
    EXPECT_EQ(Depth(UIPanelType::Shop), 2);
    EXPECT_EQ(ui().GetDisablePanelDepth(), 4);
    EXPECT_EQ(Depth(UIPanelType::Cash), 6);
    EXPECT_EQ(ui().TopPanelType(), UIPanelType::Cash);
    ui().DisableUIPanel(UIPanelType::Cash);
    // The layout is redone from the bottom in steps of two. With Shop and Cash it was Shop 2,
    // blocker 4, Cash 6; with Shop alone the blocker takes 2 and Shop 4.
    EXPECT_EQ(ui().GetDisablePanelDepth(), 2);
    EXPECT_EQ(Depth(UIPanelType::Shop), 4);
    EXPECT_EQ(Depth(UIPanelType::Cash), UIManager::NoPanelDepth);
    EXPECT_EQ(emptied, 0);
    ui().DisableUIPanel(UIPanelType::Shop);
    EXPECT_EQ(emptied, 1);
    EXPECT_FALSE(ui().disablePanel->gameObject().activeSelf());
    EXPECT_EQ(ui().TopPanelType(), UIPanelType::Null);
    w.Frames();
    EXPECT_FALSE(w.world.FindObject("Shop"));
}

TEST_F(UIManagerTest, AScreenWhoseObjectWentAnotherWayCountsAsClosed) {
    w.data().SetIsFirstBackMainTable(false);
    ui().EnableUIPanel(UIPanelType::Shop);
    w.world.Destroy(*w.world.FindObject("Shop"));
    w.Frames();
    EXPECT_EQ(ui().PanelNum(), 0);
    ui().EnableUIPanel(UIPanelType::Shop);
    ui().EnableUIPanel(UIPanelType::Cash);
    EXPECT_EQ(ui().PanelNum(), 2);
    // Shop 2, blocker 4, Cash 6, as on a fresh stack; an entry left over from the destroyed Shop
    // would push Cash higher.
    EXPECT_EQ(Depth(UIPanelType::Cash), 6);
}

// The desktop host keeps a widget root of its own across scenes; screens must not go under it, or they would outlive
// the scene that opened them and cover the next one.
TEST_F(UIManagerTest, ScreensGoUnderTheScenesWidgetRootNotOneThatOutlivesScenes) {
    w.data().SetIsFirstBackMainTable(false);
    auto host = w.world.CreateObject("Host Root");
    host->AddComponent<engine::UIRoot>();
    w.world.DontDestroyOnLoad(*host);
    w.world.Destroy(*w.world.FindObject("UI Root"));  // the old scene's root, gone with its scene
    auto scene = w.world.CreateObject("Scene Root");
    scene->AddComponent<engine::UIRoot>();
    // Lets the old root really go before Shop opens, so the choice is between the host's root and
    // the new scene's.
    w.Frames();
    ui().EnableUIPanel(UIPanelType::Shop);
    auto shop = w.world.FindObject("Shop");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->transform().parent(), scene->handle());
}

TEST_F(UIManagerTest, TheTutorialOverlayLeadsOnTheMenusUnlessItsContinueButtonIsUp) {
    ui().EnableUIPanel(UIPanelType::Tutorial);
    auto& tutorial = dynamic_cast<TestTutorial&>(*ui().tutorialPanel);
    EXPECT_EQ(tutorial.Depth(), UIManager::TutorialDepth);
    ui().EnableUIPanel(UIPanelType::Shop);
    EXPECT_EQ(Depth(UIPanelType::Shop), 2);
    EXPECT_EQ(ui().GetDisablePanelDepth(), 4);
    // The overlay counts as the top here, so the blocker lies between it and Shop: 2, 4, 6.
    EXPECT_EQ(tutorial.Depth(), 6);
    tutorial.step = TutorialOverlay::ClickEquip;
    ui().EnableUIPanel(UIPanelType::Cash);
    EXPECT_EQ(Depth(UIPanelType::Cash), 6);
    // At this step the overlay drops below the whole stack, and Cash takes the top place at 6.
    EXPECT_EQ(tutorial.Depth(), 1);
    tutorial.continueShown = true;
    ui().DisableUIPanel(UIPanelType::Cash);
    EXPECT_EQ(Depth(UIPanelType::Shop), 2);  // the layout waits while the overlay's button is up
    ui().DisableUIPanel(UIPanelType::Tutorial);
    EXPECT_FALSE(ui().tutorialPanel);
    // Closing the overlay ends the wait, and Shop gets the depths of a lone screen: blocker 2,
    // Shop 4.
    EXPECT_EQ(ui().GetDisablePanelDepth(), 2);
    EXPECT_EQ(Depth(UIPanelType::Shop), 4);
}

TEST_F(UIManagerTest, TheFirstEmptyStackOnTheMainTableOpensTheDailyBonusOnce) {
    Listen();
    ui().EnableUIPanel(UIPanelType::Setting);
    ui().DisableUIPanel(UIPanelType::Setting);
    EXPECT_EQ(ui().TopPanelType(), UIPanelType::DailyBonus);
    EXPECT_EQ(emptied, 1);
    // The flag is saved when the bonus opens, so closing the bonus below empties the stack for
    // good instead of opening it again.
    EXPECT_TRUE(w.store().HasKey("IsFirstBackMainTable"));
    ui().DisableUIPanel(UIPanelType::DailyBonus);
    EXPECT_EQ(ui().PanelNum(), 0);
    EXPECT_EQ(emptied, 2);
}

TEST_F(UIManagerTest, DialogsOverAnOperationRestartItsClockOnlyWhenNoShopIsLeftOpen) {
    auto playing = w.world.CreateObject("Playing")->AddComponent<FakePlaying>();
    ui().EnableUIPanel(UIPanelType::Shop);
    ui().EnableUIPanel(UIPanelType::Energy);
    ui().DisableUIPanel(UIPanelType::Energy);
    // Shop is still open under Energy, so the clock is not restarted yet.
    EXPECT_EQ(playing->timerStarts, 0);
    ui().DisableUIPanel(UIPanelType::Shop);
    EXPECT_EQ(playing->timerStarts, 1);
    ui().EnableUIPanel(UIPanelType::Cash);
    ui().DisableUIPanel(UIPanelType::Cash);
    EXPECT_EQ(playing->timerStarts, 2);
    EXPECT_EQ(ui().PanelNum(), 0);  // no daily bonus during an operation
}

TEST_F(UIManagerTest, TheBackKeyGoesToTheTopScreenAndToTheMainTableOnlyOverAnEmptyStack) {
    w.data().SetIsFirstBackMainTable(false);
    auto table = w.world.CreateObject("MainTable")->AddComponent<TestScreen>();
    // The table is made directly and not through EnableUIPanel, so it is not in the stack and
    // PanelNum leaves it out.
    table->curPanelType = UIPanelType::MainTable;
    table->closes = false;
    ui().EnableUIPanel(UIPanelType::Shop);
    w.Frames();
    BackKey();
    EXPECT_EQ(ui().PanelNum(), 0);
    EXPECT_EQ(table->escapes, 0);
    BackKey();
    EXPECT_EQ(table->escapes, 1);
    // Before the first level has ever been started no screen takes it.
    w.data().SetIsFirstPlay(true);
    ui().EnableUIPanel(UIPanelType::Shop);
    w.Frames();
    BackKey();
    EXPECT_EQ(ui().PanelNum(), 1);
    EXPECT_EQ(table->escapes, 1);
}

// The order of the rows matters: "Nowhere" expects 3 only because "OperationScence" chose 3 just
// before it.
TEST_F(UIManagerTest, SceneNamesChooseTheirBuildIndexAndOtherNamesKeepTheLastOne) {
    for (auto [name, index] : {std::pair{"CTRoom", 3},
                               {"OperationScence", 3},
                               {"Nowhere", 3},
                               {"Ambulance", 4},
                               {"BattleFieldHospital", 5},
                               {"ElevatorScence", 6},
                               {"MainUI", 1}}) {
        try {
            ui().LoadScence(name);
        } catch (const engine::CheckedError&) {
            // There are no scenes to load in this world; only the choice matters here.
        }
        // Holds even when the load throws, because the index is stored before the scene is asked
        // for.
        EXPECT_EQ(ui().loadLevel, index) << name;
    }
}

}  // namespace
}  // namespace tests
