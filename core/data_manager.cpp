/*
 * Keeps the player's saved state at hand: energy, cash, counters, flags, tools, stars and the
 * level tables. Awake fills the cached fields from the GameStore, writing defaults for missing
 * numbers, and Start reads the remaining tables. Later a setter changes its field and writes the
 * store in one go, while stars and tool counts have no cached copy and are read from the store on
 * each call. Some setters also raise an event or tell the current PlayingScreen.
 */
#include "core/data_manager.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "core/platform.h"
#include "core/playing_screen.h"
#include "core/text_table.h"
#include "platform/data/data_error.h"
#include "platform/scene/log.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(DataManager);

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
// Both ends are included: 68 levels, of which the four below 0 come before the regular numbering.
// At three stars each, TotalStarNum can reach 204.
constexpr int kFirstLevel = -4, kLastLevel = 63;

// These are cleared together. TodayBattleField also serves as the marker that the set has been
// stored, see ReadTodayCounters.
constexpr std::array kTodayCounters{Key::TodayCompleteNum, Key::TodayFailNum,     Key::TodayCTNum,
                                    Key::TodayChuChanNum,  Key::TodayHospital,    Key::TodayElevator,
                                    Key::TodayAmbulance,   Key::TodayBattleField, Key::LowHealthFinish};
constexpr std::array kLifetimeCounters{
    Key::ContinousDailyBonus, Key::UnlockLevel, Key::TotalOperationNum, Key::OperationCompleteNum, Key::DeathNum,
    Key::RescueNum,           Key::CTNumber,    Key::TotalOnlineTime};
// Flags that are true once their presence key exists.
constexpr std::array kOneShotFlags{Key::ShowRating,
                                   Key::HasShowChuChanTutorial,
                                   Key::HasShowAdrenalineTutorial,
                                   Key::HasShowSuperStypic,
                                   Key::HasShowExpertTutorial,
                                   Key::HasShowBloodBagTutorial,
                                   Key::HasShowChangePageTutorial,
                                   Key::HasShowAdrenalExiseTutorial,
                                   Key::HasSeenShop,
                                   Key::HasUsedAED,
                                   Key::HasUsedAdrenaline};

// Each basic tool is the variant of the consumable numbered 7 less: 8 belongs to 1, 12 to 5. A
// basic tool is owned without being counted.
bool IsBasicTool(DataManager::ShopToolType type) { return int(type) >= 8 && int(type) <= 12; }

}  // namespace

// --- Clocks.

int64_t DataManager::TimeSec::LocalTime() { return engine::World::current().localTicks() / kTicksPerSecond; }
int64_t DataManager::TimeSec::ServerTime() { return Platform::GetServerTime(); }
// Spans count from FirstStartTime, which Awake stores at the first run and reads back at later
// ones.
int64_t DataManager::TimeSec::LocalTimeSpan() { return LocalTime() - FirstStartTime; }
int64_t DataManager::TimeSec::ServerTimeSpan() { return ServerTime() - FirstStartTime; }
// A running day number, not a date; whole division makes it change at local midnight.
int64_t DataManager::TimeSec::Today() { return LocalTime() / SecOfOneDay; }

// --- Waking and starting.

GameStore DataManager::Store() const { return GameStore::Of(world()); }

void DataManager::Awake() {
    if (!Instance) Instance = this;
    GameStore store = Store();
    // The first training operation is always open.
    if (!store.Has(key_family::Unlock(-4))) store.Mark(key_family::Unlock(-4), false);
    FirstStartTime = ReadOrStoreNumber(Key::StartTime, TimeSec::LocalTime());
    ReadCounters();
    // Saved before the tables are read, because ReadTables throws on a bad table and would end
    // Awake before the save at its end.
    store.Save();
    ReadTables(true);
    ReadFlags();
    ReadTodayCounters();
    isFirstIn = true;
    equippedTool = store.GetInt(Key::EquippedTool);
    ConvertAED();
    store.Save();
    isShopToolNumDirty_ = false;
}

void DataManager::Start() { ReadTables(false); }

// A missing key gets its default, written without raising anything.
int DataManager::ReadOrStore(Key key) {
    GameStore store = Store();
    if (store.Has(key)) return store.GetInt(key);
    int value = int(KeyInfo(key).value);
    store.SetInt(key, value, false);
    return value;
}

int64_t DataManager::ReadOrStoreNumber(Key key, int64_t fallback) {
    GameStore store = Store();
    if (store.Has(key)) return store.GetNumber(key, fallback);
    // A key with a fixed default ignores the caller's fallback; the fallback serves keys whose
    // first value is known only at run time, such as the current time.
    int64_t value = KeyInfo(key).kind == DefaultKind::Fixed ? int64_t(KeyInfo(key).value) : fallback;
    store.SetNumber(key, value, false);
    return value;
}

