/*
 * Scores the finished operation, stores the result and then plays it back on the sheet. PanelStart
 * does the scoring at once through CalculateInfo, so stars, unlocks and cash are recorded before
 * anything is animated. ShowStar and PanelUpdate only display those numbers: the routine lights
 * the stars and sets canDisplay, which lets PanelUpdate advance ceof from 0 to 1 and scale each
 * counter by it. The rating prompt is tried before the sale offer and the interstitial, and its
 * result keeps those from opening over it.
 */
#include "menus/ui_finish.h"

#include <algorithm>
#include <cstdio>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/platform.h"
#include "core/text_table.h"
#include "core/ui_manager.h"
#include "menus/level_start.h"
#include "menus/menu_seams.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"

ENGINE_COMPONENT(UIFinish);

namespace {

DataManager& Data() { return *DataManager::Instance; }

}  // namespace

void UIFinish::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("paper", paper);
    fields("okBtn", okBtn);
    fields("tryAgainBtn", tryAgainBtn);
    fields("homeBtn", homeBtn);
    fields("lifeRemainLabel", lifeRemainLabel);
    fields("errorLabel", errorLabel);
    fields("timeCostLabel", timeCostLabel);
    fields("rewardValLabel", rewardValLabel);
    fields("starList", starList);
}

// Works without a current operation, in which case the calls on it are skipped. CalculateInfo has
// to precede ShowStar, which reads starNum, and ShowRating has to precede OfferOrInterstitial,
// which takes its result.
void UIFinish::PanelStart() {
    FinishedOperation* operation = FinishedOperation::Current();
    if (operation) operation->HideExpertPanel();
    canDisplay = false;
    StopBattleAudio();
    StartTweenScale(OpeningTime, paper.ifAlive());
    CalculateInfo();
    StartRoutine(ShowStar());
    InitAllButton();
    if (operation) operation->PauseTimer();
    bool ratingOpened = ShowRating();
    if (IsWin() && Data().curLevelIndex == -4) ShowTutorialHint();
    SendTutorialStep();
    if (operation) operation->OnToolCancelBtnClick();
    PlayResultAudio();
    world().time().timeScale = 1;
    OfferOrInterstitial(ratingOpened);
    if (operation) operation->HideAdvice();
}

void UIFinish::StopBattleAudio() {
    FinishedOperation* operation = FinishedOperation::Current();
    engine::Camera* camera = engine::Camera::main();
    if (!operation || !operation->InBattlefield() || !camera) return;
    auto rig = camera->transform().parent();
    auto light = rig ? rig->transform().Find("BombLight") : engine::Handle<engine::Object>();
    if (!light) return;
    // The ambience is found by its type among the components of the light, which hangs under the
    // camera's parent; the first match is stopped and the search ends.
    for (auto& component : light->GetComponents<engine::Component>()) {
        if (auto* ambience = dynamic_cast<BattleAmbience*>(component.ifAlive())) return ambience->GodRayStop();
    }
}

// --- Stars, unlocks and the reward.

void UIFinish::CalculateInfo() {
    DataManager& data = Data();
    ceof = 0;
    FinishedOperation* operation = FinishedOperation::Current();
    errorVal = operation ? operation->LoseHealthVal() : 0;
    // Whole seconds, rounded down: 61999 ms counts as 61 s. The order here matters, since the
    // stars need the error and time values, and the reward needs the stars.
    timeCostVal = int(data.milliSecPast / 1000);
    lifeRemainVal = data.finalHealth;
    CalculateStarNum();
    if (starNum > 0) UnlockAndFirstWin();
    GetRewardNum();
}

// A loss earns no stars and, outside the training levels (below 0), raises the fail and death
// counts. A training win gets all three stars. Any other win gets one star each for health left,
// for bleeding within its limit and for time within its limit. With health 1200, an error value of
// 5 against a limit of 8, and 130 s against 120, that makes 1 + 1 + 0 = 2.
void UIFinish::CalculateStarNum() {
    DataManager& data = Data();
    int level = data.curLevelIndex;
    starNum = 0;
    if (!IsWin()) {
        if (level < 0) return;
        data.SetTodayFailNum(data.TodayFailNum() + 1);
        data.SetDeathNum(data.DeathNum() + 1);
        return;
    }
    if (level < 0) {
        starNum = 3;
    } else {
        data.SetOperationCompletenum(data.OperationCompletenum() + 1);
        // Meeting the limit exactly still earns the star; a level beyond the end of the list earns
        // none.
        auto allows = [](const std::vector<int>& list, int l, int value) {
            return size_t(l) < list.size() && list[size_t(l)] >= value;
        };
        starNum = int(data.finalHealth > 0) + int(allows(data.levelBleedingList, level, errorVal)) +
                  int(allows(data.levelTimeList, level, timeCostVal));
        if (data.finalHealth < LowHealth) data.SetLowHealthFinish(data.LowHealthFinish() + 1);
    }
    Platform::Flurry_LevelComplete(level);
    // Keeps the better result, so a replay with one star leaves a stored three untouched.
    data.SetLevelStar(level, std::max(data.GetLevelStar(level), starNum));
}

