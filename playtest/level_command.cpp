// playtest level N [--case NAME] [--expert] [--lessons]: the surgeon plays level N to its result screen.
#include <fmt/format.h>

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
};

int PlayLevel(const LevelArgs& args, const Options& options) {
    LevelChoice choice{args.level, std::nullopt, args.expert, args.lessons};
    if (!args.disease.empty()) {
        choice.disease = CaseNamed(args.disease);
        if (!choice.disease) {
            fmt::print(stderr, "playtest: there is no case \"{}\"\n", args.disease);
            return 2;
        }
    }
    if (auto fault = CheckChoice(choice); !fault.empty()) {
        fmt::print(stderr, "playtest: {}\n", fault);
        return 2;
    }
    Player player(options);
    Verdict verdict;
    try {
        if (!StartAtLevel(player, choice)) return player.Finish();
        verdict = Surgeon(player, options.seed, args.expert).Operate();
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
        action = [args](const Options& o) { return PlayLevel(*args, o); };
    }};

}  // namespace
}  // namespace playtest
