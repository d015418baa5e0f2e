// playtest campaign: from an empty save through the menus and the training to every level won (campaign.h).
#include <chrono>

#include <fmt/format.h>

#include "core/data_manager.h"
#include "platform/scene/log.h"
#include "playtest/campaign.h"
#include "playtest/commands.h"
#include "playtest/player.h"

namespace playtest {
namespace {

void Summary(const Campaign& campaign, double wallSeconds) {
    int stars = 0, seconds = 0;
    for (const LevelResult& r : campaign.results()) {
        stars += r.won ? r.stars : 0;
        seconds += r.seconds;
    }
    double hours = campaign.secondsWaited() / 3600;
    fmt::print(
        "campaign: {} of {} levels won, {} stars, {} s at the table, {:.1f} h waited for energy, {:.0f} s "
        "on the machine\n",
        campaign.levelsWon(), Campaign::Levels().size(), stars, seconds, hours, wallSeconds);
}

// Each level played and not won, with what stopped it; the slots that stayed locked in one line.
void Unwon(const Campaign& campaign) {
    const LevelResult* firstLocked = nullptr;
    int locked = 0;
    for (const LevelResult& r : campaign.results()) {
        if (!r.played && !locked++) firstLocked = &r;
        if (r.played && !r.won) {
            fmt::print(stderr, "playtest: level {} not won: {}\n", r.level, r.stop.empty() ? "lost" : r.stop);
        }
    }
    if (locked)
        fmt::print(stderr, "playtest: {} levels not played, from level {} on: {}\n", locked, firstLocked->level,
                   firstLocked->stop);
}

int PlayCampaign(const Options& options) {
    auto start = std::chrono::steady_clock::now();
    Player player(options);
    Campaign campaign(player, options.seed);
    bool all = false;
    std::string stop;
    try {
        all = campaign.Play();
        stop = campaign.stop();
    } catch (const std::exception& e) {
        stop = e.what();
        engine::Log::Error("{}", e.what());
    }
    Summary(campaign, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Unwon(campaign);
    if (!stop.empty()) {
        fmt::print(stderr, "playtest: the campaign stopped at {}\n", stop);
        // With a folder for pictures, the screen where it stopped.
        if (!options.shots.empty()) player.Shot("campaign-stop.png");
    }
    int code = player.Finish({{"levelsWon", campaign.levelsWon()}});
    return code == 0 && all ? 0 : 1;
}

const Command command{"campaign", "From an empty save through the menus and the training to every level won",
                      [](CLI::App&, Action& action) { action = PlayCampaign; }};

}  // namespace
}  // namespace playtest
