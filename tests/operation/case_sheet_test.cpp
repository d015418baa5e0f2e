// The case sheet: opening and closing it with the clock, signing only after the key step, the zoom, and the finger
// signature's texture and strokes.
#include <set>

#include <gtest/gtest.h>

#include "aid_world.h"
#include "guidance/ui_tutorial.h"
#include "operation_world.h"
#include "platform/render/texture.h"
#include "platform/scene/transform.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

bool ClockRuns(UIPlaying& p) { return p.canTimerWork && p.b_SinglerTimer; }
bool SheetOpen(UIPlaying& p) { return p.profile->activeSelf(); }
bool SignatureTakesTaps(UIPlaying& p) { return p.signName->GetComponent<engine::WidgetCollider>()->enabled(); }

// Pixels from the bottom left of the screen, for virtual units from its centre on a 480 x 800 screen.
engine::vec2 Px(float x, float y) { return {240 + x, 400 + y}; }

void Tap(OperationWorld& w, engine::vec2 at) {
    w.world.input().FingerDown(0, at);
    w.Frames(2);
    w.world.input().FingerUp(0, at);
    w.Frames(2);
}

TEST(CaseSheet, ARegularLevelOpensWithTheSheetTheClockStoppedAndTheSignatureOff) {
    OperationWorld w(10);
    w.LoadOperation();
    UIPlaying& p = w.playing();
    ASSERT_TRUE(SheetOpen(p));
    EXPECT_FALSE(ClockRuns(p));
    EXPECT_FALSE(SignatureTakesTaps(p));
    // The case button again while the sheet is open keeps the clock off and changes nothing else.
    p.OnCaseBtnClick(nullptr);
    EXPECT_TRUE(SheetOpen(p));
    EXPECT_FALSE(ClockRuns(p));
    w.Seconds(0.3f);
    Tap(w, Px(197, 264));  // the close button
    EXPECT_FALSE(SheetOpen(p));
    EXPECT_TRUE(ClockRuns(p));
    // Before the key step the signature cannot be tapped; after it, it can and its hint is gone.
    p.OnCaseBtnClick(nullptr);
    EXPECT_FALSE(SignatureTakesTaps(p));
    EXPECT_TRUE(p.signName->transform().GetChild(0)->activeSelf());
    p.OnProfileCrossBtnClick(nullptr);
    w.data().SetisKeyStepFinish(true);
    EXPECT_TRUE(p.isSignActive);
    p.OnCaseBtnClick(nullptr);
    EXPECT_TRUE(SignatureTakesTaps(p));
    EXPECT_FALSE(p.signName->transform().GetChild(0)->activeSelf());
}

TEST(CaseSheet, LevelFourAndTheArrivalScenesStartWithTheSheetClosed) {
    OperationWorld four(4);
    four.LoadOperation();
    EXPECT_FALSE(SheetOpen(four.playing()));
    OperationWorld ambulance(10);
    ambulance.Camera(OperationCamMov::ScenceName::Ambulance);
    ambulance.LoadOperation();
    EXPECT_FALSE(SheetOpen(ambulance.playing()));
}

// Two taps with a stroke between them: the box fills the view, the finger writes, and the observation follows the
// zoom back.
TEST(CaseSheet, SigningZoomsInWritesWithTheFingerAndStartsTheObservationAfterTheZoomOut) {
    OperationWorld w(10);
    w.LoadOperation();
    UIPlaying& p = w.playing();
    w.data().SetisKeyStepFinish(true);
    p.OnProfileCrossBtnClick(nullptr);
    p.OnCaseBtnClick(nullptr);
    w.Seconds(0.3f);
    Tap(w, Px(162.25f, -290));
    EXPECT_TRUE(p.canSign);
    w.Seconds(0.7f);
    EXPECT_EQ(p.profile->transform().localScale(), engine::vec3(UIPlaying::SignZoom));
    ASSERT_TRUE(p.signRealTexture);
    EXPECT_FALSE(p.signSomething);  // the tap that zoomed in wrote nothing
    w.world.input().FingerDown(0, Px(-100, 20));
    w.Frames(2);
    w.world.input().FingerMove(0, Px(80, -30));
    w.Frames(2);
    w.world.input().FingerUp(0, Px(80, -30));
    w.Frames(2);
    EXPECT_TRUE(p.signSomething);
    Tap(w, Px(0, 0));
    EXPECT_FALSE(p.canResponse);
    EXPECT_FALSE(p.isObserving);
    w.Seconds(0.7f);
    EXPECT_TRUE(p.isObserving);
    EXPECT_FALSE(SheetOpen(p));
}

