/*
 * Runs a surgeon over the player and folds an exception from creating or running it into a verdict
 * that has not ended, so both kinds of stop are reported in one place.
 */
#include "playtest/surgeon/take_over.h"

#include <fmt/format.h>

#include "platform/scene/log.h"
#include "playtest/player.h"

namespace playtest {

Verdict TakeOver(Player& player, bool expert, Detour detour) {
    Verdict verdict;
    try {
        Surgeon surgeon(player, player.options().seed, expert);
        surgeon.Stray(detour);
        verdict = surgeon.Operate();
    } catch (const std::exception& e) {
        verdict = {false, false, e.what()};
    }
    if (!verdict.ended) {
        fmt::print(stderr, "playtest: the surgeon stopped at {}\n", verdict.stop);
        engine::Log::Error("the surgeon stopped at {}", verdict.stop);
    }
    return verdict;
}

}  // namespace playtest
