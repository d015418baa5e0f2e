// playtest bench: what the game costs on this machine, as one line of JSON (docs/playtest.md): a frame's logic,
// a cut, the drawing of the busiest views with their widgets, the first frame after the start, a scene change, the
// idle main table's processor time, the frames on which an instrument and a dialog first appear, and the peak
// memory. Figures are milliseconds of wall time unless named otherwise. A figure that cannot be measured (no
// pictures, no scalpel on the bar) is null, with the reason in `notes`.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/ui_manager.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "playtest/bench_figures.h"
#include "playtest/commands.h"
#include "playtest/level_setup.h"
#include "playtest/surgeon/eyes.h"
#include "playtest/surgeon/hand.h"
#include "playtest/surgeon/instruments.h"
#include "playtest/surgeon/screen_parts.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

using nlohmann::ordered_json;
using D = DiseaseMgr::DiseaseType;

constexpr int kLogicFrames = 300, kCutFrames = 60, kDrawings = 10, kTableFrames = 120, kDialogFrames = 30;
constexpr float kCutUnits = 3;
// Two points on the chest's skin in the patient's own space, head up its y.
constexpr engine::vec3 kChestTop{0, 4.1f, 0.9f}, kChestLow{0, 1.1f, 0.9f};
// A heart change in the operating room that no nurse teaches.
constexpr int kRoomLevel = 10;
// The ambulance's street: the run's frame at which the ambulance drives up it, the whole street in view.
constexpr int kStreetFrame = 150;

// Everything measured, and why a figure is missing.
struct Figures {
    ordered_json values = ordered_json::object(), views = ordered_json::object(), viewsCpu = ordered_json::object();
    ordered_json notes = ordered_json::object(), memory = ordered_json::object();
    void Missing(const std::string& key, const std::string& why) {
        values[key] = nullptr;
        notes[key] = why;
    }
    // What the process holds as a phase ends, and its peak so far: where the memory grows and what a left scene
    // leaves behind.
    void Memory(const std::string& phase) { memory[phase] = {{"resident", ResidentMiB()}, {"peak", PeakMiB()}}; }
};

// Wall time of each of `frames` frames, on average.
double FrameMillis(Player& player, int frames) {
    auto start = BenchClock::now();
    player.Wait(frames);
    return MillisSince(start) / frames;
}

// The view as it stands drawn `kDrawings` times: its wall time and the processor time of every thread, each on
// average; null without pictures.
void DrawView(Player& player, Figures& f, const std::string& view) {
    double total = 0, cpu = ProcessorMillis();
    for (int i = 0; i < kDrawings; i++) {
        auto ms = player.TimeDrawing();
        if (!ms) {
            f.views[view] = f.viewsCpu[view] = nullptr;
            return;
        }
        total += *ms;
    }
    f.views[view] = total / kDrawings;
    f.viewsCpu[view] = (ProcessorMillis() - cpu) / kDrawings;
}

