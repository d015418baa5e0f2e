// The main table, the hub of the menu scene: cash, energy and the medal at a glance, the doors to every other menu
// screen, and the two clocks of the meta-game.
//
// Energy comes back one point every 600 s up to 8, counted from a stored period start so that time spent elsewhere
// is caught up at the next tick; the limited-time offer counts down its two-day windows from the first start. On
// entry an opening sequence may start the first-run tutorial, open the daily bonus, ask the host for an
// interstitial and open the day's offer, at most one of the last two. Screens that are not there yet are asked for
// through the registry, which skips a screen without a template.
#pragma once

#include <string>

#include "core/ui_panel_func.h"
#include "platform/scene/routine.h"

class ButtonBase;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class UIMainTable : public UIPanelFunc {
public:
    static constexpr int StarsPerMedal = 24, MedalCount = 7;
    static constexpr float RowWidth = 480;  // the bottom row's items share it evenly
    inline static const std::string ActiveBtnSpriteName = "lvChaoShiPin", InactiveBtnSpriteName = "lvChaoShiPin_Hui";

    void Bind(engine::Fields& fields) override;
    void PanelAwake() override { curPanelType = UIPanelType::MainTable; }  // so that it owns the back key
    void PanelStart() override;
    void InitAllButton() override;
    void PanelUpdate() override;
    void OnEscapeKeyBtnClick() override;
    void OnDestroy() override;

    engine::Routine ShowScreenSmallOnGameStart();
    void PrepareTutorial();
    void ShowDailyBonuse();
    void SetEnergyTime();
    void SetSaleTime();
    void SetSaleTimeOverState();
    void SetMedal();

    void UpdateVedioBtnState();
    static void SetVideoBtnTweenScaleState(engine::Object& videoBtn, bool state);
    void OnEnergyAdsBtnClick(ButtonBase& btn);
    void OnVedioAdsReady();

    void OnShopBtnClick(ButtonBase& btn);
    void OnEnergyBtnClick(ButtonBase& btn);
    void OnCashBtnClick(ButtonBase& btn);
    void OnPlayerProfileBtnClick(ButtonBase& btn);
    void OnPatientProfileBtnClick(ButtonBase& btn);
    void OnMoreGameBtnClick(ButtonBase& btn);
    void OnSettingBtnClick(ButtonBase& btn);
    void OnDailBonusBtnClick(ButtonBase& btn);
    void OnSaleBtnClick(ButtonBase& btn);

    void OnCashChange(float startVal);
    void OnEnergyChange(float startVal);

    // "mm:ss" or "HH:MM:SS" from whole seconds, two digits a part.
    static std::string TwoDigits(int value);

    engine::Handle<engine::Object> shopBtn, energeyBtn, cashBtn, playerProfileBtn, patientProfileBtn, moreGameBtn,
        settingBtn, dailyBonusBtn, saleBtn, ganTanHao, fakeLoading;
    engine::Handle<engine::Label> energyTimeLabel, energyNumLabel, saleTimeLabel, cashNum;
    engine::Handle<engine::Sprite> medalSprite, energyAdsBtnSprite, moreGameSprite;
    bool canShowSale = false;
    bool isCashChange = false, isEnergyChange = false;
    float cashCeof = 0, energyCeof = 0;
    float startCash = 0, startEnergy = 0;

private:
    void ShowCounters();
    void StepCountUps();
    engine::Object* VideoButton() const;
    static void SpreadRow(engine::Object* row);
    bool sequenceStarted_ = false;
};
