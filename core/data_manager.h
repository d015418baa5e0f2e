// The player's data: progress and economy kept in memory and written to the save at every change, the level
// tables, and the shared state of the operation in progress.
//
// One instance, on the start-up object, for the whole run; everything reaches it through `Instance`. A property
// `X` reads as `X()` and is written by `SetX(value)`; every setter of a stored value writes its key and saves before
// it returns. Cash, energy and tool stock saturate at the limits of an int instead of overflowing. Tool stock, level
// stars and unlock flags are not cached: they are read from the save on every call.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/game_store.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

class DataManager : public engine::Component {
public:
    static constexpr int EnergyInterval = 600;     // seconds for one energy point to come back
    static constexpr int MaxEnergyNum = 8;         // energy regained by time stops here
    static constexpr int SingleSaleTime = 172800;  // one window of the limited-time offer: 48 hours
    static constexpr int SecOfOneMinute = 60;
    static constexpr int SecOfOneDay = 86400;
    static constexpr int totalHealth = 4000;
    static constexpr int LevelTypeCount = 48;  // regular slots that are no battlefield rescue
    static constexpr int AEDCashValue = 2000;  // cash for each defibrillator charge found in the save

    // Shop items; the number is the suffix of the stock key. 8 to 12 are the unlimited basic variants.
    enum class ShopToolType {
        Knife = 1,
        NeedleA,
        Tweezers,
        Spray,
        Bandage,
        ElecSaw,
        Drill,
        LowKnife,
        LowSyrine,
        LowTweezers,
        LowSpray,
        LowBandage,
        AED,
        BloodBag,
        NeedleB,
        SuperStyptic,
        Expert
    };
    // Bit numbers of the equipped-tool mask. A consumable and its basic variant differ by 5.
    enum class EquippedToolType {
        Knife = 1,
        Syrine,
        Tweezers,
        Spray,
        Bandage,
        LowKnife,
        LowSyrine,
        LowTweezers,
        LowSpray,
        LowBandage
    };
    using OnValueChange = engine::Event<float>;  // the value before the change

    // The game's clocks, in 64-bit seconds.
    struct TimeSec {
        static int64_t LocalTime();       // local date-time ticks (100 ns since the year 1) / 10,000,000
        static int64_t ServerTime();      // the host's server time; -1 without a host
        static int64_t LocalTimeSpan();   // LocalTime - FirstStartTime
        static int64_t ServerTimeSpan();  // ServerTime - FirstStartTime
        static int64_t Today();           // LocalTime / 86400, the local day number
    };

    static inline engine::Handle<DataManager> Instance;
    static inline int64_t FirstStartTime = 0;  // local seconds of the first start ever; the offer clock's origin

    void Awake() override;
    void Start() override;

    // --- Counters and clocks.
    int EnergyNum() const { return energyNum_; }
    void SetEnergyNum(int64_t value);
    void AddEnergyNum(int64_t delta) { SetEnergyNum(int64_t(energyNum_) + delta); }
    int CashNum() const { return cashNum_; }
    void SetCashNum(int64_t value);
    void AddCashNum(int64_t delta) { SetCashNum(int64_t(cashNum_) + delta); }
    int64_t LastGiveEnergyTime() const { return lastGiveEnergyTime_; }
    void SetLastGiveEnergyTime(int64_t value);
    // The energy clock, ticked every second by the screens that show it: a point comes back every EnergyInterval
    // seconds up to MaxEnergyNum, counted from the stored period start, and a clock set back starts the period
    // again. With `carryOver` the part of a period already gone counts towards the next point (the main table);
    // without, the next period starts at the grant (the operation screen). Returns the seconds to the next point,
    // or 0 when energy is full.
    int TickEnergyClock(bool carryOver);
    // Minutes and seconds as "09:10".
    static std::string CountdownText(int seconds);
    int SaleTime() const { return saleTime_; }
    void SetSaleTime(int value);
    bool SaleTimeOver() const { return TimeSec::LocalTimeSpan() >= saleTime_; }
    int64_t LastGetBonusDay() const { return lastGetBonusDay_; }
    void SetLastGetBonusDay(int64_t serverSeconds);  // stores the day number
    int ContinousDailyBonus() const { return Counter(Key::ContinousDailyBonus); }
    void SetContinousDailyBonus(int value) { SetCounter(Key::ContinousDailyBonus, value >= 8 ? 0 : value); }
    int OperationCompletenum() const { return Counter(Key::OperationCompleteNum); }
    void SetOperationCompletenum(int value);  // also counts the win into today's counters
    bool Notification() const { return notification_; }
    void SetNotification(bool on);

