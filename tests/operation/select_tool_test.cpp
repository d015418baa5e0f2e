// The operation scene's registry: the scene, the patient, the tool bar's order, the stock and the hand.
#include <gtest/gtest.h>

#include "operation/generate_tool_by_name.h"
#include "operation_world.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "tools/retractor_func.h"
#include "tools/tool_fun_mgr.h"
#include "tools/tool_move.h"

namespace tests {
namespace {

using Shop = DataManager::ShopToolType;

// Needs a live SelectTool: the pointer is dereferenced unchecked, so a test calls this after the
// scene is loaded or a registry is made by hand.
SelectTool& Registry() { return *SelectTool::Instance; }

std::vector<std::string> BarNames() {
    std::vector<std::string> names;
    for (auto& model : Registry().toolList) names.push_back(model->name());
    return names;
}

// A name that is not in the bar gives the bar's size, one past the last place, and not -1.
int PlaceOf(const std::string& name) {
    auto names = BarNames();
    return int(std::find(names.begin(), names.end(), name) - names.begin());
}

// For an absent name PlaceOf returns the size and at() throws, so a misspelt name ends the test
// instead of reading past the list.
GenerateToolByName& Model(const std::string& name) {
    return *Registry().toolList.at(size_t(PlaceOf(name)))->GetComponent<GenerateToolByName>();
}

// The default case is the heart change, whose replacement heart leads the bar.
TEST(OperationScene, ItSpawnsThePatientOfTheCaseAndOrdersTheBarForARegularLevel) {
    OperationWorld w(10, 7);
    w.LoadOperation();
    w.Frames(3);
    ASSERT_TRUE(SelectTool::Instance && UIPlaying::Instance);
    engine::Object& patient = *Registry().patientBody;
    EXPECT_EQ(patient.name(), "patient7(Clone)");
    auto body = patient.transform().Find("BodyLeft");
    EXPECT_EQ(body->layer(), 12);
    EXPECT_TRUE(body->GetComponent<engine::MeshCollider>());
    EXPECT_EQ(patient.transform().Find("Shorts")->layer(), 29);
    // The replacement heart holds place 0 and moves the others up by one: Knife is at 3, ChuChan
    // at 12, Drill at 14. The indices checked below, and the toolList[3] taken as the knife,
    // depend on this order.
    EXPECT_EQ(BarNames(), (std::vector<std::string>{"Heart(Clone)", "TweezersCutton", "Syrine", "Knife", "Retractor",
                                                    "Needle", "Bandage", "Spray", "jiguang", "Hammer", "Tweezers",
                                                    "Saw", "ChuChan", "zhuanlun1", "Drill"}));
    EXPECT_EQ(Registry().AEDIndex, 12);
    // Places in the bar above: 3 Knife, 2 Syrine, 1 TweezersCutton, 7 Spray, 6 Bandage, 13
    // zhuanlun1, 14 Drill. A change of the bar's order changes these numbers too.
    EXPECT_EQ(Registry().toolMap, (std::vector<int>{3, 2, 1, 7, 6, 13, 14}));
    EXPECT_TRUE(Registry().knifeWoundContainer && Registry().wrongOptBloodContainer);
    EXPECT_EQ(w.playing().CurHalth(), 4000);
    // No power-saw stock: greyed; the basic scalpel shows its basic look.
    EXPECT_FALSE(Model("zhuanlun1").IsEnabled());
    EXPECT_TRUE(Model("Knife").IsEnabled());
    auto& knife = Registry().toolList[3]->transform();
    EXPECT_TRUE(knife.Find("shoushudao_bai")->activeSelf());
    EXPECT_FALSE(knife.Find("shoushudao_jin")->activeSelf());
}

// The scene hands the registry the reference body, so that a dive through the heart's incision arrives over the
// reference body's heart rather than back above the patient.
TEST(OperationScene, TheHeartsIncisionDivesOverTheReferenceBodysHeart) {
    OperationWorld w(10, 7);
    w.LoadOperation();
    w.Frames(3);
    ASSERT_TRUE(Registry().comPatientBody);
    EXPECT_EQ(Registry().comPatientBody->name(), "ReferenceBody");
    auto retractor = w.world.CreateObject("Retractor")->AddComponent<RetractorFunc>();
    w.Frames();
    // The point is given in the patient's own space and turned into a world position, so it
    // follows wherever the scene puts and turns the patient.
    engine::vec3 incision = Registry().patientBody->transform().TransformPoint({0, 3.1f, 0.9f});
    engine::vec3 dive = retractor->GetCamMovInTarPos(incision);
    EXPECT_NEAR(dive.x, -85, 1);
    EXPECT_NEAR(dive.z, 45.5f - 73.8f, 1.5f);
}

struct StockCase {
    int level;
    bool shopEquipped;
    int stockAfter;
};

class Stock : public ::testing::TestWithParam<StockCase> {};

// A consumable costs one item the first time it is taken up on a regular level, however often it is taken up.
TEST_P(Stock, TheShopScalpelCostsOneItemPerOperationOnARegularLevelOnly) {
    const StockCase& c = GetParam();
    OperationWorld w(c.level);
    w.data().SetToolNum(Shop::Knife, 3);
    if (c.shopEquipped) w.data().SetToolEquipped(Shop::Knife);
    w.LoadOperation();
    w.Frames(3);
    int knife = PlaceOf("Knife");
    Registry().SetToolIndex(knife);
    // The handle is kept across the cancel: it tests false once the instrument is destroyed, which
    // shows that the cancel took it out of the hand.
    auto first = Registry().curTool;
    w.playing().OnToolCancelBtnClick();
    EXPECT_FALSE(first);
    // Once after the cancel and once with the scalpel already in hand. With the shop's scalpel on
    // level 10 the first selection took the stock from 3 to 2, and neither of these may take it to
    // 1.
    Registry().SetToolIndex(knife);
    Registry().SetToolIndex(knife);
    EXPECT_EQ(w.data().GetToolNum(Shop::Knife), c.stockAfter);
    EXPECT_EQ(Registry().ToolIndex(), knife);
}

// The second row is a training level and the third has stock but no equipped shop scalpel; both
// keep 3.
INSTANTIATE_TEST_SUITE_P(Levels, Stock,
                         ::testing::Values(StockCase{10, true, 2}, StockCase{-4, true, 3}, StockCase{10, false, 3}));

TEST(OperationScene, ASelectionReplacesTheInstrumentInHandAndItsDriverBeginsIt) {
    OperationWorld w(10);
    DiseaseMgr::Instance->curDiseaseType = DiseaseMgr::DiseaseType::Appendix_Excise;  // no replacement organ
    w.LoadOperation();
    w.Frames(3);
    Registry().SetToolIndex(PlaceOf("Knife"));
    auto knife = Registry().curTool;
    EXPECT_EQ(knife->name(), "Knife(Clone)");
    EXPECT_FALSE(knife->GetComponent<ToolMove>());
    Registry().SetToolIndex(PlaceOf("Syrine"));
    EXPECT_FALSE(knife);
    auto syringe = Registry().curTool;
    EXPECT_EQ(syringe->GetComponent<ToolMove>()->toolCam.get(), w.world.FindWithTag("ToolCamera").get());
    w.Frames(2);
    // Two frames have run and the count is still 1, so the driver begins an instrument once and
    // not per frame.
    EXPECT_EQ(syringe->GetComponent<ProbeTool>()->begins, 1);
    EXPECT_EQ(w.playing().SelectedToolName(), "jinyangzhen");
    // Out of range: nothing changes. An inactive model: the hand stays empty.
    Registry().SetToolIndex(14);
    // With no replacement organ the bar has fourteen models at places 0 to 13, so 14 is the first
    // place past its end.
    EXPECT_TRUE(syringe);
    Registry().toolList[3]->SetActive(false);
    Registry().SetToolIndex(3);
    EXPECT_FALSE(syringe);
    EXPECT_FALSE(Registry().curTool);
    // The index moves to 3 although the hand is empty, so ToolIndex alone does not tell whether an
    // instrument is held; curTool does.
    EXPECT_EQ(Registry().ToolIndex(), 3);
}

// In advice mode the advised instrument is reported as a step taken; another one opens the deviation warning.
TEST(OperationScene, AnInstrumentOtherThanTheAdvisedOneOpensTheDeviationWarning) {
    OperationWorld w(10);
    w.LoadOperation();
    w.Frames(3);
    w.playing().needAdvice = true;
    w.playing().toolAdviceList = {ToolType::Knife, ToolType::Needle};
    w.playing().adviceIndex = 0;
    Registry().SetToolIndex(PlaceOf("Knife"));
    EXPECT_FALSE(w.Open(UIPanelType::SBConfirm));
    int reports = 0;
    // Counts the host calls whose first argument is "WasteData". The size test comes first so that
    // a call without arguments is not indexed.
    for (auto& call : w.host->calls) reports += call.args.size() > 0 && call.args[0] == engine::HostValue("WasteData");
    EXPECT_EQ(reports, 1);
    // Syrine is not on the advised list. The same selection is made with the flag set and then
    // cleared, so the flag is what holds the warning back.
    w.data().isShowAdrenalineTutorial = true;
    Registry().SetToolIndex(PlaceOf("Syrine"));
    EXPECT_FALSE(w.Open(UIPanelType::SBConfirm));
    w.data().isShowAdrenalineTutorial = false;
    Registry().SetToolIndex(PlaceOf("Syrine"));
    EXPECT_TRUE(w.Open(UIPanelType::SBConfirm));
}

TEST(OperationScene, TheDrillWorksOnlyInsideAndThePowerSawOnlyOutsideWithStock) {
    OperationWorld w(10);
    auto rig = w.world.CreateObject("Camera Rig");
    // The rig has to outlive the scene load, since the test steers this camera after it.
    w.world.DontDestroyOnLoad(*rig);
    FakeCamera& camera = *rig->AddComponent<FakeCamera>();
    // Both have stock, so a greyed model below is due to where the camera is and not to an empty
    // stock.
    w.data().SetToolNum(Shop::Drill, 2);
    w.data().SetToolNum(Shop::ElecSaw, 1);
    w.LoadOperation();
    w.Frames(6);
    Registry().UpdateToolNum();
    EXPECT_FALSE(Model("Drill").IsEnabled());
    EXPECT_TRUE(Model("zhuanlun1").IsEnabled());
    camera.isIn = true;
    camera.OnMovInFinishListener.Raise();
    EXPECT_FALSE(Model("zhuanlun1").IsEnabled());
    EXPECT_FALSE(Model("Retractor").IsEnabled());
    // The event greyed the power saw; this refresh enables it again, with its stock of 1, while
    // the camera is still inside. The saw's state therefore depends on which of the two ran last.
    Registry().UpdateToolNum();
    EXPECT_TRUE(Model("Drill").IsEnabled());
    EXPECT_TRUE(Model("zhuanlun1").IsEnabled());
}

TEST(OperationScene, AStackedScreenHidesTheInstrumentCameraUntilTheStackIsEmpty) {
    OperationWorld w(10);
    w.LoadOperation();
    w.Frames(2);
    auto& camera = *Registry().toolCamera;
    w.ui().EnableUIPanel(UIPanelType::Pause);
    EXPECT_FALSE(camera.enabled());
    w.ui().DisableUIPanel(UIPanelType::Pause);
    EXPECT_TRUE(camera.enabled());
}

// A registry of its own, with a list of models made here: enough for the bar's order and the small operations.
class BareRegistry {
public:
    // The level and the models must be in place before the two frames run, because the registry
    // orders its bar during them. ZZHeart is added last, so finding it at place 0 or 3 proves that
    // it was moved.
    explicit BareRegistry(OperationWorld& w, int level, bool organ) {
        w.data().curLevelIndex = level;
        auto root = w.world.CreateObject("Tools");
        registry = root->AddComponent<SelectTool>();
        for (auto& [name, kind] : kSceneTools) Add(w, root, name);
        if (organ) Add(w, root, "ZZHeart");
        w.Frames(2);
    }
    void Add(OperationWorld& w, engine::Handle<engine::Object> root, const std::string& name) {
        auto model = w.world.CreateObject(name, root);
        model->AddComponent<GenerateToolByName>()->toolName = name;
        registry->toolList.push_back(model);
    }
    engine::Handle<SelectTool> registry;
};

// Each block destroys its world before the next is made, so that one registry at a time stands
// behind Registry().
TEST(ToolBarOrder, AReplacementOrganLeadsARegularBarAndTakesPlaceThreeInTheSecondTraining) {
    {
        OperationWorld w(10);
        BareRegistry r(w, 10, true);
        auto names = BarNames();
        EXPECT_EQ(names[0], "ZZHeart");
        EXPECT_EQ(names[1], "TweezersCutton");
        EXPECT_EQ(names[14], "Drill");
        EXPECT_EQ(Registry().AEDIndex, 12);
    }
    {
        OperationWorld w(-3);
        BareRegistry r(w, -3, true);
        EXPECT_EQ(BarNames()[3], "ZZHeart");
        EXPECT_EQ(Registry().AEDIndex, 0);
    }
    {
        OperationWorld w(-4);
        BareRegistry r(w, -4, false);
        auto names = BarNames();
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
                  (std::vector<std::string>{"TweezersCutton", "Syrine", "Knife", "Retractor", "jiguang"}));
    }
}

TEST(ToolBarOrder, InTheCTRoomThePatientLiesOnTheBedAndOnlyTheBarIsPrepared) {
    OperationWorld w(10);
    FakeCamera& camera = w.Camera(OperationCamMov::ScenceName::CTRoom);
    auto bed = w.world.CreateObject("CTBed");
    auto root = w.world.CreateObject("Tools");
    auto registry = root->AddComponent<SelectTool>();
    registry->CTBed = bed;
    for (auto& [name, kind] : kSceneTools) {
        auto model = w.world.CreateObject(name, root);
        model->AddComponent<GenerateToolByName>()->toolName = name;
        registry->toolList.push_back(model);
    }
    w.Frames(3);
    EXPECT_EQ(registry->patientBody->transform().parent().get(), bed.get());
    EXPECT_FALSE(camera.OnMovInFinishListener.hasSubscribers());
    EXPECT_FALSE(registry->curOrganMat);
    EXPECT_EQ(BarNames()[0], "TweezersCutton");
    EXPECT_FALSE(Model("zhuanlun1").IsEnabled());
}

TEST(Registry, TheRingsKeepTheLastHundredPointsAndALiverChangeLiftsAllButItsCutPoints) {
    OperationWorld w(10);
    DiseaseMgr::Instance->curDiseaseType = DiseaseMgr::DiseaseType::Liver_Change;
    auto liver = w.world.CreateObject("Liver");
    auto part = w.world.CreateObject("Middle", liver);
    auto cut = w.world.CreateObject("CutPoint", part);
    auto under = w.world.CreateObject("Mark", cut);
    // Both carry layer 22, which marks them to be left alone when the rest of the liver goes to
    // layer 14.
    cut->SetLayer(22);
    under->SetLayer(22);
    auto root = w.world.CreateObject("Tools");
    auto& registry = *root->AddComponent<SelectTool>();
    registry.liver = liver;
    registry.throwContainer = w.world.CreateObject("Throw");
    w.Frames(2);
    EXPECT_EQ(liver->transform().parent().get(), registry.throwContainer.get());
    EXPECT_EQ(liver->layer(), 14);
    EXPECT_EQ(part->layer(), 14);
    EXPECT_EQ(cut->layer(), 22);
    EXPECT_EQ(under->layer(), 22);
    auto body = liver->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic && !body->useGravity);
    EXPECT_EQ(body->mass, 3);
    // A ring of 100: points 0 to 99 fill it, 100 overwrites slot 0 and 101 slot 1, while slot 2
    // still holds 2. Once it has wrapped, the list is no longer in order of time; here the oldest
    // point is at slot 2.
    for (int i = 0; i < 102; i++) registry.SetAnethesiaPos(engine::vec3(float(i)));
    EXPECT_EQ(registry.anesthesiaPosList.size(), 100u);
    EXPECT_EQ(registry.anesthesiaPosList[0].x, 100);
    EXPECT_EQ(registry.anesthesiaPosList[1].x, 101);
    EXPECT_EQ(registry.anesthesiaPosList[2].x, 2);
}

}  // namespace
}  // namespace tests
