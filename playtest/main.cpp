// playtest: the game without a window, driven by scripts and, later, by players of its own.
#include <fmt/format.h>

#include "app/command_line.h"
#include "playtest/commands.h"

namespace {

// Builds the command line, parses it and runs the one subcommand that was asked for. The shared
// flags are bound straight to fields of the options, so parsing fills them in; only the size goes
// through a string, converted once parsing has succeeded. Each command describes its own arguments
// and leaves an action behind, which then receives the finished options and gives the exit code.
void Describe(CLI::App& app, playtest::Options& o, std::string& size) {
    app.add_option("--seed", o.seed, "Seed of the game's chance");
    app.add_option("--size", size, "Screen size in pixels")->check(SizeCheck());
    app.add_option("--fps", o.fps, "Frames a second of game time")->check(CLI::Range(1.0, 1000.0));
    app.add_option("--data-dir", o.dataDir, "Folder of the save (default: a new one, thrown away)");
    app.add_option("--host", o.host, "fake grants the game's requests, none leaves them unanswered")
        ->check(CLI::IsMember({"fake", "none"}));
    app.add_option("--shots", o.shots, "Folder for the pictures of shot");
    app.add_option("--lesson-shots", o.lessons, "Folder for a picture of every step of the nurse's lessons and advice");
    app.add_option("--record", o.record, "Write the run's input to this file as a script");
    app.add_option("--memory", o.memoryMB, "System memory of the device in MB (below 350 it is a weak one)")
        ->check(CLI::Range(1, 1 << 20));
    app.add_option("--debug-log", o.debugLog, "Write the game's diagnostic texts to this file");
    app.add_option("--save-journal", o.saveJournal, "Append a line of what the save holds at each save to this file");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The windowless player: runs the real game as fast as it can", "playtest");
    app.require_subcommand(1);
    // Lets shared flags follow the subcommand's name too, as in `run FILE --seed 7`. Subcommands
    // inherit this on creation, so it must precede the loop.
    app.fallthrough();
    playtest::Options options;
    std::string size = "480x800";
    Describe(app, options, size);
    std::vector<std::pair<CLI::App*, playtest::Action>> commands;
    for (const playtest::Command* c : playtest::Commands()) {
        commands.push_back({app.add_subcommand(c->name, c->help), {}});
        // The action is filled in place, but a later push_back may move it, so describe must not
        // keep the reference.
        c->describe(*commands.back().first, commands.back().second);
    }
    if (auto code = ParseCommandLine(app, argc, argv)) return *code;
    if (!RouteLog(options.debugLog)) {
        fmt::print(stderr, "playtest: cannot write the debug log {}\n", options.debugLog);
        return 2;
    }
    // Dereferenced unchecked: SizeCheck looks only at a size given by flag, so the default must
    // stay parsable.
    options.size = *ParseSize(size);
    for (auto& [sub, action] : commands) {
        if (sub->parsed()) return action(options);
    }
    return 2;
}