void DataManager::ReadCounters() {
    energyNum_ = ReadOrStore(Key::EnergyNum);
    cashNum_ = ReadOrStore(Key::CashNum);
    lastGiveEnergyTime_ = ReadOrStoreNumber(Key::LastGiveEnergyTime, TimeSec::LocalTime());
    lastGetBonusDay_ = ReadOrStoreNumber(Key::LastGetBonusDay, 0);
    for (Key key : kLifetimeCounters) counters_[size_t(key)] = ReadOrStore(key);
    notification_ = ReadOrStore(Key::Notification) == 1;
    saleTime_ = ReadOrStore(Key::SaleTime);
    infinityTool = Store().GetInt(Key::InfinityTool);
    // The key's existence means a level has been started; it is written again, as it always was.
    isFirstPlay_ = !Store().Has(Key::IsFirstPlay);
    if (!isFirstPlay_) Store().Mark(Key::IsFirstPlay, false);
}

void DataManager::ReadFlags() {
    GameStore store = Store();
    // Only the presence of the key counts, never its value. The two fields below are the reverse:
    // a missing key means that the first time is still to come.
    for (Key key : kOneShotFlags) flags_[size_t(key)] = store.Has(key);
    isFirstBackMainTable_ = !store.Has(Key::IsFirstBackMainTable);
    isFirstBuyShopTool_ = !store.Has(Key::IsFirstBuyShopTool);
}

void DataManager::ReadTodayCounters() {
    // Without the marker key the whole set is taken as never stored, and ClearTodayData writes a
    // zero for each counter, which creates the marker too.
    if (!Store().Has(Key::TodayBattleField)) return ClearTodayData();
    for (Key key : kTodayCounters) counters_[size_t(key)] = Store().GetInt(KeyInfo(key).name, 0);
}

// A missing or malformed table stops the start: it is logged with its file and line, and the start-up script
// does not go on to the main table.
void DataManager::ReadTables(bool atWake) {
    try {
        if (atWake) {
            unlockStarNumList = TextTable::Ints("StarNumToUnlock");
            levelTimeList = TextTable::Ints("LevelTime");
            levelBleedingList = TextTable::Ints("LevelBleeding");
            return;
        }
        auto kinds = TextTable::Ints("ScenceIndex");
        if (kinds.size() > levelTypeList.size()) {
            // The line given is the first one too many. The check must precede the copy, which
            // would otherwise write past the end of levelTypeList.
            throw engine::DataError(TextTable::FileOf("ScenceIndex"), LevelTypeCount + 1,
                                    "no more than 48 lines, one for each regular slot");
        }
        std::copy(kinds.begin(), kinds.end(), levelTypeList.begin());
        auto steps = TextTable::IntLists("ExpertStep");
        for (size_t level = 0; level < steps.size(); level++) expertStepDict[int(level)] = steps[level];
        // Start may succeed after a fault in Awake; tableFault_ remembers the earlier one, so
        // tablesRead_ is true only if both passes went through.
        tablesRead_ = !tableFault_;
    } catch (const engine::DataError&) {
        tableFault_ = true;
        tablesRead_ = false;
        throw;
    }
}

void DataManager::ConvertAED() {
    int charges = GetToolNum(ShopToolType::AED);
    if (charges <= 0) return;
    AddCashNum(int64_t(charges) * AEDCashValue);
    // SetToolNum adds its argument, so the negative count brings the stock to zero, and a second
    // conversion finds nothing to pay for.
    SetToolNum(ShopToolType::AED, -charges);
}

// --- Counters and clocks.

int DataManager::Saturate(int64_t value, int64_t low) { return int(std::clamp<int64_t>(value, low, INT_MAX)); }

void DataManager::SetEnergyNum(int64_t value) {
    float before = float(energyNum_);
    energyNum_ = Saturate(value, 0);
    Store().SetInt(Key::EnergyNum, energyNum_);
    // Raised last and with the old value: a listener can read the new amount from the manager and
    // work out the difference.
    OnEnergyChange.Raise(before);
}

void DataManager::SetCashNum(int64_t value) {
    float before = float(cashNum_);
    // Cash cannot go below zero: a value of -20 is stored as 0.
    cashNum_ = Saturate(value, 0);
    Store().SetInt(Key::CashNum, cashNum_);
    OnCashChange.Raise(before);
}

void DataManager::SetLastGiveEnergyTime(int64_t value) {
    lastGiveEnergyTime_ = value;
    Store().SetNumber(Key::LastGiveEnergyTime, value);
}