    // Lifetime and today's counters, stored as given.
    int Counter(Key key) const;
    void SetCounter(Key key, int value);
    int TotalOperationNum() const { return Counter(Key::TotalOperationNum); }
    void SetTotalOperationNum(int v) { SetCounter(Key::TotalOperationNum, v); }
    int DeathNum() const { return Counter(Key::DeathNum); }
    void SetDeathNum(int v) { SetCounter(Key::DeathNum, v); }
    int RescueNum() const { return Counter(Key::RescueNum); }
    void SetRescueNum(int v) { SetCounter(Key::RescueNum, v); }
    int CTNumber() const { return Counter(Key::CTNumber); }
    void SetCTNumber(int v) { SetCounter(Key::CTNumber, v); }
    int TotalOnlineTime() const { return Counter(Key::TotalOnlineTime); }
    void SetTotalOnlineTime(int v) { SetCounter(Key::TotalOnlineTime, v); }
    int TodayCompleteNum() const { return Counter(Key::TodayCompleteNum); }
    void SetTodayCompleteNum(int v) { SetCounter(Key::TodayCompleteNum, v); }
    int TodayFailNum() const { return Counter(Key::TodayFailNum); }
    void SetTodayFailNum(int v) { SetCounter(Key::TodayFailNum, v); }
    int TodayCTNum() const { return Counter(Key::TodayCTNum); }
    void SetTodayCTNum(int v) { SetCounter(Key::TodayCTNum, v); }
    int TodayChuChanNum() const { return Counter(Key::TodayChuChanNum); }
    void SetTodayChuChanNum(int v) { SetCounter(Key::TodayChuChanNum, v); }
    int TodayHospital() const { return Counter(Key::TodayHospital); }
    void SetTodayHospital(int v) { SetCounter(Key::TodayHospital, v); }
    int TodayElevator() const { return Counter(Key::TodayElevator); }
    void SetTodayElevator(int v) { SetCounter(Key::TodayElevator, v); }
    int TodayAmbulance() const { return Counter(Key::TodayAmbulance); }
    void SetTodayAmbulance(int v) { SetCounter(Key::TodayAmbulance, v); }
    int TodayBattleField() const { return Counter(Key::TodayBattleField); }
    void SetTodayBattleField(int v) { SetCounter(Key::TodayBattleField, v); }
    int LowHealthFinish() const { return Counter(Key::LowHealthFinish); }
    void SetLowHealthFinish(int v) { SetCounter(Key::LowHealthFinish, v); }
    void ClearTodayData();  // at a day change

    // --- Stars.
    int TotalStarNum() const;
    int GetLevelStar(int levelIndex) const;
    void SetLevelStar(int levelIndex, int starNum);  // keeping the best result is the caller's job

    // --- Tools.
    int GetToolNum(ShopToolType type) const;
    void SetToolNum(ShopToolType type, int num);  // adds `num`, which may be negative
    bool IsToolEquipped(ShopToolType type) const;
    void SetToolEquipped(ShopToolType type);
    std::vector<ShopToolType> CheckShopToolNum() const;  // equipped consumables without stock
    void SetToolInfinity(ShopToolType type);
    bool IsToolInfinity(ShopToolType type) const { return infinityTool >> int(type) & 1; }
    void SetToolUsed(ShopToolType type) { toolsUsed_ |= 1 << int(type); }
    bool IsToolUsed(ShopToolType type) const { return toolsUsed_ >> int(type) & 1; }
    void ResetShopToolUsedState() { toolsUsed_ = 0; }
    bool isShopToolNumDirty() const { return isShopToolNumDirty_; }
    void SetisShopToolNumDirty(bool dirty);

    // --- One-shot flags. Most act only on true and write their presence key.
    bool IsFirstPlay() const { return isFirstPlay_; }
    void SetIsFirstPlay(bool value);
    bool IsFirstBackMainTable() const { return isFirstBackMainTable_; }
    void SetIsFirstBackMainTable(bool value);  // acts only on false
    bool IsFirstBuyShopTool() const { return isFirstBuyShopTool_; }
    void SetIsFirstBuyShopTool(bool value);  // acts only on false
    bool HasShowRating() const { return Flag(Key::ShowRating); }
    void SetHasShowRating(bool value) { SetOneShot(Key::ShowRating, value); }
    bool HasShowChuChanTutorial() const { return Flag(Key::HasShowChuChanTutorial); }
    void SetHasShowChuChanTutorial(bool value) { SetOneShot(Key::HasShowChuChanTutorial, value); }
    bool HasShowAdrenalineTutorial() const { return Flag(Key::HasShowAdrenalineTutorial); }
    void SetHasShowAdrenalineTutorial(bool value) { SetOneShot(Key::HasShowAdrenalineTutorial, value); }
    bool HasShowSuperStypicTutorial() const { return Flag(Key::HasShowSuperStypic); }
    void SetHasShowSuperStypicTutorial(bool value) { SetOneShot(Key::HasShowSuperStypic, value); }
    bool HasShowExpertTutorial() const { return Flag(Key::HasShowExpertTutorial); }
    void SetHasShowExpertTutorial(bool value) { SetOneShot(Key::HasShowExpertTutorial, value); }
    bool HasShowBloodBagTutorial() const { return Flag(Key::HasShowBloodBagTutorial); }
    void SetHasShowBloodBagTutorial(bool value) { SetOneShot(Key::HasShowBloodBagTutorial, value); }
    bool HasShowAdrenalExiseTutorial() const { return Flag(Key::HasShowAdrenalExiseTutorial); }
    void SetHasShowAdrenalExiseTutorial(bool value) { SetOneShot(Key::HasShowAdrenalExiseTutorial, value); }
    bool HasShowChangePageTutorial() const { return Flag(Key::HasShowChangePageTutorial); }
    void SetHasShowChangePageTutorial(bool value);  // any value in memory; the key on true
    bool HasSeenShop() const { return Flag(Key::HasSeenShop); }
    void SetHasSeenShop(bool value) { SetOneShot(Key::HasSeenShop, value); }
    bool HasUsedAED() const { return Flag(Key::HasUsedAED); }
    void SetHasUsedAED(bool value) { SetOneShot(Key::HasUsedAED, value); }
    bool HasUsedAdrenaline() const { return Flag(Key::HasUsedAdrenaline); }
    void SetHasUsedAdrenaline(bool value) { SetOneShot(Key::HasUsedAdrenaline, value); }

