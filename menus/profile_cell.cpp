/*
 * Fills one achievement row and pays its reward when the button is tapped. SetInfo copies the
 * achievement's figures into the row and draws it, ending in SetRewardSprite, which picks one of
 * three button states from the finished and received flags. A tap changes those flags through
 * AchievementMgr and calls SetRewardSprite again, so the drawing follows the manager's state and
 * not a copy kept in the row.
 */
#include "menus/profile_cell.h"

#include <algorithm>
#include <string>

#include "core/audio_manager.h"
#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/ui_panel_func.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_collider.h"

ENGINE_COMPONENT(ProfileCell);

namespace {

using Reward = AchievementMgr::AchievementRewardType;
// Below one percent the bar is hidden entirely: 1 of 200 is 0.005 and shows no bar, 3 of 200 is
// 0.015 and does.
constexpr float MinShownShare = 0.01f;

}  // namespace

void ProfileCell::Bind(engine::Fields& fields) {
    fields("achievementLogo", achievementLogo);
    fields("hornorNumSlider", hornorNumSlider);
    fields("hornorNumLabel", hornorNumLabel);
    fields("descriptionLabel", descriptionLabel);
    fields("rewardTypeSprite", rewardTypeSprite);
    fields("rewardNumLabel", rewardNumLabel);
    fields("btn", btn);
}

void ProfileCell::Start() {
    if (auto* button = btn.ifAlive()) {
        auto behaviour = UIPanelFunc::InitSingleButton(*button);
        behaviour->Init(false, true, false);
        // The callback captures this row, so the row has to outlive the button's behaviour.
        behaviour->OnClick = [this](ButtonBase& b) { OnBtnClick(b); };
    }
}

const AchievementMgr::AchievementInfo& ProfileCell::Info() const {
    // Types count from 1 and the list from 0, so type 1 reads entry 0. There is no range check;
    // the type must have an entry in the list.
    return AchievementMgr::Instance->infoList[size_t(int(achievementType) - 1)];
}

bool ProfileCell::Received() const { return AchievementMgr::Instance->IsReceived(achievementType); }

// The order matters: the type is set before Info() looks it up, the target before SetCurHornorNum
// divides by it, and the reward type before SetRewardSprite draws it. The collider and the button
// sprite are looked up here and not in Start, so a row can be filled before its own Start has run.
void ProfileCell::SetInfo(AchievementMgr::AchievementType type) {
    if (auto* button = btn.ifAlive()) {
        boxCollider = button->GetComponent<engine::WidgetCollider>();
        btnSprite = button->GetComponent<engine::Sprite>();
    }
    achievementType = type;
    if (auto* logo = achievementLogo.ifAlive()) {
        logo->SetSpriteName("Achieve" + std::to_string(int(type)));
        logo->SetDimensions(LogoSize, LogoSize);
    }
    const auto& info = Info();
    rewardNum = info.rewardVal;
    totalHornorNum = info.tarAchieveVal;
    SetCurHornorNum(info.achieveVal);
    if (auto* label = descriptionLabel.ifAlive()) label->SetText(info.description);
    rewardType = info.rewardType;
    SetRewardSprite();
}

void ProfileCell::SetCurHornorNum(int value) {
    // Progress past the target is capped, so 12 of 10 reads "10/10". A target of 0 counts as done
    // and fills the bar, which also avoids a division by zero.
    value = std::min(value, totalHornorNum);
    float share = totalHornorNum > 0 ? std::clamp(float(value) / float(totalHornorNum), 0.0f, 1.0f) : 1.0f;
    if (auto* bar = hornorNumSlider.ifAlive()) {
        bar->gameObject().SetActive(share >= MinShownShare);
        bar->SetValue(share);
    }
    if (auto* label = hornorNumLabel.ifAlive())
        label->SetText(std::to_string(value) + "/" + std::to_string(totalHornorNum));
}

