// The organs: what coming off costs and completes, when a cut point cuts, the dragged organs, the replacement
// organ's snap and the diseased pulse. Organs are built here as bare objects under a body root, with the operation
// screen alone to pay into.
#include <functional>

#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "body/bad_organ.h"
#include "body/cut_point.h"
#include "body/digestive_organs.h"
#include "body/dragged_organs.h"
#include "body/heart.h"
#include "body/kidney.h"
#include "body/lung.h"
#include "body/new_heart.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace tests {
namespace {

using Case = DiseaseMgr::DiseaseType;

class Organs : public ::testing::Test {
public:
    void SetUp() override {
        w.StartScreenOnly();
        w.playing().PauseTimer();  // no drain: the tests count what each removal costs
        body = w.world.CreateObject("Body");
    }
    // An organ with one cut point; it takes its case's look at the end of the next frame.
    template <class T>
    T& Organ(Case disease, const char* name = "Organ") {
        DiseaseMgr::Instance->curDiseaseType = disease;
        auto organ = w.world.CreateObject(name, body);
        auto component = organ->AddComponent<T>();
        w.world.CreateObject("CutPoint", organ)->AddComponent<CutPoint>();
        return *component;
    }
    static CutPoint* PointOf(const OrganBase& organ) {
        auto child = organ.transform().Find("CutPoint");
        return child ? child->GetComponent<CutPoint>().ifAlive() : nullptr;
    }
    float Lost() { return UIPlaying::StartHealth - w.playing().CurHalth(); }
    int Bleeding() { return w.playing().LoseHealthVal(); }

