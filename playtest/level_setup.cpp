/*
 * Takes a run from the save on disk to a started level, in an order that matters. ReachTheTable
 * writes the save before the game starts and then waits for the main table, because
 * StartFromTheTable uses game instances that must exist by then. Both halves wait by stepping the
 * player's frames up to a limit, and log an error when it runs out. CheckChoice has to accept the
 * choice beforehand, since the start itself does not test it again.
 */
#include "playtest/level_setup.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/ui_manager.h"
#include "menus/case_table.h"
#include "menus/level_start.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/handle.h"
#include "platform/scene/log.h"
#include "platform/scene/world.h"
#include "playtest/case_names.h"
#include "playtest/player.h"

namespace playtest {
namespace {

// The limit holds for each of the two waits separately; at 60 frames a second it is 20 seconds.
constexpr int kMainTableFrames = 1200;  // the start-up and loading scenes take a few seconds at most
constexpr int kExpertStock = 30;
constexpr int kAidStock = 5;
constexpr int kSettleFrames = 3;

// Every one-time tutorial and first-visit flag of a player who has been through them.
constexpr Key kSeen[] = {Key::IsFirstPlay,
                         Key::IsFirstBackMainTable,
                         Key::IsFirstBuyShopTool,
                         Key::HasShowChuChanTutorial,
                         Key::HasShowAdrenalineTutorial,
                         Key::HasShowExpertTutorial,
                         Key::HasShowBloodBagTutorial,
                         Key::HasShowChangePageTutorial,
                         Key::HasShowAdrenalExiseTutorial,
                         Key::HasShowSuperStypic,
                         Key::HasSeenShop,
                         Key::ShowCTTutorial};

// The one-time lessons that a player meets in the regular levels and after a first purchase, which `lessons` leaves
// unseen.
constexpr Key kLessons[] = {Key::HasShowChuChanTutorial, Key::HasShowAdrenalineTutorial,
                            Key::HasShowExpertTutorial,  Key::HasShowBloodBagTutorial,
                            Key::HasShowSuperStypic,     Key::HasShowAdrenalExiseTutorial,
                            Key::IsFirstBuyShopTool};

bool IsLesson(Key key) { return std::find(std::begin(kLessons), std::end(kLessons), key) != std::end(kLessons); }

// Throws when the save cannot be opened, and nothing in this file catches that, so callers of
// StartAtLevel must be ready for it.
void WriteSave(const Player& player, const LevelChoice& choice) {
    auto opening = engine::PrefsStore::Open(player.dataDir());
    if (!opening.store) throw std::runtime_error("the save cannot be opened: " + opening.error);
    GameStore store(*opening.store);
    for (Key key : kSeen) {
        // With `lessons`, seven of the twelve keys are skipped, not cleared: a lesson already
        // marked in the save stays marked.
        if (!(choice.lessons && IsLesson(key))) store.Mark(key, false);
    }
    // Slots before the chosen one are not unlocked: level 12 marks -4, -3, -2 and 12. Choosing one
    // of the negative levels just marks it twice.
    for (int level : {-4, -3, -2, choice.level}) store.Mark(key_family::Unlock(level), false);
    if (choice.expert) {
        store.SetInt(key_family::ShopToolType(int(DataManager::ShopToolType::Expert)), kExpertStock, false);
    }
    if (choice.aids) {
        using Shop = DataManager::ShopToolType;
        for (Shop aid : {Shop::BloodBag, Shop::NeedleB, Shop::SuperStyptic}) {
            store.SetInt(key_family::ShopToolType(int(aid)), kAidStock, false);
        }
    }
    store.Save();
}

// A chosen case's sheet tells of that case: its texts come from the first slot that deals it.
void CaseTexts(DiseaseMgr::DiseaseType type) {
    // The lowest slot that can deal the case wins. If none can, the texts stay as they were.
    for (int level = 0; level <= LevelStart::LastSlot; level++) {
        if (!CaseTable::CanDeal(level, type)) continue;
        int line = CaseTable::TextLineIndex(level);
        DataManager::Instance->descriptionStr = CaseTable::GetDiseaseDescription(line);
        DataManager::Instance->operationStr = CaseTable::GetOperationStr(line);
        return;
    }
}

// What a tap on the level's slot does once it is open.
void StartLikeTheSlot(engine::World& world, const LevelChoice& choice) {
    LevelStart::ResetOperation(choice.level);
    if (UIManager::Instance->IsFirstPlay()) UIManager::Instance->SetIsFirstPlay(false);
    // The deal is made even when a case is chosen; the chosen case and its patient then replace
    // the dealt pair together, so that the two match.
    CaseTable::SelectDiseaseAndPatient(choice.level, world.random());
    if (choice.disease) {
        DiseaseMgr::Instance->curDiseaseType = *choice.disease;
        // Dereferenced without a test: a case that PatientFor does not know must have been refused
        // by CheckChoice.
        DiseaseMgr::Instance->patientIndex = *PatientFor(*choice.disease);
    }
    // Negative levels load their scene directly, without a request to check or commit. CaseTexts
    // comes after GeneratePatientInfo so that the chosen case's texts are the last ones written.
    if (choice.level < 0) {
        CaseTable::GeneratePatientInfo(choice.level, world.random());
        if (choice.disease) CaseTexts(*choice.disease);
        UIManager::Instance->LoadScence(LevelStart::SceneOf(choice.level, LevelStart::Column::SlotTap));
        LevelStart::SetFlurryInfo(choice.level);
        return;
    }
    auto request = LevelStart::RequestFor(choice.level, LevelStart::Column::SlotTap);
    // A refused request loads nothing and reports nothing here. The scene stays at the main table,
    // and StartFromTheTable fails once its wait runs out.
    if (!LevelStart::Check(request, true)) return;
    if (choice.disease) CaseTexts(*choice.disease);
    LevelStart::Commit(request);
}

}  // namespace

// The words come in a fixed order: level 5 with expert and aids gives "level 5 expert aids".
std::string LevelChoice::Line() const {
    std::string line = fmt::format("level {}", level);
    if (disease) line += fmt::format(" {}", CaseName(*disease));
    if (expert) line += " expert";
    if (lessons) line += " lessons";
    if (aids) line += " aids";
    return line;
}

std::string CheckChoice(const LevelChoice& choice) {
    // -1 lies inside the range but is no level, so it is refused by itself.
    if (choice.level < -4 || choice.level > LevelStart::LastSlot || choice.level == -1) {
        return fmt::format("there is no level {}: the levels are -4 to -2 and 0 to 63", choice.level);
    }
    if (choice.disease && !PatientFor(*choice.disease)) {
        return fmt::format("no patient gets the case {} in play", CaseName(*choice.disease));
    }
    return {};
}

bool StartAtLevel(Player& player, const LevelChoice& choice) {
    return ReachTheTable(player, choice) && StartFromTheTable(player, choice);
}

bool ReachTheTable(Player& player, const LevelChoice& choice) {
    WriteSave(player, choice);
    player.StartGame();
    engine::World& world = player.world();
    auto atMainTable = [&] {
        // The scene's name alone is not enough, because StartLikeTheSlot dereferences both
        // instances.
        return world.activeSceneName() == "MainUI" && UIManager::Instance && DataManager::Instance;
    };
    for (int i = 0; i < kMainTableFrames && !atMainTable(); i++) player.Wait(1);
    if (!atMainTable()) {
        engine::Log::Error("level {}: the game did not reach the main table", choice.level);
        return false;
    }
    return true;
}

bool StartFromTheTable(Player& player, const LevelChoice& choice) {
    engine::World& world = player.world();
    StartLikeTheSlot(world, choice);
    // The run begins in the level's scene, a few frames after it has started.
    auto inLevel = [&] { return world.activeSceneName() != "MainUI" && world.activeSceneName() != "Loading"; };
    std::string why = "it never comes";
    try {
        // An error thrown while the scene loads ends the wait and becomes the logged reason, in
        // place of "it never comes". Errors from StartLikeTheSlot are outside this block and reach
        // the caller.
        for (int i = 0; i < kMainTableFrames && !inLevel(); i++) player.Wait(1);
    } catch (const engine::CheckedError& e) {
        why = e.what();
    }
    if (!inLevel()) {
        engine::Log::Error("level {}: its scene does not load: {}", choice.level, why);
        return false;
    }
    player.Wait(kSettleFrames);
    player.EndSetUp(choice.Line());
    return true;
}

}  // namespace playtest