// The common set-up comes first, then one of three ends: claimed (grey, no tap, no picture),
// unfinished (grey, reward shown, no tap) or finished and unclaimed (bright, tappable, pulsing).
// It can be called again at any time, so each branch sets whatever another may have changed.
void ProfileCell::SetRewardSprite() {
    engine::Object* button = btn.ifAlive();
    if (!button) return;
    engine::Label* amount = rewardNumLabel.ifAlive();
    engine::Sprite* picture = rewardTypeSprite.ifAlive();
    if (amount) {
        amount->SetPivot(engine::Pivot::Center);
        amount->SetFontSize(Received() ? ClaimedSize : AmountSize);
    }
    // An existing tween on the button is reused and one is added only if there is none; the handle
    // spares the search on later calls.
    if (!btnTweenScale) btnTweenScale = button->GetComponent<engine::TweenScale>();
    if (!btnTweenScale) btnTweenScale = button->AddComponent<engine::TweenScale>();
    // Takes back the PingPong style a previous pulse may have left; only the last branch turns it
    // on again.
    btnTweenScale->style = engine::TweenStyle::Once;
    btnTweenScale->from = engine::vec3(1);
    btnTweenScale->ResetToBeginning();
    if (auto* sprite = btnSprite.ifAlive()) sprite->SetWidth(ButtonWidth);
    if (Received()) {
        if (amount) {
            amount->SetText("CLAIMED");
            amount->transform().SetLocalPosition({0, 0, 0});
        }
        if (auto* sprite = btnSprite.ifAlive()) sprite->SetSpriteName("anniu_hui");
        if (auto* area = boxCollider.ifAlive()) area->SetEnabled(false);
        if (picture) picture->gameObject().SetActive(false);
        btnTweenScale->SetEnabled(false);
        // The pulse may have been stopped anywhere between full size and 0.8, so the scale is put
        // back by hand.
        button->transform().SetLocalScale(engine::vec3(1));
        return;
    }
    // Whatever is not cash is drawn as energy, while GiveReward pays whatever is not energy as
    // cash. A third reward type would need a case in both places.
    bool cash = rewardType == Reward::Cash;
    if (picture) {
        // The claimed branch hides the picture, so a row that is given another achievement has to
        // show it again.
        picture->gameObject().SetActive(true);
        picture->transform().SetLocalPosition({26, 0, 0});
        picture->SetSpriteName(cash ? "lvchao_2" : "tili");
        picture->SetDimensions(cash ? 40 : 34, cash ? 24 : 42);
    }
    if (amount) {
        amount->transform().SetLocalPosition({-22, 0, 0});
        amount->SetText(std::to_string(rewardNum));
    }
    bool finished = Info().IsFinished();
    if (auto* sprite = btnSprite.ifAlive()) sprite->SetSpriteName(finished ? "anniu_liang" : "anniu_hui");
    if (auto* area = boxCollider.ifAlive()) area->SetEnabled(finished);
    if (!finished) {
        btnTweenScale->SetEnabled(false);
        button->transform().SetLocalScale(engine::vec3(1));
        return;
    }
    btnTweenScale->to = engine::vec3(PulseScale);
    btnTweenScale->duration = PulseTime;
    btnTweenScale->style = engine::TweenStyle::PingPong;
    btnTweenScale->SetEnabled(true);
    btnTweenScale->PlayForward();
}

void ProfileCell::OnBtnClick(ButtonBase&) {
    AchievementMgr* achievements = AchievementMgr::Instance.ifAlive();
    // The collider already blocks taps in the other states, but the conditions are tested again
    // here, so a call that arrives after the claim pays nothing.
    if (!achievements || !Info().IsFinished() || Received()) return;
    achievements->SetAchievementGot(achievementType);
    GiveReward(rewardType);
    achievements->SetReceived(achievementType);
    // Has to come after SetReceived, because the redraw asks the manager whether the reward was
    // received.
    SetRewardSprite();
}

void ProfileCell::GiveReward(AchievementMgr::AchievementRewardType type) {
    DataManager& data = *DataManager::Instance;
    if (type == Reward::Energy) {
        // The amount is the one SetInfo stored, so the row must have been filled before a reward
        // is given.
        data.AddEnergyNum(rewardNum);
        AudioManager::Play(AudioManager::AudioType::S_Energy);
    } else {
        data.AddCashNum(rewardNum);
        AudioManager::Play(AudioManager::AudioType::S_Cash);
    }
}