    OperationWorld w{10};
    engine::Handle<engine::Object> body;
};

struct Removal {
    const char* name;
    Case disease;
    std::function<OrganBase&(Organs&, Case)> make;
    float health;
    int bleeding;
    bool keyStep, canDrop;
};

class OrganRemoval : public Organs, public ::testing::WithParamInterface<Removal> {
public:
    template <class T>
    static std::function<OrganBase&(Organs&, Case)> Of(std::function<void(T&)> setUp = nullptr) {
        return [setUp](Organs& f, Case c) -> OrganBase& {
            T& organ = f.Organ<T>(c);
            if (setUp) setUp(organ);
            return organ;
        };
    }
};

// Just under 3 seconds of laser nothing comes off; past 3 the organ comes off once and pays once.
TEST_P(OrganRemoval, CostsAndCompletesOnceWhenTheCutTimePassesItsLimit) {
    const Removal& r = GetParam();
    OrganBase& organ = r.make(*this, r.disease);
    w.Frames(2);
    CutPoint& point = *PointOf(organ);
    point.SetCutTime(2.9f);
    EXPECT_FALSE(organ.isOrganCutOff);
    point.SetCutTime(3.2f);
    EXPECT_TRUE(organ.isOrganCutOff);
    EXPECT_EQ(point.CutTime(), OrganBase::MaxCutTime);
    point.SetCutTime(4);
    organ.OrganCutOff();
    EXPECT_EQ(Lost(), r.health);
    EXPECT_EQ(Bleeding(), r.bleeding);
    EXPECT_EQ(w.data().isKeyStepFinish(), r.keyStep);
    EXPECT_EQ(w.data().canDropNewOrgan(), r.canDrop);
    EXPECT_EQ(organ.gameObject().layer(), OrganBase::ThrowLayer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrganRemoval,
    ::testing::Values(
        Removal{"Heart", Case::Heart_Change, OrganRemoval::Of<Heart>(), 300, 15, false, true},
        Removal{"RightKidney", Case::KidneyRight_Excise, OrganRemoval::Of<Kidney>([](Kidney& k) { k.isLeft = false; }),
                100, 5, true, true},
        Removal{"RightKidneyInAChange", Case::KidneyRight_Change,
                OrganRemoval::Of<Kidney>([](Kidney& k) { k.isLeft = false; }), 100, 5, false, true},
        // The scene has no bleeding sources here; the appendix's removal is the key step all the same.
        Removal{"Appendix", Case::Appendix_Excise, OrganRemoval::Of<Appendix>(), 100, 5, true, false},
        Removal{"Gallbladder", Case::GallBladder_Excise, OrganRemoval::Of<Gallbladder>(), 100, 5, true, false},
        Removal{"LungLobe", Case::LungRightMax_Cut,
                OrganRemoval::Of<LungR3>([](LungR3& p) { p.type = LungR3::OrganPartType::LungRightMax; }), 100, 5, true,
                false},
        // No slot deals a whole lung's excision; the laser's cut time takes it off all the same.
        Removal{"LeftLung", Case::LungLeft_Excise, OrganRemoval::Of<Lung>(), 100, 5, true, false},
        Removal{"RightLung", Case::LungRight_Excise,
                OrganRemoval::Of<Lung>([](Lung& l) { l.type = Lung::LungType::Right; }), 100, 5, true, false},
        Removal{"LobeOfAnotherCase", Case::Heart_Change,
                OrganRemoval::Of<LungR3>([](LungR3& p) { p.type = LungR3::OrganPartType::LungRightMax; }), 100, 5,
                false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// On the lung and liver levels the laser's step ends with the part it took off: the advice goes on to the spray.
// Elsewhere the part's own bleeding source, once stopped, moves the advice.
TEST_F(Organs, OnTheLungAndLiverLevelsAPartsRemovalMovesTheAdviceOn) {
    auto& camera = w.Camera(OperationCamMov::ScenceName::Normal);
    w.Frames();
    camera.isIn = true;
    UIPlaying& p = w.playing();
    for (int level : {4, 9, 6}) {
        w.data().curLevelIndex = level;
        p.SetNeedAdvice(true);
        p.toolAdviceList.assign(9, ToolType::Lazer);
        p.needIn = 4, p.needOut = 7, p.adviceIndex = 5;
        LungR3& lobe = Organ<LungR3>(Case::LungLeftMin_Cut);
        lobe.type = LungR3::OrganPartType::LungLeftMin;
        w.Frames(2);
        PointOf(lobe)->SetCutTime(3.2f);
        EXPECT_EQ(p.adviceIndex, level == 6 ? 5 : 6) << level;
    }
}

// Outside its cases an organ loses its cut points at set-up and cannot be cut.
TEST_F(Organs, AnOrganOutsideItsCaseLosesItsCutPointsAtSetUp) {
    Kidney& left = Organ<Kidney>(Case::KidneyRight_Excise);
    left.isLeft = true;
    w.Frames(2);
    EXPECT_FALSE(PointOf(left));
    EXPECT_FALSE(left.enabled());
    EXPECT_EQ(Lost(), 0);
}

// A cut point destroyed on its own while the operating area is held cuts its organ off, once. One that goes at
// set-up, with a change of set, with its organ or with the scene cuts nothing and costs nothing.
struct Disabling {
    const char* name;
    Case disease;
    std::function<void(Organs&, Heart&)> act;
    bool cutOff;
    float health;
};

class CutPointDisabled : public Organs, public ::testing::WithParamInterface<Disabling> {};

TEST_P(CutPointDisabled, CutsOnlyWhenDestroyedOnItsOwn) {
    const Disabling& d = GetParam();
    w.playing().CanToolUsed = true;
    Heart& heart = Organ<Heart>(d.disease);
    engine::Handle<Heart> alive = heart.gameObject().GetComponent<Heart>();
    w.Frames(2);
    d.act(*this, heart);
    w.Frames(2);
    // A heart cut off flies out and, with nothing to draw, is removed at once: its cost tells that it came off.
    if (alive) {
        EXPECT_EQ(alive->isCutOff, d.cutOff);
    }
    EXPECT_EQ(Lost(), d.health);
}

INSTANTIATE_TEST_SUITE_P(Ways, CutPointDisabled,
                         ::testing::Values(Disabling{"DestroyedAlone", Case::Heart_Change,
                                                     [](Organs&, Heart& h) {
                                                         h.world().Destroy(*h.transform().Find("CutPoint"));
                                                         h.OrganCutOff();  // already off: nothing more
                                                     },
                                                     true, Heart::CutOffHealth},
                                           Disabling{"AtSetUp", Case::Appendix_Excise, [](Organs&, Heart&) {}, false,
                                                     0},
                                           Disabling{"ChangeOfSet", Case::Heart_Change,
                                                     [](Organs& f, Heart&) { f.body->SetActive(false); }, false, 0},
                                           Disabling{"WithItsOrgan", Case::Heart_Change,
                                                     [](Organs&, Heart& h) {
                                                         h.SetCutTime(3.5f);
                                                         h.world().Destroy(h.gameObject());
                                                     },
                                                     true, Heart::CutOffHealth},
                                           Disabling{"WithTheScene", Case::Heart_Change,
                                                     [](Organs& f, Heart&) { f.w.world.Destroy(*f.body); }, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Organs, ADraggedGlandPaysForTheDragAndForComingOffAndCompletesItsCase) {
    LungR3& gland = Organ<LungR3>(Case::AdrinalGlandLeft_Excise);
    engine::Handle<LungR3> alive = gland.gameObject().GetComponent<LungR3>();
    gland.type = LungR3::OrganPartType::AdrinalGlandLeft;
    w.Frames(2);
    gland.transform().SetPosition(gland.oriPos + engine::vec3(2.9f, 0, 0));
    w.Frames(40);
    EXPECT_EQ(Lost(), 0);
    gland.transform().SetPosition(gland.oriPos + engine::vec3(3.1f, 0, 0));
    w.Frames(40);
    EXPECT_EQ(Lost(), 2 * OrganBase::RemovalHealth);
    EXPECT_EQ(Bleeding(), 2 * OrganBase::RemovalBleeding);
    EXPECT_TRUE(w.data().isKeyStepFinish());
    EXPECT_FALSE(alive);  // off, thrown out and, with nothing to draw, removed
}

TEST_F(Organs, ASpleenMovedAwayAfterTheKeyStepCostsNothing) {
    Spleen& spleen = Organ<Spleen>(Case::Spleen_Excise);
    w.Frames(2);
    w.data().SetisKeyStepFinish(true);
    spleen.transform().SetPosition(spleen.organOriPos + engine::vec3(0, 0, 4));
    w.Frames(40);
    EXPECT_EQ(Lost(), 0);
    EXPECT_FALSE(spleen.hasLoseHealth);
}

// Dragged out in its own case the spleen or the pancreas is the key step; in another case it only costs. Dragged
// further it pays no more.
struct Excision {
    const char* name;
    Case disease;
    std::function<OrganBase&(Organs&, Case)> make;
    bool keyStep;
};

class DraggedOut : public Organs, public ::testing::WithParamInterface<Excision> {};

TEST_P(DraggedOut, PaysOnceAndIsTheKeyStepOnlyInItsCase) {
    const Excision& e = GetParam();
    OrganBase& organ = e.make(*this, e.disease);
    w.Frames(2);
    for (float away : {4.0f, 6.0f}) {
        organ.transform().SetPosition(organ.organOriPos + engine::vec3(away, 0, 0));
        w.Frames(40);
    }
    EXPECT_EQ(Lost(), OrganBase::RemovalHealth);
    EXPECT_EQ(w.data().isKeyStepFinish(), e.keyStep);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DraggedOut,
    ::testing::Values(Excision{"Spleen", Case::Spleen_Excise, OrganRemoval::Of<Spleen>(), true},
                      Excision{"Pancreas", Case::Pancreas_Excise, OrganRemoval::Of<Pancreas>(), true},
                      Excision{"PancreasInAnotherCase", Case::Spleen_Excise, OrganRemoval::Of<Pancreas>(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Organs, ABrainDraggedOutPaysOnceAndLetsTheNewOneIn) {
    Brain& brain = Organ<Brain>(Case::Brain_Change);
    w.Frames(2);
    brain.transform().SetPosition(brain.organOriPos + engine::vec3(4, 0, 0));
    w.Frames(60);
    EXPECT_EQ(Lost(), OrganBase::RemovalHealth);
    EXPECT_TRUE(w.data().canDropNewOrgan());
}

// The replacement's target is the registry's stored pose; without a registry that is the origin.
class Replacement : public Organs {
protected:
    NewHeart& Make(NewHeart::OrganType kind, const char* name, const std::string& oldTag) {
        auto organ = w.world.CreateObject(name);
        auto replacement = organ->AddComponent<NewHeart>();
        replacement->curOrgan = kind;
        replacement->oldOrganTag = oldTag;
        return *replacement;
    }
    void DropNearTarget(NewHeart& r) {
        r.transform().SetPosition({0, 1, 2});
        w.Frames(6);
    }
};

TEST_F(Replacement, ANewHeartWaitsUntilTheOldOneIsCutOff) {
    Heart& old = Organ<Heart>(Case::Heart_Change, "Heart");
    old.gameObject().SetTag("Heart");
    NewHeart& r = Make(NewHeart::OrganType::Heart, "Heart", "Heart");
    w.Frames(2);
    EXPECT_EQ(r.transform().position(), NewHeart::ParkedPos);
    w.data().SetcanDropNewOrgan(true);
    DropNearTarget(r);
    EXPECT_FALSE(r.foundPos);
    old.SetCutTime(3.5f);
    DropNearTarget(r);
    EXPECT_TRUE(r.foundPos);
    EXPECT_EQ(r.transform().position(), engine::vec3(0));
    EXPECT_TRUE(w.data().isKeyStepFinish());
    EXPECT_EQ(Bleeding(), Heart::CutOffBleeding);  // a new heart stops no bleeding of its own
}

TEST_F(Replacement, ANewBrainSnapsOnlyOnceTheOldOneIsOutAndStemsSomeBleeding) {
    NewHeart& r = Make(NewHeart::OrganType::Brain, "Brain", "Brain");
    w.Frames(2);
    w.playing().SetLoseHealthVal(10);
    DropNearTarget(r);
    EXPECT_FALSE(r.foundPos);
    w.data().SetcanDropNewOrgan(true);
    DropNearTarget(r);
    EXPECT_TRUE(r.foundPos);
    EXPECT_EQ(Bleeding(), 10 - NewHeart::ReplacementBleedingDrop);
    // One that falls out of the world goes back to its parking place.
    NewHeart& fallen = Make(NewHeart::OrganType::Liver, "Liver", "");
    w.Frames(2);
    fallen.transform().SetPosition({0, -150, 0});
    w.Frames(1);
    EXPECT_EQ(fallen.transform().position(), NewHeart::ParkedPos);
}

// Every diseased organ shows the same darkness, which starts at 0 and sweeps between 0.4 and 0.9.
TEST_F(Organs, DiseasedOrgansPulseInStep) {
    auto make = [&](const char* name) {
        auto o = w.world.CreateObject(name);
        auto renderer = o->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::Material::Load("materials/BadOrgan"));
        o->AddComponent<BadOrgan>();
        return renderer;
    };
    auto a = make("A"), b = make("B");
    float low = 1, high = 0;
    for (int i = 0; i < 600; i++) {
        w.Frames(1);
        float dark = a->material().GetFloat("_Dark");
        EXPECT_EQ(dark, b->material().GetFloat("_Dark"));
        if (i > 120) low = std::min(low, dark), high = std::max(high, dark);
    }
    EXPECT_NEAR(low, BadOrgan::Low, 0.01f);
    EXPECT_NEAR(high, BadOrgan::High, 0.01f);
}

// The reference body's organs take their case's look at the end of the first frame: the diseased or the ghost
// model, and cut points only where the laser is meant to cut.
struct Look {
    Case disease;
    const char* organ;
    const char* mesh;  // the model it shows
    bool cutPoint;
};

class ReferenceBodyLook : public ::testing::TestWithParam<Look> {};

TEST_P(ReferenceBodyLook, EachOrganShowsItsCasesLook) {
    const Look& l = GetParam();
    OperationWorld w(10);
    DiseaseMgr::Instance->curDiseaseType = l.disease;
    w.LoadOperation();
    w.Frames(2);
    auto organ = w.world.FindObject(std::string("ReferenceBody/") + l.organ);
    ASSERT_TRUE(organ);
    auto model = organ->GetComponent<engine::MeshFilter>();
    if (!model) model = organ->transform().GetChild(0)->GetComponent<engine::MeshFilter>();
    EXPECT_EQ(model->sharedMesh->name, std::string("models/inside/body.glb#") + l.mesh);
    EXPECT_EQ(bool(organ->transform().Find("CutPoint")), l.cutPoint);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceBodyLook,
                         ::testing::Values(Look{Case::Heart_Change, "Heart", "HeartBad", true},
                                           Look{Case::Appendix_Excise, "Heart", "Heart", false},
                                           Look{Case::KidneyLeft_Excise, "KidneyLeft", "KidneyLeftBad", true},
                                           Look{Case::KidneyLeft_Excise, "KidneyRight", "KidneyRight", false},
                                           Look{Case::KidneyLeft_Excise, "Liver/LiverLeft", "LiverLeftGhost", false},
                                           Look{Case::KidneyLeft_Excise, "Gallbladder", "GallbladderGhost", true},
                                           Look{Case::LiverLeft_Cut, "Liver/LiverLeft", "LiverLeftBad", true},
                                           Look{Case::LiverLeft_Cut, "Liver/LiverRight", "LiverRight", false},
                                           Look{Case::Pancreas_Excise, "Stomach", "StomachGhost", false},
                                           Look{Case::Pancreas_Excise, "Throw/yixian", "PancreasBad", false},
                                           Look{Case::Stomach_Change, "Stomach", "StomachBad", true},
                                           Look{Case::LungLeft_Excise, "LungLeft/LungLeftMin", "LungLeftMinBad", true},
                                           Look{Case::Brain_Change, "Throw/Brain", "BrainLeftBad", false}));

}  // namespace
}  // namespace tests
