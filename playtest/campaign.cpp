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

constexpr int kNoLevel = -100;

const UIFinish* ResultOnScreen() {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui) return nullptr;
    for (auto& panel : ui->panelList) {
        if (auto* result = dynamic_cast<const UIFinish*>(panel.ifAlive())) return result;
    }
    return nullptr;
}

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
            // A surgeon that stopped would stop again where the game stopped him.
            if (result->won || !result->stop.empty()) break;
            if (attempt < Tries && !LeaveResult(kNoLevel)) return false;
        }
        results_.push_back(*result);
        if (!result->won) {
            return Fail(fmt::format("level {}: {}", level, result->stop.empty() ? "lost" : result->stop));
        }
        levelsWon_++;
        if (!LeaveResult(next)) return false;
    }
    return true;
}

std::optional<LevelResult> Campaign::PlayLevel(int level, int attempt) {
    auto start = std::chrono::steady_clock::now();
    DataManager* data = DataManager::Instance.ifAlive();
    // The training's nurse may have led from the last result straight into this level.
    bool started = player_.world().activeSceneName() != "MainUI" && data && data->curLevelIndex == level;
    if (!started) {
        if (!ClearTheTable()) return std::nullopt;
        if (level >= 0 && !WaitForEnergy()) return std::nullopt;
        if (!OpenFiles() || !TurnTo(level < 0 ? -1 : level / 4) || !TapSlot(level)) return std::nullopt;
    }
    if (!IntoTheOperation(level)) return std::nullopt;

    Verdict verdict = Surgeon(player_, seed_ * 1000 + uint64_t(level + 4) * 10 + uint64_t(attempt), false).Operate();
    LevelResult result;
    result.level = level;
    result.tries = attempt;
    result.stop = verdict.stop;
    if (DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive()) result.disease = CaseName(disease->curDiseaseType);
    if (const UIFinish* finish = ResultOnScreen()) {
        result.won = finish->IsWin();
        result.stars = finish->starNum;
        result.seconds = finish->timeCostVal;
        result.bleeding = finish->errorVal;
        result.healthPercent = float(finish->lifeRemainVal) / 40.0f;
        if (result.won) result.stop.clear();
    }
    std::tie(result.secondsAllowed, result.bleedingAllowed) = Allowances(level);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

void Campaign::Print(const LevelResult& r) const {
    // The training operations have no allowances.
    auto against = [&](int value, int allowed) {
        return r.level < 0 ? fmt::format("{}", value) : fmt::format("{} of {}", value, allowed);
    };
    fmt::print(
        "level {:>2} {:<26} {} {} star{}, {} s, bleeding {}, health {:.1f}%, try {}, {:.1f} s on the machine{}\n",
        r.level, r.disease, r.won ? "won " : "LOST", r.stars, r.stars == 1 ? " " : "s",
        against(r.seconds, r.secondsAllowed), against(r.bleeding, r.bleedingAllowed), r.healthPercent, r.tries,
        r.wallSeconds, r.stop.empty() ? "" : ": " + r.stop);
    std::fflush(stdout);
}

}  // namespace playtest