// Grants the energy points earned since the last grant and returns the seconds to the next one, or
// 0 if the energy was already full. Taking an interval of 300 as an example, 750 elapsed seconds
// give 2 points and return 150; with carryOver the clock is set to 150 seconds ago, so the started
// interval is not lost.
int DataManager::TickEnergyClock(bool carryOver) {
    int64_t now = TimeSec::LocalTime();
    if (energyNum_ >= MaxEnergyNum) {
        // The clock is kept at now while the energy is full, so time spent full earns nothing once
        // a point is used.
        SetLastGiveEnergyTime(now);
        return 0;
    }
    int64_t elapsed = now - lastGiveEnergyTime_;
    // The device clock was set back: counting starts again from now, or no point would come until
    // the old time was reached.
    if (elapsed < 0) {
        SetLastGiveEnergyTime(now);
        elapsed = 0;
    }
    if (int64_t points = elapsed / EnergyInterval; points > 0) {
        SetEnergyNum(std::min<int64_t>(energyNum_ + points, MaxEnergyNum));
        SetLastGiveEnergyTime(carryOver ? now - elapsed % EnergyInterval : now);
    }
    return EnergyInterval - int(elapsed % EnergyInterval);
}

// Minutes are not turned into hours: 125 gives 02:05 and 3600 gives 60:00.
std::string DataManager::CountdownText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

void DataManager::SetSaleTime(int value) {
    saleTime_ = value;
    Store().SetInt(Key::SaleTime, value);
}

void DataManager::SetLastGetBonusDay(int64_t serverSeconds) {
    // Takes seconds but keeps a day number, the same form that ReadCounters loads.
    lastGetBonusDay_ = serverSeconds / SecOfOneDay;
    Store().SetNumber(Key::LastGetBonusDay, lastGetBonusDay_);
}

void DataManager::SetNotification(bool on) {
    notification_ = on;
    Store().SetInt(Key::Notification, on ? 1 : 0);
}

int DataManager::Counter(Key key) const { return counters_[size_t(key)]; }

void DataManager::SetCounter(Key key, int value) {
    counters_[size_t(key)] = value;
    Store().SetInt(key, value);
}

void DataManager::ClearTodayData() {
    for (Key key : kTodayCounters) SetCounter(key, 0);
}

// The argument is the new lifetime total only; the day's count goes up by one whatever it is.
void DataManager::SetOperationCompletenum(int value) {
    CountWin();
    SetCounter(Key::TodayCompleteNum, TodayCompleteNum() + 1);
    SetCounter(Key::OperationCompleteNum, value);
}

// A win on a regular slot counts towards its scene kind's daily achievement; rescues count as lifetime too.
void DataManager::CountWin() {
    // Training levels, which are negative, and wins without a playing screen count for no scene
    // kind. This also keeps the remainders below from being negative.
    if (curLevelIndex < 0 || !PlayingScreen::Current()) return;
    int position = LevelTypePosition(curLevelIndex);
    // A slot past the table counts only as a win of the day.
    if (curLevelIndex % 4 != 3 && position >= LevelTypeCount) return;
    // Every fourth level (3, 7, 11 and so on) is kind 4 and has no entry in the table. Levels 0 to
    // 63 hold 16 of these, which leaves the 48 regular slots.
    int kind = curLevelIndex % 4 == 3 ? 4 : levelTypeList[size_t(position)];
    switch (kind) {
        case 1: SetTodayHospital(TodayHospital() + 1); break;
        case 2: SetTodayElevator(TodayElevator() + 1); break;
        case 3: SetTodayAmbulance(TodayAmbulance() + 1); break;
        case 4:
            SetTodayBattleField(TodayBattleField() + 1);
            SetRescueNum(RescueNum() + 1);
            break;
        default: break;
    }
}

// --- Stars.

int DataManager::TotalStarNum() const {
    int total = 0;
    for (int level = kFirstLevel; level <= kLastLevel; level++) total += GetLevelStar(level);
    return total;
}

int DataManager::GetLevelStar(int levelIndex) const { return Store().GetInt(key_family::LevelStar(levelIndex), 0); }

void DataManager::SetLevelStar(int levelIndex, int starNum) {
    // Replaces the stored number even with a lower one, so keeping the best result is up to the
    // caller. A 5 is stored as 3.
    Store().SetInt(key_family::LevelStar(levelIndex), std::clamp(starNum, 0, 3));
}

// --- Tools.

int DataManager::GetToolNum(ShopToolType type) const {
    // A basic tool without a stored count reads as one owned, a consumable as none.
    return Store().GetInt(key_family::ShopToolType(int(type)), IsBasicTool(type) ? 1 : 0);
}