// The scalpel drawn 3 units along the cut's target line and held there: the strip is rebuilt every frame.
ordered_json CutMillis(Player& player, std::string& note) {
    Eyes eyes(player.world());
    Hand hand(player, player.options().seed);
    Instruments instruments(eyes, hand);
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

// Dialogs and other screens stacked over the scene.
int OpenScreens() {
    int open = 0;
    if (UIManager* ui = UIManager::Instance.ifAlive())
        for (auto& panel : ui->panelList) open += panel.ifAlive() != nullptr;
    return open;
}

// From the start to the main table, every frame drawn: the first frame's age, then the idle table's cost.
void TheTable(Player& player, const LevelChoice& level, Figures& f) {
    bool drawn = player.DrawEveryFrame(true);
    if (!ReachTheTable(player, level)) return;
    if (!drawn) {
        for (auto key : {"firstFrameMs", "tableCpuMs"}) f.Missing(key, "no pictures can be drawn here");
        return;
    }
    f.values["firstFrameMs"] = MillisFromProcessStart(player.drawnFrames().front().end);
    player.Wait(kTableFrames);  // the table's entrance has played
    // The daily bonus greets a new day: a player closes it, as whatever else opened, with the back key.
    for (int i = 0; i < 3 && OpenScreens() > 0; i++) {
        player.Back();
        player.Wait(kDialogFrames);
    }
    if (OpenScreens() > 0) f.notes["tableCpuMs"] = "the back key leaves a screen open over the table";
    double cpu = ProcessorMillis();
    player.ForgetDrawnFrames();
    player.Wait(kTableFrames);
    f.values["tableCpuMs"] = (ProcessorMillis() - cpu) / kTableFrames;
    f.values["tableMs"] = MedianFrame(player.drawnFrames());
    f.Memory("table");
}

// The slowest drawn frame while `appear` brings something up for the first time and it settles.
ordered_json FirstAppearance(Player& player, const std::function<bool()>& appear) {
    player.ForgetDrawnFrames();
    if (!appear()) return {};
    player.Wait(kDialogFrames);
    return SlowestFrame(player.drawnFrames());
}

// The operating room: the scene change into it, its first dialog and instrument, the room's drawing,
// a frame's logic and a cut.
void TheRoom(Player& player, Figures& f) {
    LevelChoice level{kRoomLevel, D::Heart_Change, false};
    TheTable(player, level, f);
    auto start = BenchClock::now();
    player.ForgetDrawnFrames();
    if (!StartFromTheTable(player, level)) return;
    f.values["loadMs"] = MillisSince(start);
    f.Memory("loaded");
    if (!player.drawnFrames().empty()) f.values["loadFrameMs"] = SlowestFrame(player.drawnFrames());
    player.Wait(kTableFrames);  // the bar is built and the start's routines have run
    Eyes eyes(player.world());
    Hand hand(player, player.options().seed);
    if (auto close = eyes.Button(parts::SheetClose())) hand.Tap(*close);  // the level opens with the case sheet
    player.Wait(kDialogFrames);
    f.values["frameMs"] = MedianFrame(player.drawnFrames());
    f.values["dialogMs"] = FirstAppearance(player, [&] {
        auto pause = eyes.Button(UIPlaying::Instance ? UIPlaying::Instance->pauseBtn.ifAlive() : nullptr);
        if (pause) hand.Tap(*pause);
        return pause.has_value();
    });
    if (auto resume = eyes.Button("Resume")) hand.Tap(*resume);
    std::string why;
    f.values["toolMs"] = FirstAppearance(player, [&] {
        Instruments instruments(eyes, hand);
        return instruments.TakeUp(ToolType::Knife, why) && instruments.PutAway(why);
    });
    if (!why.empty()) f.notes["toolMs"] = why;
    player.DrawEveryFrame(false);
    DrawView(player, f, "room");
    f.values["logicMs"] = FrameMillis(player, kLogicFrames);
    std::string note;
    f.values["cutMs"] = CutMillis(player, note);
    if (!note.empty()) f.notes["cutMs"] = note;
    f.Memory("room");
}

// Inside the opened chest of a heart change, as the surgeon dives.
void TheDive(Player& player, Figures& f) {
    if (!StartAtLevel(player, {kRoomLevel, D::Heart_Change, false})) return;
    Verdict verdict = Surgeon(player, player.options().seed, false).Operate(Act::Dive);
    if (!verdict.stop.empty()) {
        f.views["dive"] = f.viewsCpu["dive"] = nullptr;
        f.notes["dive"] = "the surgeon stopped at " + verdict.stop;
        return;
    }
    DrawView(player, f, "dive");
    f.Memory("dive");
}

// The ambulance's arrival up its street.
void TheStreet(Player& player, Figures& f) {
    if (!StartAtLevel(player, {6, D::Appendix_Excise, false})) return;
    player.Wait(kStreetFrame);
    DrawView(player, f, "street");
    f.Memory("street");
}

int Bench(const Options& options) {
    Figures f;
    int code = 0;
    // Each view in a world of its own, one after the other, as the game would play them in one process.
    for (auto part : {TheRoom, TheDive, TheStreet}) {
        Player player(options);
        part(player, f);
        code = std::max(code, player.Finish());
    }
    ordered_json busiest;
    for (const auto& [name, ms] : f.views.items())
        if (ms.is_number() && (busiest.is_null() || ms > busiest)) busiest = ms;
    ordered_json line;
    line["drawMs"] = busiest;
    line["views"] = f.views;
    line["viewsCpuMs"] = f.viewsCpu;
    for (const auto& [key, value] : f.values.items()) line[key] = value;
    line["peakMiB"] = PeakMiB();
    line["memoryMiB"] = f.memory;
    if (busiest.is_null()) f.notes["drawMs"] = "no view could be drawn";
    if (!f.notes.empty()) line["notes"] = f.notes;
    fmt::print("{}\n", line.dump());
    return code;
}

const Command command{"bench", "Frame, cut, drawing, start, scene change, first appearance and memory figures",
                      [](CLI::App&, Action& action) { action = [](const Options& o) { return Bench(o); }; }};

}  // namespace
}  // namespace playtest