// Called only with at least one star, after the stars are stored. Training level -4 opens -3, and
// -3 opens slot 0; regular levels leave unlocking to the sweep. The FirstWin mark makes the first
// win of a level reported once, and the Save at the end covers the marks made here.
void UIFinish::UnlockAndFirstWin() {
    int level = Data().curLevelIndex;
    GameStore store = GameStore::Current();
    if (level == -4) store.Mark(key_family::Unlock(-3), false);
    if (level == -3) store.Mark(key_family::Unlock(0), false);
    if (level >= 0) LevelStart::UnlockSweep();
    if (!store.Has(key_family::FirstWin(level))) {
        store.Mark(key_family::FirstWin(level), false);
        Platform::Flurry_LevelFirstWin(level);
    }
    store.Save();
}

void UIFinish::GetRewardNum() {
    int base = ParseRewardText(Data().curLevelIndex);
    // A third of the base per star, rounded down: two stars on a base of 500 pay 333. A loss pays
    // 0.
    rewardNum = IsWin() ? int(float(starNum) * float(base) / 3.0f) : 0;
    Data().AddCashNum(rewardNum);
}

// A level without a line pays nothing.
int UIFinish::ParseRewardText(int level) {
    // Training levels leave before the table is read, so they log no warning and the index below
    // is not negative.
    if (level < 0) return 0;
    auto rewards = TextTable::Ints("LevelReward");
    if (size_t(level) < rewards.size()) return rewards[size_t(level)];
    engine::Log::Warning("Parse Level Reward Text Fail....");
    return 0;
}

engine::Routine UIFinish::ShowStar() {
    for (int i = 0; i < 3; i++) {
        // The wait comes before each star, so they light at about 0.5, 1 and 1.5 seconds.
        co_await engine::Seconds(starAniInterval);
        // Set ahead of the star check, so the counters also run on a sheet that earned no star.
        if (i == 0) canDisplay = true;
        auto* star = size_t(i) < starList.size() ? starList[size_t(i)].ifAlive() : nullptr;
        if (starNum <= i || !star) continue;
        star->SetSpriteName("xing");
        if (auto animation = star->gameObject().GetComponent<engine::Animation>()) animation->Play("Star");
    }
}

// --- Counters.

void UIFinish::PanelUpdate() {
    if (world().time().timeScale < 0.9f) world().time().timeScale = 1;
    // Runs before the canDisplay test, so a held-up start is undone even while the counters are
    // still waiting.
    RestoreWhenDialogsClosed();
    if (!canDisplay) return;
    // A step per frame, not per second: 33 frames reach about 0.99 and the 34th is capped at 1,
    // where the counters show their full values.
    ceof = std::min(ceof + CounterStep, 1.0f);
    ShowCounters();
}

void UIFinish::ShowCounters() {
    auto at = [this](int value) { return int(float(value) * ceof); };
    char text[32];
    if (auto* label = lifeRemainLabel.ifAlive()) {
        // 4000 reads as 100.0%, so a final health of 3000 counts up to 75.0%.
        std::snprintf(text, sizeof text, "%.1f%%", double(float(at(lifeRemainVal)) / 4000.0f * 100.0f));
        label->SetText(text);
    }
    if (auto* label = errorLabel.ifAlive()) label->SetText(std::to_string(at(errorVal)));
    if (auto* label = timeCostLabel.ifAlive()) {
        int seconds = at(timeCostVal);
        // 125 seconds show as 02:05; there is no hour field, so the minutes run on past 59.
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
        label->SetText(text);
    }
    if (auto* label = rewardValLabel.ifAlive()) label->SetText("+" + std::to_string(at(rewardNum)));
}

// --- Rating, tutorial, audio, the offer.

bool UIFinish::ShowRating() {
    DataManager& data = Data();
    // Checks the level but not the outcome, so a lost -3 prompts too. The flag is set before the
    // panel opens, which limits the prompt to one time.
    if (data.curLevelIndex == -3 && !data.HasShowRating()) {
        data.SetHasShowRating(true);
        UIManager::Instance->EnableUIPanel(UIPanelType::Rating);
        return true;
    }
    if (data.HasShowRating()) Platform::ShowFeatureView();
    return false;
}

