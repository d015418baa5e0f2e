// Scripts of the windowless player: a command a line, in pixels from the bottom left of the screen (or, written
// "50%", as a share of its width or height); blank lines and lines that begin with # are skipped. Time passes only
// in wait, tap, tap-on, swipe and surgeon.
//
//     wait FRAMES        down|move|up FINGER X Y        tap X Y        tap-on OBJECT_NAME
//     swipe OBJECT_NAME DX DY   a quick drag from the object's centre by DX and DY percent of its width and height
//     back               focus on|off                   shot FILE      state      clock SECONDS
//     surgeon            the surgeon plays the running operation to its result screen (surgeon/take_over.h)
//     level N            (first line only) start on level N, as a player who has played before
//
// The first command may be `level N [CASE] [expert]`: the run then starts at that level (see level_setup.h).
//
// A script is read whole before it runs, so that a fault in it stops the run before anything happens.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/level_setup.h"

namespace playtest {

class Player;

// "FILE:LINE: what is wrong".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Step {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

std::vector<Step> ParseScript(std::string_view text, const std::string& file);
// The level that the script's first command chooses, if it chooses one.
std::optional<LevelChoice> LevelOf(const std::vector<Step>& steps);
// Runs the steps; `state` lines print to standard output.
void RunScript(const std::vector<Step>& steps, Player& player);

}  // namespace playtest
