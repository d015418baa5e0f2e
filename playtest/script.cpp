#include "playtest/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "playtest/player.h"

namespace playtest {
namespace {

struct Form {
    const char* verb;
    const char* args;  // one letter an argument: i whole number, n number, w word, f on|off
};

constexpr Form kForms[] = {
    {"wait", "i"}, {"down", "inn"}, {"move", "inn"}, {"up", "inn"}, {"tap", "nn"},  {"tap-on", "w"},
    {"back", ""},  {"focus", "f"},  {"shot", "w"},   {"state", ""}, {"clock", "n"}, {"level", "n"},
};

bool IsNumber(const std::string& s, bool whole) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    return !whole || (v == std::floor(v) && v >= 0);
}

std::string Check(const Step& step) {
    for (const Form& form : kForms) {
        if (step.verb != form.verb) continue;
        std::string_view kinds = form.args;
        if (step.args.size() != kinds.size()) {
            return fmt::format("{} takes {} argument(s), not {}", step.verb, kinds.size(), step.args.size());
        }
        for (size_t i = 0; i < kinds.size(); i++) {
            const std::string& a = step.args[i];
            bool ok = kinds[i] == 'i'   ? IsNumber(a, true)
                      : kinds[i] == 'n' ? IsNumber(a, false)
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

vec2 At(const Step& s, size_t first) { return {float(Number(s.args[first])), float(Number(s.args[first + 1]))}; }

}  // namespace

std::vector<Step> ParseScript(std::string_view text, const std::string& file) {
    std::vector<Step> steps;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); number++) {
        std::istringstream words(line);
        Step step{number, {}, {}};
        if (!(words >> step.verb) || step.verb[0] == '#') continue;
        for (std::string w; words >> w;) step.args.push_back(w);
        if (auto fault = Check(step); !fault.empty()) throw ScriptError(fmt::format("{}:{}: {}", file, number, fault));
        if (step.verb == "level" && !steps.empty()) {
            throw ScriptError(fmt::format("{}:{}: level starts a run, so it comes first", file, number));
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

void RunScript(const std::vector<Step>& steps, Player& player) {
    for (const Step& s : steps) {
        if (player.world().quitRequested()) break;
        const std::string& v = s.verb;
        if (v == "wait")
            player.Wait(int(Number(s.args[0])));
        else if (v == "down")
            player.Down(int(Number(s.args[0])), At(s, 1));
        else if (v == "move")
            player.Move(int(Number(s.args[0])), At(s, 1));
        else if (v == "up")
            player.Up(int(Number(s.args[0])), At(s, 1));
        else if (v == "tap")
            player.Tap(At(s, 0));
        else if (v == "tap-on")
            player.TapOn(s.args[0]);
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
        else if (v == "level" && !player.StartLevel(int(Number(s.args[0]))))
            fmt::print(stderr, "playtest: level {} never loaded its scene\n", s.args[0]);
    }
}

}  // namespace playtest
