// playtest level N [--case NAME] [--expert] [--interrupt S]: the surgeon plays level N to its result screen. With
// --interrupt it is interrupted at random moments drawn from S, and the run passes when the operation still ends,
// won or lost; a run that does not leaves its input as a script that replays it.
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/scene/log.h"
#include "playtest/case_names.h"
#include "playtest/commands.h"
#include "playtest/interruptions.h"
#include "playtest/level_setup.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

constexpr double kLastSeconds = 30;  // watched for a result after the surgeon stops

struct LevelArgs {
    int level = 0;
    std::string disease;
    bool expert = false;
    std::optional<uint64_t> interrupt;
};

// Where an interrupted run's input goes: the --record file, or interrupt-LEVEL-SEED.txt here.
std::filesystem::path ScriptOf(const LevelArgs& args, const Options& o) {
    if (!o.record.empty()) return o.record;
    return fmt::format("interrupt-{}-{}.txt", args.level, *args.interrupt);
}

bool ResultOpen(Player& player) { return !nlohmann::json::parse(player.State())["won"].is_null(); }

// The surgeon's play to its end, interrupted when asked; what stopped it, or empty.
std::string Play(Player& player, const LevelArgs& args, Verdict& verdict) {
    std::optional<Interruptions> interruptions;
    if (args.interrupt) {
        interruptions.emplace(player, *args.interrupt);
        interruptions->Begin();
    }
    Surgeon surgeon(player, player.options().seed, args.expert);
    if (interruptions) surgeon.CountInterruptions([&interruptions] { return interruptions->total(); });
    verdict = surgeon.Operate();
    player.BeforeEachFrame({});
    if (interruptions) fmt::print(stderr, "playtest: interrupted by {}\n", interruptions->Tally());
    return verdict.stop;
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
    if (auto fault = CheckChoice(choice); !fault.empty()) {
        fmt::print(stderr, "playtest: {}\n", fault);
        return 2;
    }
    Options options = given;
    if (args.interrupt) {
        options.record = std::filesystem::temp_directory_path() / fmt::format("interrupt-{}.txt", getpid());
    }
    Player player(options);
    Verdict verdict;
    try {
        if (!StartAtLevel(player, choice)) return player.Finish();
        Play(player, args, verdict);
    } catch (const std::exception& e) {
        verdict.stop = e.what();
        engine::Log::Error("{}", e.what());
    }
    if (!args.interrupt) {
        if (!verdict.stop.empty()) fmt::print(stderr, "playtest: the surgeon stopped at {}\n", verdict.stop);
        int code = player.Finish();
        return code == 0 && verdict.won ? 0 : 1;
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
        sub.add_option("--interrupt", args->interrupt, "Interrupt the surgeon at random moments drawn from this seed");
        action = [args](const Options& o) { return PlayLevel(*args, o); };
    }};

}  // namespace
}  // namespace playtest
