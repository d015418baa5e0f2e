/*
 * Turns script text into steps and plays them on a Player, in two separate passes. ParseScript
 * splits each line into a verb and its words and has Check test them, throwing at the first fault,
 * so the list it returns holds only steps that passed. LevelOf and RunScript lean on this: they
 * index arguments and convert numbers without testing them again. LevelOf reads an opening level
 * command, which RunScript then skips. A new command needs both a row in kForms and a branch in
 * RunScript, where a verb without a branch does nothing.
 */
#include "playtest/script.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <tuple>

#include <fmt/format.h>

#include "playtest/case_names.h"
#include "playtest/player.h"
#include "playtest/surgeon/take_over.h"

namespace playtest {
namespace {

struct Form {
    const char* verb;
    const char* args;  // one letter an argument: i whole number, n number, p number or percentage, w word, f on|off
};

// The length of the letters is also the argument count that Check demands. A command with optional
// words does not fit this, so level has no row.
constexpr Form kForms[] = {
    {"wait", "i"}, {"down", "ipp"}, {"move", "ipp"}, {"up", "ipp"}, {"tap", "pp"},  {"tap-on", "w"}, {"swipe", "wnn"},
    {"back", ""},  {"focus", "f"},  {"shot", "w"},   {"state", ""}, {"clock", "n"}, {"surgeon", ""},
};

// The number of a percentage, "12.5%", or nothing for a text without the sign.
std::optional<std::string> Share(const std::string& s) {
    // The empty test comes first because back() needs a character. A lone "%" gives an empty text,
    // which IsNumber then refuses.
    if (s.empty() || s.back() != '%') return std::nullopt;
    return s.substr(0, s.size() - 1);
}

// The whole text must be used up: "12px" stops at the p and fails. from_chars also reads "inf" and
// "nan", hence the isfinite test. A whole number may be written "3.0", but not below zero.
bool IsNumber(const std::string& s, bool whole) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    return !whole || (v == std::floor(v) && v >= 0);
}

// The words after `level N [CASE]`: `expert`, then `aids`, each at most once.
std::pair<bool, bool> TakeStockWords(std::vector<std::string>& args) {
    // Words come off the back, so aids has to go before expert can be seen. The size test keeps
    // the first word, the level, in place.
    bool aids = args.size() > 1 && args.back() == "aids";
    if (aids) args.pop_back();
    bool expert = args.size() > 1 && args.back() == "expert";
    if (expert) args.pop_back();
    return {expert, aids};
}

// `level N [CASE] [expert] [aids]`, which only the first command may be.
std::string CheckLevel(const Step& step, bool first) {
    if (!first) return "level: only the script's first command may choose the level";
    std::vector<std::string> args = step.args;
    // Called only to shorten the copy: what is left must be the level and perhaps a case.
    TakeStockWords(args);
    if (args.empty() || args.size() > 2) {
        return "level takes a level, maybe a case, maybe \"expert\" and maybe \"aids\"";
    }
    double v = 0;
    const std::string& n = args[0];
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    if (ec != std::errc() || end != n.data() + n.size() || v != std::floor(v)) {
        return fmt::format("level: \"{}\" is not a whole number", n);
    }
    if (args.size() == 2 && !CaseNamed(args[1])) return fmt::format("level: there is no case \"{}\"", args[1]);
    return {};
}

// Returns an empty text for a sound step, else the fault, which ParseScript prefixes with file and
// line.
std::string Check(const Step& step, bool first) {
    if (step.verb == "level") return CheckLevel(step, first);
    for (const Form& form : kForms) {
        if (step.verb != form.verb) continue;
        std::string_view kinds = form.args;
        if (step.args.size() != kinds.size()) {
            return fmt::format("{} takes {} argument(s), not {}", step.verb, kinds.size(), step.args.size());
        }
        for (size_t i = 0; i < kinds.size(); i++) {
            const std::string& a = step.args[i];
            // Only p drops a percent sign first, so "50%" passes for tap but fails for swipe.
            bool ok = kinds[i] == 'i'   ? IsNumber(a, true)
                      : kinds[i] == 'n' ? IsNumber(a, false)
                      : kinds[i] == 'p' ? IsNumber(Share(a).value_or(a), false)
                      : kinds[i] == 'f' ? a == "on" || a == "off"
                                        : true;
            if (!ok)
                return fmt::format("{}: \"{}\" is not {}", step.verb, a, kinds[i] == 'f' ? "on or off" : "a number");
        }
        return {};
    }
    return fmt::format("unknown command \"{}\"", step.verb);
}

double Number(const std::string& s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// A point in pixels; a percentage is that share of the screen's width or height.
vec2 At(const Step& s, size_t first, vec2 screen) {
    // On a screen 800 wide, "25%" gives 25 / 100 * 800 = 200, the same as "200".
    auto coordinate = [&](const std::string& a, float whole) {
        auto share = Share(a);
        return share ? float(Number(*share)) / 100 * whole : float(Number(a));
    };
    return {coordinate(s.args[first], screen.x), coordinate(s.args[first + 1], screen.y)};
}

}  // namespace

std::optional<LevelChoice> LevelOf(const std::vector<Step>& steps) {
    if (steps.empty() || steps[0].verb != "level") return std::nullopt;
    LevelChoice choice;
    std::vector<std::string> args = steps[0].args;
    // Must run before the size is read: "level 3 expert" shrinks to one word, so expert is not
    // looked up as a case.
    std::tie(choice.expert, choice.aids) = TakeStockWords(args);
    choice.level = int(Number(args[0]));
    if (args.size() == 2) choice.disease = CaseNamed(args[1]);
    return choice;
}

std::vector<Step> ParseScript(std::string_view text, const std::string& file) {
    std::vector<Step> steps;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); number++) {
        std::istringstream words(line);
        Step step{number, {}, {}};
        // A blank line fails the read, and so verb[0] is never touched. A # further along a line
        // is an ordinary argument.
        if (!(words >> step.verb) || step.verb[0] == '#') continue;
        for (std::string w; words >> w;) step.args.push_back(w);
        // An empty list means no command yet, so comments and blank lines may stand above level.
        if (auto fault = Check(step, steps.empty()); !fault.empty())
            throw ScriptError(fmt::format("{}:{}: {}", file, number, fault));
        steps.push_back(std::move(step));
    }
    return steps;
}

