/*
 * Runs the menu hub: buttons lead to other panels, while cash, energy, the medal and the video
 * button follow DataManager and Platform. PanelStart prepares everything under a cover and has
 * InitAllButton wire the clicks and subscribe to changes. PanelUpdate lifts the cover once
 * Platform::GetTimeLeft() is negative and then starts the opening routine, once per panel. A
 * change event only records where to count from; the per-frame step does the counting. The
 * callbacks capture this panel, so OnDestroy has to withdraw the ones registered with DataManager
 * and Platform.
 */
#include "menus/ui_main_table.h"

#include <algorithm>
#include <vector>

#include "core/achievement_mgr.h"
#include "core/audio_manager.h"
#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "menus/menu_seams.h"
#include "menus/profile_hornor_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"

ENGINE_COMPONENT(UIMainTable);

namespace {

// True as soon as one achievement is finished, not yet received and not hidden in the profile; an
// empty list gives false.
bool ClaimableInProfile(const AchievementMgr& achievements) {
    return std::any_of(achievements.infoList.begin(), achievements.infoList.end(), [&](const auto& info) {
        return info.IsFinished() && !achievements.IsReceived(info.achieveType) &&
               !ProfileHornorManager::IsHidden(int(info.achieveType));
    });
}

DataManager& Data() { return *DataManager::Instance; }
UIManager& Screens() { return *UIManager::Instance; }

}  // namespace

// The cover, fakeLoading, is the one handle not bound here: PanelStart looks it up as a child by
// name.
void UIMainTable::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("shopBtn", shopBtn);
    fields("energeyBtn", energeyBtn);
    fields("cashBtn", cashBtn);
    fields("playerProfileBtn", playerProfileBtn);
    fields("patientProfileBtn", patientProfileBtn);
    fields("moreGameBtn", moreGameBtn);
    fields("settingBtn", settingBtn);
    fields("dailyBonusBtn", dailyBonusBtn);
    fields("saleBtn", saleBtn);
    fields("ganTanHao", ganTanHao);
    fields("energyTimeLabel", energyTimeLabel);
    fields("energyNumLabel", energyNumLabel);
    fields("saleTimeLabel", saleTimeLabel);
    fields("medalSprite", medalSprite);
    fields("cashNum", cashNum);
    fields("energyAdsBtnSprite", energyAdsBtnSprite);
    fields("moreGameSprite", moreGameSprite);
}

void UIMainTable::PanelStart() {
    DataManager& data = Data();
    // isFirstIn is still set here on the first entry, because the opening routine clears it only
    // at its end.
    if (data.isFirstIn && AudioManager::Instance) AudioManager::Instance->InitialAudio();
    Platform::GetServerTime();
    data.ResetShopToolUsedState();
    if (!fakeLoading) fakeLoading = transform().Find("FakeLoading");
    if (auto* cover = fakeLoading.ifAlive()) cover->SetActive(true);
    InitAllButton();
    // The count-ups advance by deltaTime, so a time scale left at 0 would freeze them.
    world().time().timeScale = 1;
    if (AchievementMgr* achievements = AchievementMgr::Instance.ifAlive()) {
        // The mark points at the profile, so it counts only what the profile lists and lets be claimed.
        bool fresh = achievements->HasNewAchievementFinish() && ClaimableInProfile(*achievements);
        if (auto* mark = ganTanHao.ifAlive()) {
            mark->SetActive(fresh);
            if (auto tween = mark->GetComponent<engine::TweenScale>(); tween && fresh) tween->PlayForward();
        }
        achievements->canChange = true;
    }
    // A one-shot request: it is cleared before the level list opens, so the next entry to this
    // panel does not open it again.
    if (data.gotoNextStage) {
        data.gotoNextStage = false;
        Screens().EnableUIPanel(UIPanelType::LevelSelect);
    }
}

void UIMainTable::InitAllButton() {
    WireDialogButton(shopBtn, true, [this](ButtonBase* btn) { OnShopBtnClick(*btn); });
    WireDialogButton(energeyBtn, true, [this](ButtonBase* btn) { OnEnergyBtnClick(*btn); });
    WireDialogButton(cashBtn, true, [this](ButtonBase* btn) { OnCashBtnClick(*btn); });
    WireDialogButton(playerProfileBtn, true, [this](ButtonBase* btn) { OnPlayerProfileBtnClick(*btn); });
    WireDialogButton(patientProfileBtn, true, [this](ButtonBase* btn) { OnPatientProfileBtnClick(*btn); });
    WireDialogButton(settingBtn, true, [this](ButtonBase* btn) { OnSettingBtnClick(*btn); });
    WireDialogButton(dailyBonusBtn, true, [this](ButtonBase* btn) { OnDailBonusBtnClick(*btn); });
    WireDialogButton(moreGameBtn, false, [this](ButtonBase* btn) { OnMoreGameBtnClick(*btn); });
    if (engine::Object* video = VideoButton()) {
        // The click is wired only if the host offers video ads at this moment. The refresh and the
        // listener below are set up whenever the button exists, so its visibility keeps following
        // the host.
        if (Platform::CanShowVideoAds())
            WireDialogButton(video->handle(), true, [this](ButtonBase* btn) { OnEnergyAdsBtnClick(*btn); });
        UpdateVedioBtnState();
        Platform::SetVideoStateListener(this, [this] { UpdateVedioBtnState(); });
    }
    if (auto* sale = saleBtn.ifAlive()) {
        // Once the offer has run out the button is hidden and gets no click handler.
        if (Data().SaleTimeOver())
            sale->SetActive(false);
        else
            WireDialogButton(saleBtn, true, [this](ButtonBase* btn) { OnSaleBtnClick(*btn); });
    }
    // The first figures are written directly, without counting up; later changes go through the
    // two subscriptions and animate.
    ShowCounters();
    Data().OnCashChange.Subscribe(this, [this](float before) { OnCashChange(before); });
    Data().OnEnergyChange.Subscribe(this, [this](float before) { OnEnergyChange(before); });
    if (auto* more = moreGameSprite.ifAlive()) more->SetSpriteName("moregame_02");
    SetMedal();
}

