// playtest bench: what a frame, a cut, a picture and a load cost on this machine, measured in the operating room
// of the first level. Figures are milliseconds of wall time; peakMiB is the process's peak resident memory. A
// figure that cannot be measured (no pictures, no scalpel on the bar) is null, with the reason in `notes`.
#include <chrono>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "playtest/commands.h"
#include "playtest/level_setup.h"
#include "playtest/surgeon/eyes.h"
#include "playtest/surgeon/hand.h"
#include "playtest/surgeon/instruments.h"
#include "playtest/surgeon/screen_parts.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::ordered_json;

constexpr int kLogicFrames = 300, kCutFrames = 60, kDrawings = 10;
constexpr float kCutUnits = 3;
// Two points on the chest's skin in the patient's own space, head up its y.
constexpr engine::vec3 kChestTop{0, 4.1f, 0.9f}, kChestLow{0, 1.1f, 0.9f};

double Millis(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Wall time of each of `frames` frames, on average.
double FrameMillis(Player& player, int frames) {
    auto start = Clock::now();
    player.Wait(frames);
    return Millis(start) / frames;
}

double PeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// The scalpel drawn 3 units along the cut's target line and held there: the strip is rebuilt every frame.
ordered_json CutMillis(Player& player, std::string& note) {
    Eyes eyes(player.world());
    Hand hand(player, player.options().seed);
    Instruments instruments(eyes, hand);
    if (auto close = eyes.Button(parts::SheetClose())) hand.Tap(*close);  // the level opens with the case sheet
    if (!instruments.TakeUp(ToolType::Knife, note)) return {};
    engine::Object* line = eyes.Showing(parts::CutLine);
    auto centre = line ? Eyes::CentreLine(*line) : std::vector<engine::vec3>{};
    engine::Object* patient = SelectTool::Instance ? SelectTool::Instance->patientBody.ifAlive() : nullptr;
    if (centre.size() < 2 && patient) {
        // Without a target line, down the middle of the chest from the collarbones.
        centre = {patient->transform().TransformPoint(kChestTop), patient->transform().TransformPoint(kChestLow)};
    }
    if (centre.size() < 2) {
        note = "there is neither a target line nor a patient to cut";
        return {};
    }
    engine::vec3 along = glm::normalize(centre.back() - centre.front()) * kCutUnits;
    auto from = eyes.Sees(centre.front()), to = eyes.Sees(centre.front() + along);
    if (!from || !to) {
        note = "the cut's line is not in view";
        return {};
    }
    hand.Press(*from);
    hand.MoveTo(*to);
    double ms = FrameMillis(player, kCutFrames);
    hand.Lift();
    auto* wounds = SelectTool::Instance ? SelectTool::Instance->knifeWoundContainer.ifAlive() : nullptr;
    if (Eyes::ChildrenOf(wounds).empty()) {
        note = "the scalpel's stroke made no wound";
        return {};
    }
    return ms;
}

int Bench(const Options& options) {
    Player player(options);
    ordered_json figures, notes = ordered_json::object();
    LevelChoice level{0, DiseaseMgr::DiseaseType::Heart_Change, false};
    if (!ReachTheTable(player, level)) return player.Finish();
    auto start = Clock::now();
    if (!StartFromTheTable(player, level)) return player.Finish();
    double loadMs = Millis(start);
    player.Wait(120);  // the bar is built and the start's routines have run
    figures["logicMs"] = FrameMillis(player, kLogicFrames);
    std::string note;
    figures["cutMs"] = CutMillis(player, note);
    if (!note.empty()) notes["cutMs"] = note;
    double drawing = 0;
    for (int i = 0; i < kDrawings; i++) {
        auto ms = player.TimeDrawing();
        if (!ms) {
            notes["drawMs"] = "no pictures can be drawn here";
            break;
        }
        drawing += *ms / kDrawings;
    }
    figures["drawMs"] = notes.contains("drawMs") ? ordered_json() : ordered_json(drawing);
    figures["loadMs"] = loadMs;
    figures["peakMiB"] = PeakMiB();
    if (!notes.empty()) figures["notes"] = notes;
    fmt::print("{}\n", figures.dump());
    return player.Finish();
}

const Command command{"bench", "Frame, cut, drawing, load and memory figures",
                      [](CLI::App&, Action& action) { action = [](const Options& o) { return Bench(o); }; }};

}  // namespace
}  // namespace playtest
