// playtest level N [--case NAME] [--expert] [--lessons] [--leave-advice | --undo]: the surgeon plays level N to its
// result screen.
#include <fmt/format.h>

#include "guidance/advice_steps.h"
#include "platform/scene/log.h"
#include "playtest/case_names.h"
#include "playtest/commands.h"
#include "playtest/level_setup.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

struct LevelArgs {
    int level = 0;
    std::string disease;
    bool expert = false;
    bool lessons = false;
    bool leaveAdvice = false, undo = false;
};

// The detours leave the advised order, so they need a level with advice; the undo takes back a first cut, which
// only the first two levels allow.
std::string CheckDetour(const LevelArgs& args) {
    if (args.leaveAdvice && !AdviceSteps::IsGuided(args.level))
        return fmt::format("--leave-advice needs a guided level (0 to 9 but 3 and 7), not {}", args.level);
    if (args.undo && args.level != 0 && args.level != 1)
        return fmt::format("--undo needs level 0 or 1, not {}", args.level);
    if ((args.leaveAdvice || args.undo) && args.expert) return "the expert does not leave the advice";
    return {};
}

int PlayLevel(const LevelArgs& args, const Options& options) {
    LevelChoice choice{args.level, std::nullopt, args.expert, args.lessons};
    if (!args.disease.empty()) {
        choice.disease = CaseNamed(args.disease);
        if (!choice.disease) {
            fmt::print(stderr, "playtest: there is no case \"{}\"\n", args.disease);
            return 2;
        }
    }
    if (auto fault = CheckDetour(args); !fault.empty()) {
        fmt::print(stderr, "playtest: {}\n", fault);
        return 2;
    }
    if (auto fault = CheckChoice(choice); !fault.empty()) {
        fmt::print(stderr, "playtest: {}\n", fault);
        return 2;
    }
    Player player(options);
    Verdict verdict;
    try {
        if (!StartAtLevel(player, choice)) return player.Finish();
        Surgeon surgeon(player, options.seed, args.expert);
        if (args.leaveAdvice) surgeon.Stray(Detour::LeaveAdvice);
        if (args.undo) surgeon.Stray(Detour::Undo);
        verdict = surgeon.Operate();
    } catch (const std::exception& e) {
        verdict.stop = e.what();
        engine::Log::Error("{}", e.what());
    }
    if (!verdict.stop.empty()) fmt::print(stderr, "playtest: the surgeon stopped at {}\n", verdict.stop);
    int code = player.Finish();
    return code == 0 && verdict.won ? 0 : 1;
}

const Command command{
    "level", "The surgeon plays a level to its result screen", [](CLI::App& sub, Action& action) {
        auto args = std::make_shared<LevelArgs>();
        sub.add_option("N", args->level, "The level: -4 and -3 training, 0 to 63 the slots")->required();
        sub.add_option("--case", args->disease, "Play this case there (a DiseaseType name)");
        sub.add_flag("--expert", args->expert, "Let the expert assistant do the steps it can");
        sub.add_flag("--lessons", args->lessons,
                     "Leave the aids', the expert's and the adrenal drag's lessons to come");
        auto* leave = sub.add_flag("--leave-advice", args->leaveAdvice,
                                   "Take the narcotic before the swab and go on without the advice");
        sub.add_flag("--undo", args->undo, "Cut off the line first and go back from the warning (levels 0 and 1)")
            ->excludes(leave);
        action = [args](const Options& o) { return PlayLevel(*args, o); };
    }};

}  // namespace
}  // namespace playtest
