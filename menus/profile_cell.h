// One row of the profile's achievement list: the medal, the description, the progress bar with "progress/target",
// the reward and its claim button.
//
// The button is grey until the achievement is done, then gold and pulsing; a tap pays the reward once and the row
// reads "CLAIMED" from then on.
#pragma once

#include "core/achievement_mgr.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class ButtonBase;
namespace engine {
class Label;
class ProgressBar;
class Sprite;
class TweenScale;
class WidgetCollider;
}  // namespace engine

class ProfileCell : public engine::Component {
public:
    static constexpr int LogoSize = 70, ButtonWidth = 100;
    // The reward's figure, and the smaller word that replaces it once claimed, so that it clears the button's ends.
    static constexpr int AmountSize = 18, ClaimedSize = 15;
    static constexpr float PulseScale = 0.8f, PulseTime = 0.5f;

    void Bind(engine::Fields& fields) override;
    void Start() override;

    void SetInfo(AchievementMgr::AchievementType type);
    void SetCurHornorNum(int value);
    void SetRewardSprite();
    void OnBtnClick(ButtonBase& btn);
    void GiveReward(AchievementMgr::AchievementRewardType type);
    AchievementMgr::AchievementType AchievementType() const { return achievementType; }

    engine::Handle<engine::Sprite> achievementLogo, rewardTypeSprite;
    engine::Handle<engine::ProgressBar> hornorNumSlider;
    engine::Handle<engine::Label> hornorNumLabel, descriptionLabel, rewardNumLabel;
    engine::Handle<engine::Object> btn;
    engine::Handle<engine::Sprite> btnSprite;
    engine::Handle<engine::WidgetCollider> boxCollider;
    engine::Handle<engine::TweenScale> btnTweenScale;
    AchievementMgr::AchievementType achievementType = AchievementMgr::AchievementType::StartWork;
    AchievementMgr::AchievementRewardType rewardType = AchievementMgr::AchievementRewardType::Cash;
    int totalHornorNum = 0, rewardNum = 0;

private:
    const AchievementMgr::AchievementInfo& Info() const;
    bool Received() const;
};