// Closing the sheet while zoomed in (the pause button does) must not leave it zoomed: it would open off the screen.
TEST(CaseSheet, ClosingBetweenTheTwoTapsEndsTheSigningAndUndoesTheZoom) {
    OperationWorld w(10);
    w.LoadOperation();
    UIPlaying& p = w.playing();
    w.data().SetisKeyStepFinish(true);
    p.OnProfileCrossBtnClick(nullptr);
    p.OnCaseBtnClick(nullptr);
    p.OnSignNameClick(nullptr);
    w.Seconds(0.3f);
    p.OnPauseBtnClick(nullptr);
    EXPECT_FALSE(SheetOpen(p));
    EXPECT_FALSE(p.canSign);
    w.world.time().timeScale = 1;
    w.ui().DisableUIPanel(UIPanelType::Pause);
    p.OnCaseBtnClick(nullptr);
    w.Seconds(0.5f);
    EXPECT_EQ(p.profile->transform().localPosition(), engine::vec3(0));
    EXPECT_EQ(p.profile->transform().localScale(), engine::vec3(1));
    // The next tap on the signature zooms in again rather than out into an observation.
    p.OnSignNameClick(nullptr);
    EXPECT_TRUE(p.canSign);
    EXPECT_TRUE(p.canResponse);
}

// The training operation's tutorial leads to the sheet after the stitches: the sheet then lies above the blocker
// and the key step counts as done, so that the surgeon can sign at once.
class TutorialAt : public UIPanelFunc, public TutorialOverlay {
public:
    bool ContinueButtonShown() const override { return false; }
    int CurrentStep() const override { return step; }
    int step = 0;
};

TEST(CaseSheet, TheTrainingTutorialsStitchedStepOpensTheSheetAboveTheBlockerReadyToSign) {
    OperationWorld w(10);
    w.LoadOperation();
    w.data().curLevelIndex = UIPlaying::TrainingLevelB;  // the training's tool list needs its donor organ
    UIPlaying& p = w.playing();
    auto overlay = w.world.CreateObject("Tutorial")->AddComponent<TutorialAt>();
    w.ui().tutorialPanel = overlay;
    p.OnCaseBtnClick(nullptr);
    EXPECT_FALSE(w.data().isKeyStepFinish());
    p.OnProfileCrossBtnClick(nullptr);
    overlay->step = 24;
    p.OnCaseBtnClick(nullptr);
    EXPECT_TRUE(w.data().isKeyStepFinish());
    EXPECT_EQ(p.profile->GetComponent<engine::Panel>()->depth(), 99);
    EXPECT_EQ(w.ui().GetDisablePanelDepth(), 98);
    EXPECT_TRUE(SignatureTakesTaps(p));
}

