/*
 * Runs the levels in order, each from the menus through a Surgeon's operation to a recorded
 * result. PlayLevel answers in two ways that Play must tell apart: no result means that a menu
 * step failed, with the reason in stop_, and ends the campaign; a result marked as not played
 * means a locked slot, and the campaign goes on. Between levels Play leaves the result screen,
 * naming the level that comes next, because the game may lead straight into it.
 */
#include "playtest/campaign.h"

#include <chrono>

#include <fmt/format.h>

#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "core/ui_manager.h"
#include "menus/level_start.h"
#include "menus/ui_finish.h"
#include "platform/scene/world.h"
#include "playtest/case_names.h"
#include "playtest/player.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

// Handed to LeaveTheLevel where no particular level is to follow: before a second try and after
// the last level.
constexpr int kNoLevel = -100;

// The level's allowances of time and bleeding for three stars; none for the training operations.
std::pair<int, int> Allowances(int level) {
    const DataManager& data = *DataManager::Instance;
    if (level < 0 || size_t(level) >= data.levelTimeList.size() || size_t(level) >= data.levelBleedingList.size()) {
        return {0, 0};
    }
    return {data.levelTimeList[size_t(level)], data.levelBleedingList[size_t(level)]};
}

}  // namespace

Campaign::Campaign(Player& player, uint64_t seed)
    : player_(player), eyes_(player.world()), hand_(player, seed ^ 0x63616d706169676e), seed_(seed) {}

std::vector<int> Campaign::Levels() {
    std::vector<int> levels = {-4, -3};
    for (int slot = LevelStart::FirstSlot; slot <= LevelStart::LastSlot; slot++) levels.push_back(slot);
    return levels;
}

const UIFinish* Campaign::ResultOnScreen() {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui) return nullptr;
    for (auto& panel : ui->panelList) {
        if (auto* result = dynamic_cast<const UIFinish*>(panel.ifAlive())) return result;
    }
    return nullptr;
}

// Returns false so that a failing step can record its reason and leave in one statement.
bool Campaign::Fail(std::string why) {
    stop_ = std::move(why);
    return false;
}

bool Campaign::Play() {
    player_.StartGame();
    if (!ReachTheTable()) return false;
    std::vector<int> levels = Levels();
    for (size_t i = 0; i < levels.size(); i++) {
        int level = levels[i];
        int next = i + 1 < levels.size() ? levels[i + 1] : kNoLevel;
        std::optional<LevelResult> result;
        for (int attempt = 1; attempt <= Tries; attempt++) {
            result = PlayLevel(level, attempt);
            if (!result) return false;
            Print(*result);
            // A locked slot gets no second try. After a win or the last try the level is left
            // further down, where the next level is known; the call below serves only the tries in
            // between.
            if (result->won || !result->played) break;
            if (attempt < Tries && !LeaveTheLevel(kNoLevel)) return false;
        }
        results_.push_back(*result);
        if (result->won) levelsWon_++;
        // A level not won is passed: the next slot may still be bought.
        if (result->played && !LeaveTheLevel(next)) return false;
    }
    return levelsWon_ == int(levels.size());
}

std::optional<LevelResult> Campaign::PlayLevel(int level, int attempt) {
    auto start = std::chrono::steady_clock::now();
    DataManager* data = DataManager::Instance.ifAlive();
    // The training's nurse may have led from the last result straight into this level.
    bool started = player_.world().activeSceneName() != "MainUI" && data && data->curLevelIndex == level;
    if (!started) {
        if (!ClearTheTable()) return std::nullopt;
        if (level >= 0 && !WaitForEnergy()) return std::nullopt;
        // The select holds four slots a page, so level 9 is on page 2; the training operations are
        // on page -1. The steps depend on each other, and the first to fail skips the rest.
        if (!OpenFiles() || !TurnTo(level < 0 ? -1 : level / 4) || !TapSlot(level)) {
            // An empty locked_ means that the step failed through Fail. Otherwise the reason moves
            // into the result and is cleared, or the next menu failure would pass for a locked
            // slot.
            if (locked_.empty()) return std::nullopt;
            LevelResult result{.level = level, .played = false, .stop = locked_};
            locked_.clear();
            return result;
        }
    }
    if (!IntoTheOperation(level)) return std::nullopt;

    // Each level and try gets its own seed, repeatable from the campaign's: seed 7, level 3,
    // second try gives 7072. Adding 4 keeps the training levels, from -4 on, out of the negative
    // before the cast.
    Verdict verdict = Surgeon(player_, seed_ * 1000 + uint64_t(level + 4) * 10 + uint64_t(attempt), false).Operate();
    LevelResult result;
    result.level = level;
    result.tries = attempt;
    result.stop = verdict.stop;
    if (DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive()) result.disease = CaseName(disease->curDiseaseType);
    // Without a result screen the level counts as not won and its figures stay 0; LeaveTheLevel
    // then gives the operation up.
    if (const UIFinish* finish = ResultOnScreen()) {
        result.won = finish->IsWin();
        result.stars = finish->starNum;
        result.seconds = finish->timeCostVal;
        result.bleeding = finish->errorVal;
        result.healthPercent = float(finish->lifeRemainVal) / 40.0f;
        // The result screen outranks the surgeon's verdict: a win drops whatever stop was
        // reported.
        if (result.won) result.stop.clear();
    }
    std::tie(result.secondsAllowed, result.bleedingAllowed) = Allowances(level);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

void Campaign::Print(const LevelResult& r) const {
    if (!r.played) {
        fmt::print("level {:>2} not played: {}\n", r.level, r.stop);
        std::fflush(stdout);
        return;
    }
    // The training operations have no allowances.
    auto against = [&](int value, int allowed) {
        return r.level < 0 ? fmt::format("{}", value) : fmt::format("{} of {}", value, allowed);
    };
    // "lost" is an operation that ended without a win, "left" one that the surgeon stopped in.
    std::string verdict = r.won ? "won " : r.stop.empty() ? "lost" : "left";
    fmt::print(
        "level {:>2} {:<26} {} {} star{}, {} s, bleeding {}, health {:.1f}%, try {}, {:.1f} s on the machine{}\n",
        r.level, r.disease, verdict, r.stars, r.stars == 1 ? " " : "s", against(r.seconds, r.secondsAllowed),
        against(r.bleeding, r.bleedingAllowed), r.healthPercent, r.tries, r.wallSeconds,
        r.stop.empty() ? "" : ": " + r.stop);
    std::fflush(stdout);
}

}  // namespace playtest