void UIMainTable::OnDestroy() {
    // DataManager may be gone before this panel at teardown, so it is tested here instead of going
    // through Data(), which dereferences it unchecked.
    if (DataManager* data = DataManager::Instance.ifAlive()) {
        data->OnCashChange.Unsubscribe(this);
        data->OnEnergyChange.Unsubscribe(this);
    }
    Platform::RemoveVideoStateListener(this);
}

void UIMainTable::ShowCounters() {
    if (auto* cash = cashNum.ifAlive()) cash->SetText(std::to_string(Data().CashNum()));
    // StepCountUps appends the same "/8"; change both together or the text will switch when the
    // energy changes.
    if (auto* energy = energyNumLabel.ifAlive()) energy->SetText(std::to_string(Data().EnergyNum()) + "/8");
}

// --- The video button: a phone that pays cash for a watched video, shown only while the host has one ready.

engine::Object* UIMainTable::VideoButton() const {
    // The button is the sprite's parent object. A non-null result also means the sprite is alive,
    // which is why callers use energyAdsBtnSprite afterwards without testing it again.
    auto* sprite = energyAdsBtnSprite.ifAlive();
    return sprite ? sprite->transform().rawParent() : nullptr;
}

void UIMainTable::UpdateVedioBtnState() {
    engine::Object* video = VideoButton();
    if (!video) return;
    bool ready = Platform::CanShowVideoAds() && Platform::IsVideoAdsReady();
    // Visibility must change before SpreadRow runs, because that counts the items by their active
    // flag.
    video->SetActive(ready);
    energyAdsBtnSprite->SetSpriteName(ready ? ActiveBtnSpriteName : InactiveBtnSpriteName);
    SetVideoBtnTweenScaleState(*video, ready);
    SpreadRow(video->transform().rawParent());
}

// The row that holds the video button closes up when it hides, so no gap shows where it was.
void UIMainTable::SpreadRow(engine::Object* row) {
    if (!row) return;
    std::vector<engine::Object*> shown;
    for (int i = 0; i < row->transform().childCount(); i++) {
        engine::Object* item = row->transform().GetChild(i).ifAlive();
        if (item && item->activeSelf()) shown.push_back(item);
    }
    // Four shown items get a step of 480 / 4 = 120 and sit at x = -180, -60, 60 and 180; three get
    // 160 and sit at -160, 0 and 160. With nothing shown the divisor is held at 1 and the loop
    // below does not run.
    float step = RowWidth / float(std::max<size_t>(shown.size(), 1));
    for (size_t i = 0; i < shown.size(); i++) {
        engine::vec3 p = shown[i]->transform().localPosition();
        // Only x changes, centred on the row's origin. The unsigned size() - 1 cannot wrap here,
        // since the loop body needs at least one item.
        shown[i]->transform().SetLocalPosition({(float(i) - float(shown.size() - 1) / 2) * step, p.y, p.z});
    }
}

// Switching off takes three steps: rewind the tween, disable it, then force the scale to 1, so
// that the button does not come back at a size from the middle of a pulse.
void UIMainTable::SetVideoBtnTweenScaleState(engine::Object& videoBtn, bool state) {
    auto tween = videoBtn.GetComponent<engine::TweenScale>();
    if (!tween) return;
    if (state) {
        tween->SetEnabled(true);
        tween->PlayForward();
        return;
    }
    tween->ResetToBeginning();
    tween->SetEnabled(false);
    videoBtn.transform().SetLocalScale(engine::vec3(1));
}

void UIMainTable::OnEnergyAdsBtnClick(ButtonBase&) {
    engine::Object* video = VideoButton();
    if (!video) return;
    energyAdsBtnSprite->SetSpriteName(InactiveBtnSpriteName);
    // The button hides at once, without waiting for the host. It returns when UpdateVedioBtnState
    // next runs and finds a video ready.
    video->SetActive(false);
    SetVideoBtnTweenScaleState(*video, false);
    SpreadRow(video->transform().rawParent());
    Platform::DisplayVideoAds(Platform::AwardType::Cash, true);
}

