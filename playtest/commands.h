// The player's commands, one file each (run, and later level, campaign, monkey, gallery, bench). A command adds
// its subcommand and options to the command line and, when chosen, runs with the options that all commands share:
//
//     static const Command command{"run", "Play a script", [](CLI::App& sub, Action& action) { ... }};
#pragma once

#include <functional>
#include <string>

#include <CLI/CLI.hpp>

#include "playtest/player.h"

namespace playtest {

// What a chosen command does; returns the program's exit code.
using Action = std::function<int(const Options&)>;

struct Command {
    using Describe = std::function<void(CLI::App& sub, Action& action)>;
    Command(const char* name, const char* help, Describe describe);
    const char* name;
    const char* help;
    Describe describe;
};

const std::vector<const Command*>& Commands();

}  // namespace playtest