// On the second training operation the overlay's finger leads the signing: it leaves the box to the writing,
// circles over it once the zoom has ended, asks for the second tap once a name is written, and goes with that tap.
TEST(CaseSheet, TheTrainingTutorialsFingerLeadsTheSigningTapWriteTap) {
    AidWorld w(UIPlaying::TrainingLevelB);
    w.Frames(10);
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    ASSERT_TRUE(overlay);
    UIPlaying& p = w.playing();
    p.OnCaseBtnClick(nullptr);
    overlay->SetClickGesture(engine::vec3(20, -20, 0), p.signName.get());
    p.OnSignNameClick(nullptr);
    EXPECT_FALSE(overlay->clickGesture->activeSelf());
    EXPECT_FALSE(Circling(*overlay));
    w.Seconds(0.7f);
    ASSERT_TRUE(Circling(*overlay));
    engine::vec2 box = w.ScreenPoint(*p.signName);
    EXPECT_LT(glm::distance(w.ScreenPoint(*overlay->movAroundGesture->transform().parent()), box), 1);
    w.world.input().FingerDown(0, box);
    w.Frames(2);
    w.world.input().FingerMove(0, box + engine::vec2(40, 10));
    w.Frames(2);
    EXPECT_FALSE(overlay->clickGesture->activeSelf());  // not while the finger writes
    w.world.input().FingerUp(0, box + engine::vec2(40, 10));
    w.Frames(2);
    ASSERT_TRUE(p.signSomething);
    EXPECT_TRUE(overlay->clickGesture->activeSelf());
    EXPECT_FALSE(Circling(*overlay));
    p.OnSignNameClick(nullptr);
    EXPECT_FALSE(overlay->clickGesture->activeSelf());
    EXPECT_EQ(UITutorial::StepNow(), UITutorial::SignName);
    EXPECT_EQ(w.ui().GetDisablePanelDepth(), -1);
}

TEST(CaseSheet, TheTextureHasAPixelForEveryDevicePixelOfTheBox) {
    OperationWorld w(10);
    w.world.device().screenWidth = 1080;
    w.world.device().screenHeight = 1920;
    w.LoadOperation();
    w.data().SetisKeyStepFinish(true);
    w.playing().OnProfileCrossBtnClick(nullptr);
    w.playing().OnCaseBtnClick(nullptr);
    w.playing().OnSignNameClick(nullptr);
    w.Frames();
    ASSERT_TRUE(w.playing().signRealTexture);
    EXPECT_EQ(w.playing().signRealTexture->width(), 292);
    EXPECT_EQ(w.playing().signRealTexture->height(), 288);
}

// Offsets are texture pixels from the centre of a 130 x 120 texture, so (-55, -50) is pixel (10, 10) from the
// bottom left.
TEST(CaseSheet, AStrokeJoinsItsPointsDiagonallyThenStraightAndIgnoresPointsOutsideTheBox) {
    OperationWorld w(10);
    w.StartScreenOnly();
    UIPlaying& p = w.playing();
    p.signRealTexture = std::make_shared<engine::Texture>(130, 120, std::vector<uint8_t>(130 * 120 * 4, 0));
    auto inked = [&] {
        std::set<std::pair<int, int>> pixels;
        for (int y = 0; y < 120; y++) {
            for (int x = 0; x < 130; x++) {
                if (p.signRealTexture->pixels()[size_t(y * 130 + x) * 4 + 3]) pixels.insert({x, 119 - y});
            }
        }
        return pixels;
    };
    p.DrawSignPoint({-55, -50}, 0x000000ff);
    EXPECT_EQ(inked(), (std::set<std::pair<int, int>>{{10, 10}}));  // a stroke's first point is one pixel
    p.DrawSignPoint({-50, -48}, 0x000000ff);
    std::set<std::pair<int, int>> expected;
    for (auto [u, v] : {std::pair{10, 10}, {11, 11}, {12, 12}, {13, 12}, {14, 12}, {15, 12}}) {
        expected.insert({u, v});
        expected.insert({u, v - 1});
        expected.insert({u + 1, v});
    }
    EXPECT_EQ(inked(), expected);
    EXPECT_EQ(p.lastPos, engine::vec2(15, 12));
    for (engine::vec2 outside : {engine::vec2(65, 0), engine::vec2(0, -60), engine::vec2(-70, 10)}) {
        p.DrawSignPoint(outside, 0x000000ff);
        EXPECT_EQ(p.lastPos, engine::vec2(15, 12));
    }
    EXPECT_EQ(inked(), expected);
    // A stamp at the texture's corner loses its pixels beyond the edge.
    p.lastPos = engine::vec2(-1);
    p.DrawSignPoint({64.5f, 59.5f}, 0x000000ff);
    p.DrawSignPoint({64.9f, 59.9f}, 0x000000ff);
    EXPECT_TRUE(inked().count({129, 119}));
}

}  // namespace
}  // namespace tests
