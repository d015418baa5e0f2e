// playtest level N [--case NAME] [--expert] [--leave-advice | --undo] [--interrupt S]: the surgeon plays level N to
// its result screen. With --interrupt it is interrupted at random moments drawn from S, and the run passes when the
// operation still ends, won or lost; a run that does not leaves its input as a script that replays it.
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "guidance/advice_steps.h"
#include "platform/scene/log.h"
#include "playtest/case_names.h"
#include "playtest/commands.h"
#include "playtest/interruptions.h"
#include "playtest/level_setup.h"
#include "playtest/surgeon/take_over.h"

namespace playtest {
namespace {

constexpr double kLastSeconds = 30;  // watched for a result after the surgeon stops

struct LevelArgs {
    int level = 0;
    std::string disease;
    bool expert = false;
    bool leaveAdvice = false, undo = false;
    std::optional<uint64_t> interrupt;
};

// The detours leave the advised order, so they need a level with advice; the undo takes back a first cut, which
// only the first two levels allow.
std::string CheckDetour(const LevelArgs& args) {
    if (args.leaveAdvice && !AdviceSteps::IsGuided(args.level))
        return fmt::format("--leave-advice needs a guided level (0 to 9 but 3 and 7), not {}", args.level);
    if (args.undo && args.level != 0 && args.level != 1)
        return fmt::format("--undo needs level 0 or 1, not {}", args.level);
    if ((args.leaveAdvice || args.undo) && args.expert) return "the expert does not leave the advice";
    if ((args.leaveAdvice || args.undo) && args.interrupt) return "an interrupted surgeon takes no detour";
    return {};
}
// Where an interrupted run's input goes: the --record file, or interrupt-LEVEL-SEED.txt here.
std::filesystem::path ScriptOf(const LevelArgs& args, const Options& o) {
    if (!o.record.empty()) return o.record;
    return fmt::format("interrupt-{}-{}.txt", args.level, *args.interrupt);
}

bool ResultOpen(Player& player) { return !nlohmann::json::parse(player.State())["won"].is_null(); }

// The surgeon's play to its end while interruptions come at random moments; a surgeon who stops is not yet a failure.
Verdict PlayInterrupted(Player& player, const LevelArgs& args) {
    Interruptions interruptions(player, *args.interrupt);
    interruptions.Begin();
    Surgeon surgeon(player, player.options().seed, args.expert);
    surgeon.CountInterruptions([&interruptions] { return interruptions.total(); });
    Verdict verdict = surgeon.Operate();
    player.BeforeEachFrame({});
    fmt::print(stderr, "playtest: interrupted by {}\n", interruptions.Tally());
    return verdict;
}

int PlayLevel(const LevelArgs& args, const Options& given) {
    // Interrupted, the save holds aids to use, and the run is recorded so that a failure can be replayed.
    LevelChoice choice{args.level, std::nullopt, args.expert, bool(args.interrupt)};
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
    Options options = given;
    if (args.interrupt) {
        options.record = std::filesystem::temp_directory_path() / fmt::format("interrupt-{}.txt", getpid());
    }
    Player player(options);
    try {
        if (!StartAtLevel(player, choice)) return player.Finish();
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
        return player.Finish();
    }
    Verdict verdict;
    if (!args.interrupt) {
        Detour detour = args.leaveAdvice ? Detour::LeaveAdvice : args.undo ? Detour::Undo : Detour::None;
        verdict = TakeOver(player, args.expert, detour);
        if (verdict.ended && !verdict.won) fmt::print(stderr, "playtest: the operation was lost\n");
        int code = player.Finish();
        return code == 0 && verdict.won ? 0 : 1;
    }
    try {
        verdict = PlayInterrupted(player, args);
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
        return player.Finish();
    }
    // A surgeon who stops may still have lost: a patient bleeding out or an offer running out ends it by itself.
    for (int i = 0; i < int(kLastSeconds * options.fps) && !ResultOpen(player); i += 10) player.Wait(10);
    bool ended = ResultOpen(player);
    if (!ended) fmt::print(stderr, "playtest: the surgeon stopped at {}\n", verdict.stop);
    bool passed = player.Finish() == 0 && ended;
    auto script = ScriptOf(args, given);
    if (!passed || !given.record.empty()) {
        std::filesystem::copy_file(options.record, script, std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove(options.record);
    if (!passed) {
        fmt::print(stderr, "playtest: level {} interrupted by seed {} did not end; `playtest run {}` replays it\n",
                   args.level, *args.interrupt, script.string());
    }
    return passed ? 0 : 1;
}

const Command command{
    "level", "The surgeon plays a level to its result screen", [](CLI::App& sub, Action& action) {
        auto args = std::make_shared<LevelArgs>();
        sub.add_option("N", args->level, "The level: -4 and -3 training, 0 to 63 the slots")->required();
        sub.add_option("--case", args->disease, "Play this case there (a DiseaseType name)");
        sub.add_flag("--expert", args->expert, "Let the expert assistant do the steps it can");
        auto* leave = sub.add_flag("--leave-advice", args->leaveAdvice,
                                   "Take the narcotic before the swab and go on without the advice");
        sub.add_flag("--undo", args->undo, "Cut off the line first and go back from the warning (levels 0 and 1)")
            ->excludes(leave);
        sub.add_option("--interrupt", args->interrupt, "Interrupt the surgeon at random moments drawn from this seed");
        action = [args](const Options& o) { return PlayLevel(*args, o); };
    }};

}  // namespace
}  // namespace playtest