void RunScript(const std::vector<Step>& steps, Player& player) {
    vec2 screen(player.options().size);
    for (const Step& s : steps) {
        // Asked before each step, so a quit during one drops all the rest.
        if (player.world().quitRequested()) break;
        const std::string& v = s.verb;
        if (v == "level")
            continue;  // the run started there
        else if (v == "wait")
            player.Wait(int(Number(s.args[0])));
        else if (v == "down")
            player.Down(int(Number(s.args[0])), At(s, 1, screen));
        else if (v == "move")
            player.Move(int(Number(s.args[0])), At(s, 1, screen));
        else if (v == "up")
            player.Up(int(Number(s.args[0])), At(s, 1, screen));
        else if (v == "tap")
            player.Tap(At(s, 0, screen));
        else if (v == "tap-on")
            player.TapOn(s.args[0]);
        else if (v == "swipe")
            player.Swipe(s.args[0], vec2(Number(s.args[1]), Number(s.args[2])) / 100.0f);
        else if (v == "back")
            player.Back();
        else if (v == "focus")
            player.Focus(s.args[0] == "on");
        else if (v == "shot")
            player.Shot(s.args[0]);
        else if (v == "state")
            fmt::print("{}\n", player.State());
        else if (v == "clock")
            player.Clock(Number(s.args[0]));
        else if (v == "surgeon")
            TakeOver(player, false);
    }
}

}  // namespace playtest
