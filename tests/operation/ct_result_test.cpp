// The CT picture marks the case's organ, lung, lobe or part in red, and nothing for an amputation.
#include "operation/ct_result.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "operation_world.h"
#include "platform/data/templates.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"

namespace tests {
namespace {

using D = DiseaseMgr::DiseaseType;

// The red sprites that a player sees, and where they lie on the film.
void CollectRed(engine::Object& obj, std::multiset<std::string>& red) {
    if (!obj.activeSelf()) return;
    auto sprite = obj.GetComponent<engine::Sprite>();
    if (sprite && sprite->enabled()) {
        const std::string& name = sprite->spriteName();
        if (name.ends_with("_red") || name == "foreign_body") red.insert(name);
    }
    for (int i = 0; i < obj.transform().childCount(); i++) CollectRed(*obj.transform().GetChild(i), red);
}

struct Film {
    D type;
    std::multiset<std::string> red;
    float x;  // where the frame sits: the patient's left lies on the film's right
};

TEST(CTPicture, MarksTheCasesOrganOrPartAndForgetsTheCaseBefore) {
    OperationWorld w(10);
    auto film = engine::Templates::Instantiate("Operation/CTFilm", w.world);
    w.Frames(2);
    auto picture = film->transform().Find("Diagnosis")->GetComponent<CTResult>();
    ASSERT_TRUE(picture);
    for (const Film& c :
         {Film{D::Heart_Change, {"xin_red"}, 14}, Film{D::KidneyLeft_Excise, {"shen_l_red"}, 44},
          Film{D::KidneyRight_Change, {"shen_r_red"}, -44},
          Film{D::AdrinalGlandLeft_Excise, {"shenshangxian_l_red"}, 42}, Film{D::Appendix_Excise, {"lanwei_red"}, -44},
          Film{D::LungRight_Excise, {"fei_r_red"}, -46}, Film{D::LungLeftMin_Cut, {"fei_l_down_red"}, 46},
          Film{D::LungLeftMax_Cut, {"fei_l_down_red", "fei_l_mid_red"}, 46},
          Film{D::LungRightMax_Cut, {"fei_r_down_red", "fei_r_mid_red"}, -46},
          Film{D::LiverLeft_Cut, {"gan_l_red"}, -26}, Film{D::Stomach_Change, {"wei_red"}, 40},
          Film{D::Dachang_ForeignBody, {"foreign_body", "foreign_body"}, 0}, Film{D::LegLeft_Amputation, {}, 0}}) {
        SCOPED_TRACE(int(c.type));
        picture->InitState();
        picture->SetDisease(c.type);
        std::multiset<std::string> red;
        CollectRed(*film, red);
        EXPECT_EQ(red, c.red);
        engine::Object* target = picture->target.ifAlive();
        EXPECT_EQ(target->activeSelf(), !c.red.empty());
        if (!c.red.empty()) {
            EXPECT_NEAR(target->transform().localPosition().x, c.x, 0.5f);
        }
    }
}

// The sheet's opening shows the current case on the film at once.
TEST(CTPicture, TheCaseSheetShowsTheFindingOfTheCurrentCase) {
    OperationWorld w(10);
    DiseaseMgr::Instance->curDiseaseType = D::Spleen_Excise;
    w.LoadOperation();
    std::multiset<std::string> red;
    CollectRed(w.playing().ctBody->gameObject(), red);
    EXPECT_EQ(red, std::multiset<std::string>{"pi_red"});
}

}  // namespace
}  // namespace tests