void UIMainTable::OnVedioAdsReady() {
    if (auto* sprite = energyAdsBtnSprite.ifAlive()) sprite->SetSpriteName("shipin_tili");
    if (engine::Object* video = VideoButton()) {
        video->SetActive(true);
        SpreadRow(video->transform().rawParent());
    }
}

// --- The doors.

void UIMainTable::OnShopBtnClick(ButtonBase&) {
    // The award kind is shared Platform state, so it is set before the shop is enabled and is in
    // place when that panel starts.
    Platform::vedioAward = Platform::AwardType::BloodBag;
    Screens().EnableUIPanel(UIPanelType::Shop);
}
void UIMainTable::OnEnergyBtnClick(ButtonBase&) { Screens().EnableUIPanel(UIPanelType::Energy); }
void UIMainTable::OnCashBtnClick(ButtonBase&) { Screens().EnableUIPanel(UIPanelType::Cash); }
void UIMainTable::OnPlayerProfileBtnClick(ButtonBase&) {
    if (AchievementMgr* achievements = AchievementMgr::Instance.ifAlive()) achievements->GetAchievementState();
    // Opening the profile counts as having seen the mark, even if rewards stay unclaimed;
    // PanelStart works it out afresh on the next entry.
    if (auto* mark = ganTanHao.ifAlive()) mark->SetActive(false);
    Screens().EnableUIPanel(UIPanelType::PlayerProfile);
}
void UIMainTable::OnPatientProfileBtnClick(ButtonBase&) { Screens().EnableUIPanel(UIPanelType::LevelSelect); }
void UIMainTable::OnSettingBtnClick(ButtonBase&) { Screens().EnableUIPanel(UIPanelType::Setting); }
void UIMainTable::OnDailBonusBtnClick(ButtonBase&) { Screens().EnableUIPanel(UIPanelType::DailyBonus); }
void UIMainTable::OnSaleBtnClick(ButtonBase&) { Screens().EnableUIPanel(UIPanelType::Sale); }
void UIMainTable::OnEscapeKeyBtnClick() { Screens().EnableUIPanel(UIPanelType::Exit); }

void UIMainTable::OnMoreGameBtnClick(ButtonBase&) {
    // Offline the tap does nothing at all: the stored MoreGame flag keeps its value.
    if (!Platform::IsNetworkAccess()) return;
    if (auto* more = moreGameSprite.ifAlive()) more->SetSpriteName("moregame_02");
    GameStore::Current().SetInt(Key::MoreGame, 0);
    Platform::ShowMoreGames();
}

void UIMainTable::SetMedal() {
    auto* medal = medalSprite.ifAlive();
    if (!medal) return;
    // Integer division: 23 stars give 0 and hide the medal, 50 give 2 and show "Medal2", and from
    // 168 stars on the result stays at 7.
    int m = std::min(Data().TotalStarNum() / StarsPerMedal, MedalCount);
    medal->gameObject().SetActive(m > 0);
    if (m > 0) medal->SetSpriteName("Medal" + std::to_string(m));
}

// --- The frame: the cover, then the counters counting up to their new values over a second.

void UIMainTable::PanelUpdate() {
    auto* cover = fakeLoading.ifAlive();
    if (cover && cover->activeSelf() && Platform::GetTimeLeft() < 0) {
        cover->SetActive(false);
        // The flag keeps the routine from running twice should the cover be raised again on the
        // same panel.
        if (!sequenceStarted_) StartRoutine(ShowScreenSmallOnGameStart());
        sequenceStarted_ = true;
    }
    StepCountUps();
}

// Advances both counters by one frame. The shown figure is interpolated and cut to an integer:
// from 100 to 300 at 0.25 it reads 150. The target is read again each frame, so a value that moves
// during the count is still met at the end.
void UIMainTable::StepCountUps() {
    float dt = world().time().deltaTime;
    auto step = [dt](bool& running, float& ceof, float from, int to, engine::Label* label, const char* suffix) {
        if (!running) return;
        // Capping at 1 makes the last frame land on the target. The flag drops on that same frame,
        // but the text is still written once more.
        ceof = std::min(ceof + dt, 1.0f);
        if (ceof >= 1) running = false;
        if (label) label->SetText(std::to_string(int(from + (float(to) - from) * ceof)) + suffix);
    };
    step(isCashChange, cashCeof, startCash, Data().CashNum(), cashNum.ifAlive(), "");
    step(isEnergyChange, energyCeof, startEnergy, Data().EnergyNum(), energyNumLabel.ifAlive(), "/8");
}

// Receives the value before the change; the new one is read from DataManager while counting. A
// second change during a count restarts from its own start value, not from the figure on screen.
void UIMainTable::OnCashChange(float startVal) {
    startCash = startVal;
    cashCeof = 0;
    isCashChange = true;
}

// Works as OnCashChange does, with its own progress, so both counters can run at once.
void UIMainTable::OnEnergyChange(float startVal) {
    startEnergy = startVal;
    energyCeof = 0;
    isEnergyChange = true;
}