// Adds num to the stock rather than replacing it: with 2 in stock, -1 leaves 1. Basic tools are
// left untouched.
void DataManager::SetToolNum(ShopToolType type, int num) {
    if (IsBasicTool(type)) return;
    Store().SetInt(key_family::ShopToolType(int(type)), Saturate(int64_t(GetToolNum(type)) + num, INT_MIN));
}

bool DataManager::IsToolEquipped(ShopToolType type) const {
    int t = int(type);
    // Types 6 and 7 have no bit. Types 8 to 12 are moved down by 2 to bits 6 to 10, and the same
    // shift would put 6 and 7 on the bits of tools 4 and 5.
    if (t == 6 || t == 7) return false;
    return equippedTool >> (t <= 5 ? t : t - 2) & 1;
}

// Equipping one tool of a pair (consumable and basic variant, whose bits differ by 5) unequips the other.
void DataManager::SetToolEquipped(ShopToolType type) {
    int t = int(type);
    if (t >= 1 && t <= 5) {
        // Tool 3 sets bit 3 and clears bit 8, the bit of tool 10; equipping tool 10 does the
        // reverse. Since nothing here clears a bit without setting its partner, a pair once
        // equipped stays equipped in one form.
        equippedTool = (equippedTool | 1 << t) & ~(1 << (t + 5));
    } else if (IsBasicTool(type)) {
        equippedTool = (equippedTool | 1 << (t - 2)) & ~(1 << (t - 7));
    } else {
        return;
    }
    Store().SetInt(Key::EquippedTool, equippedTool);
}

std::vector<DataManager::ShopToolType> DataManager::CheckShopToolNum() const {
    std::vector<ShopToolType> missing;
    for (int t = 1; t <= 5; t++) {
        auto type = ShopToolType(t);
        if ((equippedTool >> t & 1) && GetToolNum(type) == 0) missing.push_back(type);
    }
    return missing;
}

void DataManager::SetToolInfinity(ShopToolType type) {
    // This mask uses the type itself as the bit, without the shift that equippedTool has: tool 8
    // is bit 8 here and bit 6 there.
    infinityTool |= 1 << int(type);
    SetToolNum(type, 100);
    Store().SetInt(Key::InfinityTool, infinityTool);
}

void DataManager::SetisShopToolNumDirty(bool dirty) {
    isShopToolNumDirty_ = dirty;
    if (!dirty) return;
    if (auto* screen = PlayingScreen::Current()) screen->RefreshAidButtons();
}

// --- One-shot flags.

void DataManager::SetOneShot(Key key, bool value) {
    // Goes one way and writes once: false is ignored, and a flag already set is not marked again.
    if (!value || flags_[size_t(key)]) return;
    flags_[size_t(key)] = true;
    Store().Mark(key);
}

void DataManager::SetHasShowChangePageTutorial(bool value) {
    // Unlike the other one-shot flags this one can be taken back, but only in memory; a key
    // already stored makes it true again at the next start.
    flags_[size_t(Key::HasShowChangePageTutorial)] = value;
    if (value) Store().Mark(Key::HasShowChangePageTutorial);
}

void DataManager::SetIsFirstPlay(bool value) {
    isFirstPlay_ = value;
    // Setting true changes only this run, as no key is removed from the store.
    if (!value) Store().Mark(Key::IsFirstPlay);
}

void DataManager::SetIsFirstBackMainTable(bool value) {
    if (value || !isFirstBackMainTable_) return;
    isFirstBackMainTable_ = false;
    Store().Mark(Key::IsFirstBackMainTable);
}

void DataManager::SetIsFirstBuyShopTool(bool value) {
    if (value) return;
    isFirstBuyShopTool_ = false;
    Store().Mark(Key::IsFirstBuyShopTool);
}

// --- Operation state.

void DataManager::SetisKeyStepFinish(bool value) {
    // Stored before the screen is told, so that code called from there already sees the new value.
    // Setting true again tells the screen again.
    isKeyStepFinish_ = value;
    if (!value) return;
    if (auto* screen = PlayingScreen::Current()) screen->OnKeyStepFinish();
}

void DataManager::SetcanDropNewOrgan(bool value) {
    canDropNewOrgan_ = value;
    if (!value) return;
    if (auto* screen = PlayingScreen::Current()) screen->OnCanDropNewOrgan();
}

bool DataManager::IsLowPerformance() const {
    const auto& device = world().device();
    // Either shortage is enough: 1024 MB of system memory with 64 MB of graphics memory is still
    // low.
    return device.systemMemoryMB < 350 || device.graphicsMemoryMB < 90;
}

// Looks at system memory alone, so a device with 300 MB is both low and mid; a caller that tells
// the two apart has to ask for low first.
bool DataManager::IsMidPerformance() const { return world().device().systemMemoryMB < 500; }