    // --- Operation state with side effects on the operation screen.
    bool isKeyStepFinish() const { return isKeyStepFinish_; }
    void SetisKeyStepFinish(bool value);
    bool canDropNewOrgan() const { return canDropNewOrgan_; }
    void SetcanDropNewOrgan(bool value);

    // --- Derived queries.
    bool IsTutorialLevel() const { return curLevelIndex >= 0 && curLevelIndex <= 9 && curLevelIndex % 4 != 3; }
    bool IsLowPerformance() const;
    bool IsMidPerformance() const;
    // The scene kind of a regular slot (1 hospital, 2 elevator, 3 ambulance, 4 battlefield).
    static int LevelTypePosition(int slot) { return slot / 4 * 3 + slot % 4; }
    bool tablesRead() const { return tablesRead_; }

    // --- Level tables, read once.
    std::array<int, LevelTypeCount> levelTypeList{};
    std::map<int, std::vector<int>> expertStepDict;
    std::vector<int> unlockStarNumList;
    std::vector<int> levelTimeList;
    std::vector<int> levelBleedingList;

    // --- Masks kept in memory.
    int equippedTool = 1984;  // the five basic variants
    int infinityTool = 0;

    engine::Event<float> OnEnergyChange;
    engine::Event<float> OnCashChange;

    // --- Shared state of the run and of the operation in progress (not stored).
    int curLevelIndex = 0;  // -4, -3 training; -2 CT training; 0 to 63 slots, every index % 4 == 3 a rescue
    int64_t milliSecPast = 0;
    int finalHealth = 0;
    bool finishCTGame = false, winCTGame = false;
    bool isFirstIn = false;  // first main-table visit of the run
    bool gotoNextStage = false;
    engine::Handle<engine::Component> singleLevel;
    std::string patientName, patientSex, descriptionStr, operationStr;
    int leftSaleTime = 0, curSaleIndex = 0;
    bool isShowSBConfirm = false;
    int knifeTimes = 0;
    bool knifeTimesValid = false;
    engine::Handle<engine::Object> undoWound;
    int undoBleeding = 0, undoHealth = 0;
    float oldHealth = 0;
    int oldBleeding = -1;
    bool isBoneFlys = false;
    bool isShowAEDTutorial = false, isShowAdrenalineTutorial = false, isShowSuperStypicTutorial = false,
         isShowExpertTutorial = false, isShowBloodBagTutorial = false;
    bool usedAED = false;
    engine::Handle<engine::Object> bagBtn, equipBtn;
    int curToolPrice = 0;
    ShopToolType curShopToolType = ShopToolType::Knife;

private:
    GameStore Store() const;
    int ReadOrStore(Key key);
    int64_t ReadOrStoreNumber(Key key, int64_t fallback);
    void ReadCounters();
    void ReadFlags();
    void ReadTodayCounters();
    void ReadTables(bool atStart);
    void ConvertAED();
    void CountWin();
    bool Flag(Key key) const { return flags_[size_t(key)]; }
    void SetOneShot(Key key, bool value);
    static int Saturate(int64_t value, int64_t low);

    int energyNum_ = 8, cashNum_ = 0, saleTime_ = 518400;
    int64_t lastGiveEnergyTime_ = 0, lastGetBonusDay_ = 0;
    std::array<int, size_t(Key::Count)> counters_{};
    std::array<bool, size_t(Key::Count)> flags_{};
    bool notification_ = true;
    bool isFirstPlay_ = true, isFirstBackMainTable_ = true, isFirstBuyShopTool_ = true;
    int toolsUsed_ = 0;
    bool isShopToolNumDirty_ = false, isKeyStepFinish_ = false, canDropNewOrgan_ = false;
    bool tablesRead_ = false, tableFault_ = false;
};
