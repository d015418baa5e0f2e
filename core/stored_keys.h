// Every key of the player's save: its name, encoding, default and owner, declared once.
//
// The save is the preferences store of the engine and nothing else. Encodings:
//   Integer     the store's integer
//   Float       the store's float
//   TextNumber  a 64-bit integer written as decimal text (times and day numbers)
//   Presence    the integer 0, written once; the flag is the key's existence and the value is never read
//   Mask        an integer used as a bit set; bit k is 1 << k
// What happens when a key is absent:
//   Stored      the owner writes the default when it finds the key missing at its set-up
//   ReadOnly    reads yield the default, which is never written
//   Absent      there is no default; the key appears when its owner first writes it
// Keys that carry a number ("Unlock-4", "LevelStar12") are families, below the fixed keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class Encoding { Integer, Float, TextNumber, Presence, Mask };
enum class DefaultKind { Fixed, Now, Today };  // a number; local seconds at first start; today's day number
enum class OnAbsent { Stored, ReadOnly, Absent };

enum class Key {
    EnergyNum,
    CashNum,
    LastGiveEnergyTime,
    StartTime,
    SaleTime,
    LastGetBonusDay,
    ContinousDailyBonus,
    UnlockLevel,
    TotalOperationNum,
    OperationCompleteNum,
    DeathNum,
    RescueNum,
    CTNumber,
    TotalOnlineTime,
    Notification,
    InfinityTool,
    EquippedTool,
    TodayCompleteNum,
    TodayFailNum,
    TodayCTNum,
    TodayChuChanNum,
    TodayHospital,
    TodayElevator,
    TodayAmbulance,
    TodayBattleField,
    LowHealthFinish,
    IsFirstPlay,
    IsFirstBackMainTable,
    IsFirstBuyShopTool,
    ShowRating,
    HasShowChuChanTutorial,
    HasShowAdrenalineTutorial,
    HasShowExpertTutorial,
    HasShowBloodBagTutorial,
    HasShowChangePageTutorial,
    HasShowAdrenalExiseTutorial,
    HasShowSuperStypic,
    HasSeenShop,
    HasUsedAED,
    HasUsedAdrenaline,
    SoundVol,
    MusicVol,
    AchieveStartDay,
    OnlineTime,
    RewardReceived,
    AchievemetnGot,
    FailTime,
    WinTime,
    ShowSaleHomeDay,
    ShowSaleShopDay,
    LevelCurIndex,
    MoreGame,
    ShowCTTutorial,
    Count
};

struct StoredKey {
    Key id;
    std::string_view name;
    Encoding encoding;
    double value;  // the default, for DefaultKind::Fixed
    DefaultKind kind;
    OnAbsent absent;
    std::string_view owner;
};