// The overlay comes above the sheet; a button it still holds lifted (the drawer's handle, at the training's end)
// goes home first, or it would show through the sheet.
void UIFinish::ShowTutorialHint() {
    UIManager& ui = *UIManager::Instance;
    if (!ui.tutorialPanel) return;
    TutorialHints* hints = TutorialHints::Current();
    if (hints) hints->GiveAllBtnBack();
    ui.tutorialPanel->SetDepth(UIManager::TutorialDepth);
    if (hints) {
        hints->HideBackBtn();
        hints->HideNurseLabel();
    }
    auto sheet = transform().Find("Paper");
    auto tween = sheet ? sheet->GetComponent<engine::TweenScale>() : engine::Handle<engine::TweenScale>();
    // The gesture waits until the sheet's scale tween has finished, so that it is set on a button
    // that has stopped moving.
    if (tween) tween->onFinished.Subscribe(this, [this] { SetTutorial(); });
}

void UIFinish::SetTutorial() {
    TutorialHints* hints = TutorialHints::Current();
    if (hints && okBtn) hints->SetClickGesture(*okBtn);
}

void UIFinish::SendTutorialStep() {
    int level = Data().curLevelIndex;
    // Only levels -4 to -2 report, as Ex1 to Ex3: a win on -4 sends "Ex1_Win".
    if (level < -4 || level > -2) return;
    std::string name = "Ex" + std::to_string(level + 5) + (IsWin() ? "_Win" : "_Fail");
    Platform::Flurry_TutorialStep(name);
}

void UIFinish::PlayResultAudio() {
    AudioManager* audio = AudioManager::Instance.ifAlive();
    if (!audio) return;
    // Everything is silenced first; stopping after the calls below would cut off the result music
    // as well.
    audio->StopAllSounds();
    audio->StopAllMusics();
    if (IsWin()) {
        audio->PlayMusic(AudioManager::AudioType::M_Win);
        audio->PlaySound(AudioManager::AudioType::S_Cash);
    } else {
        audio->PlayMusic(AudioManager::AudioType::M_Lose);
    }
}

// The offer's item must have been introduced (its tutorial, or the shop) before the result screen offers it.
bool UIFinish::OfferGate() const {
    const DataManager& data = Data();
    switch (data.curSaleIndex) {
        case 0: return data.HasShowSuperStypicTutorial() || data.HasSeenShop();
        case 1: return data.HasShowAdrenalineTutorial() || data.HasSeenShop();
        case 2: return data.HasShowBloodBagTutorial() || data.HasSeenShop();
        default: return false;
    }
}

// The 1st, 4th, 7th ... loss while the offer runs.
bool UIFinish::FailOfferDue() {
    GameStore store = GameStore::Current();
    // The first loss stores 0, which is already a multiple of 3, so the offer is due at once and
    // again when the count reaches 3, 6 and so on.
    int count = store.Has(Key::FailTime) ? store.GetInt(Key::FailTime) + 1 : 0;
    store.SetInt(Key::FailTime, count, false);
    engine::Log::Info("FailTimes:{}", count);
    return count % 3 == 0;
}

// The 6th, 11th, 16th ... win while the offer runs.
bool UIFinish::WinOfferDue() {
    GameStore store = GameStore::Current();
    if (!store.Has(Key::WinTime)) {
        store.SetInt(Key::WinTime, 1, false);
        return false;
    }
    // Holds the wins before this one: the sixth win reads 5, is due, and stores 6.
    int won = store.GetInt(Key::WinTime);
    store.SetInt(Key::WinTime, won + 1, false);
    return won % 5 == 0;
}

void UIFinish::OfferOrInterstitial(bool ratingOpened) {
    DataManager& data = Data();
    if (!data.SaleTimeOver()) {
        bool gate = OfferGate();
        // Evaluated even when the gate is closed, so the win or loss is counted either way. A due
        // offer with a closed gate falls through to the interstitial.
        bool due = IsWin() ? WinOfferDue() : FailOfferDue();
        if (due && gate) {
            // An open rating panel suppresses the offer, and the return below then skips the
            // interstitial too.
            if (!ratingOpened) UIManager::Instance->EnableUIPanel(UIPanelType::Sale);
            return;
        }
    }
    if (!ratingOpened && data.HasShowRating()) Platform::ShowFullScreenSmall();
}
