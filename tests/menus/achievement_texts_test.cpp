// The written achievements against the profile's row: each description reads at the row's own size, and each reward
// amount sits inside the claim button, clear of its rim and of the reward's picture.
#include <gtest/gtest.h>

#include "core/achievement_mgr.h"
#include "platform/data/templates.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "tests/core/core_world.h"

namespace tests {
namespace {

// The button's drawn rim is about six units thick; the amount keeps a few more clear of it and of the picture.
constexpr float kMargin = 10;

TEST(AchievementTexts, EveryRowReadsUnshrunkAndItsAmountFitsTheClaimButton) {
    CoreWorld w;
    w.StartServices();
    w.Frames();
    auto row = engine::Templates::Instantiate("Menus/ProfileCell", w.world);
    auto find = [&](const char* path) { return row->transform().Find(path); };
    auto description = find("Description")->GetComponent<engine::Label>();
    auto amount = find("Claim/Amount")->GetComponent<engine::Label>();
    float rim = -find("Claim")->GetComponent<engine::Sprite>()->width() / 2.0f;
    auto picture = find("Claim/Reward");
    float pictureLeft =
        picture->transform().localPosition().x - picture->GetComponent<engine::Sprite>()->width() / 2.0f;
    float at = find("Claim/Amount")->transform().localPosition().x;
    for (const auto& info : AchievementMgr::Instance->infoList) {
        std::string name(AchievementMgr::NameOf(info.achieveType));
        description->SetText(info.description);
        EXPECT_EQ(description->finalFontSize(), float(description->fontSize())) << name << ": " << info.description;
        amount->SetText(std::to_string(info.rewardVal));
        float half = amount->printedSize().x / 2;
        EXPECT_GE(at - half, rim + kMargin) << name << ": " << info.rewardVal;
        EXPECT_LE(at + half, pictureLeft - kMargin) << name << ": " << info.rewardVal;
    }
}

}  // namespace
}  // namespace tests
