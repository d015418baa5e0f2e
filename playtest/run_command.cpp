// playtest run FILE: plays a script ("-" reads standard input).
#include <fstream>
#include <iostream>
#include <sstream>

#include "playtest/commands.h"
#include "playtest/script.h"

namespace playtest {
namespace {

// Plays a script from a file or standard input: reads and parses it, checks its level if it names
// one, starts the game there or at its usual start, then runs the steps. Input faults return 2
// before a Player exists, so they leave no save folder behind.
std::optional<std::string> ReadScript(const std::string& file) {
    std::stringstream text;
    if (file == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream in(file);
    if (!in) return std::nullopt;
    text << in.rdbuf();
    return text.str();
}

int Run(const std::string& file, const Options& options) {
    auto text = ReadScript(file);
    if (!text) {
        fmt::print(stderr, "playtest: cannot read the script {}\n", file);
        return 2;
    }
    std::vector<Step> steps;
    try {
        steps = ParseScript(*text, file == "-" ? "(standard input)" : file);
    } catch (const ScriptError& e) {
        fmt::print(stderr, "playtest: {}\n", e.what());
        return 2;
    }
    auto level = LevelOf(steps);
    if (level) {
        if (auto fault = CheckChoice(*level); !fault.empty()) {
            fmt::print(stderr, "playtest: {}: {}\n", file, fault);
            return 2;
        }
    }
    Player player(options);
    try {
        if (!level) {
            player.StartGame();
        } else if (!StartAtLevel(player, *level)) {
            // The steps are skipped, but Finish still prints the state and returns 1 if an error
            // was logged.
            return player.Finish();
        }
    } catch (const std::exception& e) {
        // This way out bypasses Finish, so neither the state nor the record is written.
        fmt::print(stderr, "playtest: {}\n", e.what());
        return 1;
    }
    RunScript(steps, player);
    return player.Finish();
}

const Command command{"run", "Play a script", [](CLI::App& sub, Action& action) {
                          // Shared, because parsing fills the string after this lambda has
                          // returned and the action reads it later still.
                          auto file = std::make_shared<std::string>();
                          sub.add_option("FILE", *file, "The script; - reads standard input")->required();
                          action = [file](const Options& o) { return Run(*file, o); };
                      }};

}  // namespace
}  // namespace playtest