namespace stored_keys_detail {
using E = Encoding;
using D = DefaultKind;
using A = OnAbsent;
constexpr std::string_view kData = "DataManager";
// clang-format off
inline constexpr std::array<StoredKey, size_t(Key::Count)> kTable{{
    {Key::EnergyNum,            "EnergyNum",            E::Integer,    8,      D::Fixed, A::Stored,   kData},
    {Key::CashNum,              "CashNum",              E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::LastGiveEnergyTime,   "LastGiveEnergyTime",   E::TextNumber, 0,      D::Now,   A::Stored,   kData},
    {Key::StartTime,            "StartTime",            E::TextNumber, 0,      D::Now,   A::Stored,   kData},
    {Key::SaleTime,             "SaleTime",             E::Integer,    518400, D::Fixed, A::Stored,   kData},
    {Key::LastGetBonusDay,      "LastGetBonusDay",      E::TextNumber, 0,      D::Fixed, A::Stored,   kData},
    {Key::ContinousDailyBonus,  "ContinousDailyBonus",  E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::UnlockLevel,          "UnlockLevel",          E::Integer,    64,     D::Fixed, A::Stored,   kData},
    {Key::TotalOperationNum,    "TotalOperationNum",    E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::OperationCompleteNum, "OperationCompleteNum", E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::DeathNum,             "DeathNum",             E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::RescueNum,            "RescueNum",            E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::CTNumber,             "CTNumber",             E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::TotalOnlineTime,      "TotalOnlineTime",      E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::Notification,         "Notification",         E::Integer,    1,      D::Fixed, A::Stored,   kData},
    {Key::InfinityTool,         "InfinityTool",         E::Mask,       0,      D::Fixed, A::ReadOnly, kData},
    {Key::EquippedTool,         "EquippedTool",         E::Mask,       1984,   D::Fixed, A::ReadOnly, kData},
    // Today's counters: all nine are cleared at a day change and whenever "TodayBattleField" is missing.
    {Key::TodayCompleteNum,     "TodayCompleteNum",     E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::TodayFailNum,         "TodayFailNum",         E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::TodayCTNum,           "TodayCTNum",           E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::TodayChuChanNum,      "TodayChuChanNum",      E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::TodayHospital,        "TodayHospital",        E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::TodayElevator,        "TodayElevator",        E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::TodayAmbulance,       "TodayAmbulance",       E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::TodayBattleField,     "TodayBattleField",     E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::LowHealthFinish,      "LowHealthFinish",      E::Integer,    0,      D::Fixed, A::Stored,   kData},
    {Key::IsFirstPlay,          "IsFirstPlay",          E::Presence,   0,      D::Fixed, A::Absent,   kData},
    {Key::IsFirstBackMainTable, "IsFirstBackMainTable", E::Presence,   0,      D::Fixed, A::Absent,   kData},
    {Key::IsFirstBuyShopTool,   "IsFirstBuyShopTool",   E::Presence,   0,      D::Fixed, A::Absent,   kData},
    {Key::ShowRating,           "ShowRating",           E::Presence,   0,      D::Fixed, A::Absent,   kData},
    {Key::HasShowChuChanTutorial,      "HasShowChuChanTutorial",      E::Presence, 0, D::Fixed, A::Absent, kData},
    {Key::HasShowAdrenalineTutorial,   "HasShowAdrenalineTutorial",   E::Presence, 0, D::Fixed, A::Absent, kData},
    {Key::HasShowExpertTutorial,       "HasShowExpertTutorial",       E::Presence, 0, D::Fixed, A::Absent, kData},
    {Key::HasShowBloodBagTutorial,     "HasShowBloodBagTutorial",     E::Presence, 0, D::Fixed, A::Absent, kData},
    {Key::HasShowChangePageTutorial,   "HasShowChangePageTutorial",   E::Presence, 0, D::Fixed, A::Absent, kData},
    {Key::HasShowAdrenalExiseTutorial, "HasShowAdrenalExiseTutorial", E::Presence, 0, D::Fixed, A::Absent, kData},
    {Key::HasShowSuperStypic,   "HasShowSuperStypic",   E::Presence,   0,      D::Fixed, A::Absent,   kData},
    {Key::HasSeenShop,          "HasSeenShop",          E::Presence,   0,      D::Fixed, A::Absent,   kData},
    {Key::HasUsedAED,           "HasUsedAED",           E::Presence,   0,      D::Fixed, A::Absent,   kData},
    {Key::HasUsedAdrenaline,    "HasUsedAdrenaline",    E::Presence,   0,      D::Fixed, A::Absent,   kData},
    // Volumes are stored as 0 at the first main-table visit of a run on a device below 400 MB.
    {Key::SoundVol,             "SoundVol",             E::Float,      0.5,    D::Fixed, A::Stored,   "AudioManager"},
    {Key::MusicVol,             "MusicVol",             E::Float,      0.5,    D::Fixed, A::Stored,   "AudioManager"},
    {Key::AchieveStartDay,      "AchieveStartDay",      E::TextNumber, 0,      D::Today, A::Stored,   "AchievementMgr"},
    {Key::OnlineTime,           "OnlineTime",           E::TextNumber, 0,      D::Fixed, A::Stored,   "AchievementMgr"},
    {Key::RewardReceived,       "RewardReceived",       E::Mask,       0,      D::Fixed, A::Stored,   "AchievementMgr"},
    {Key::AchievemetnGot,       "AchievemetnGot",       E::Mask,       0,      D::Fixed, A::ReadOnly, "AchievementMgr"},
    // The result screen's counters wait for the next save of any other write.
    {Key::FailTime,             "FailTime",             E::Integer,    0,      D::Fixed, A::Absent,   "UIFinish"},
    {Key::WinTime,              "WinTime",              E::Integer,    0,      D::Fixed, A::Absent,   "UIFinish"},
    {Key::ShowSaleHomeDay,      "ShowSaleHomeDay",      E::TextNumber, 0,      D::Fixed, A::Absent,   "UIMainTable"},
    // Its very first write waits for the next save as well.
    {Key::ShowSaleShopDay,      "ShowSaleShopDay",      E::TextNumber, 0,      D::Fixed, A::Absent,   "UIShop"},
    {Key::LevelCurIndex,        "LevelCurIndex",        E::Integer,    0,      D::Fixed, A::Absent,   "UILevelSelect"},
    {Key::MoreGame,             "MoreGame",             E::Presence,   0,      D::Fixed, A::Absent,   "UIMainTable"},
    {Key::ShowCTTutorial,       "ShowCTTutorial",       E::Presence,   0,      D::Fixed, A::Absent,   "UITutorial"},
}};
// clang-format on

constexpr bool InKeyOrder() {
    for (size_t i = 0; i < kTable.size(); i++) {
        if (kTable[i].id != Key(i)) return false;
    }
    return true;
}
static_assert(InKeyOrder(), "the key table lists the keys in the order of the enumeration");
}  // namespace stored_keys_detail

inline constexpr const auto& kStoredKeys = stored_keys_detail::kTable;
constexpr const StoredKey& KeyInfo(Key key) { return kStoredKeys[size_t(key)]; }

// A family of keys: a prefix and a number written in decimal, with a minus sign when negative ("Unlock-4").
struct KeyFamily {
    std::string_view prefix;
    Encoding encoding;
    std::string_view owner;
    std::string operator()(int n) const { return std::string(prefix) + std::to_string(n); }
};

namespace key_family {
// Slot or training operation n (-4 to 63) is unlocked. "Unlock-4" is written at every start when absent.
inline constexpr KeyFamily Unlock{"Unlock", Encoding::Presence, "DataManager"};
// Best stars of level n, 0 to 3; absent reads 0.
inline constexpr KeyFamily LevelStar{"LevelStar", Encoding::Integer, "DataManager"};
// The first-win and first-play analytics events of level n have been sent.
inline constexpr KeyFamily FirstWin{"FirstWin", Encoding::Presence, "UIFinish"};
inline constexpr KeyFamily FirstPlay{"FirstPlay", Encoding::Presence, "SingleLevel"};
// Stock of shop type t (1 to 17); absent reads 1 for the unlimited basic tools 8 to 12, which are never written,
// and 0 for the others.
inline constexpr KeyFamily ShopToolType{"ShopToolType", Encoding::Integer, "DataManager"};
}  // namespace key_family

// Presence keys named after tutorial steps: the step's analytics event has been sent once.
inline constexpr std::array<std::string_view, 26> kTutorialStepKeys{
    "Welcome",   "ShowHPBar",   "SelectLevel_1", "SelectLevelBtn", "MoveCamera",  "Opt_RemoveBone", "CT_Start",
    "CT_Fail",   "CT_Finish",   "SignName",      "Ex1_Win",        "Ex2_Win",     "Ex3_Win",        "Ex1_Fail",
    "Ex2_Fail",  "Ex3_Fail",    "Opt_Forceps",   "Opt_Narcosis",   "Opt_Scalpel", "Opt_Retractor",  "Opt_Hammer",
    "Opt_Laser", "Opt_Styptic", "Opt_Heart",     "Opt_Needle",     "Opt_Gauze"};
