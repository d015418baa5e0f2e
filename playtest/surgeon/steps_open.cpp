// Opening the patient: swab, narcotic, the cut along the target line, the retractor, and the camera in and out.
#include <fmt/format.h>

#include "guidance/ui_sb_tutorial.h"
#include "guidance/ui_tutorial.h"
#include "operation/operation_camera.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/ui/widget_collider.h"
#include "playtest/surgeon/advice_reader.h"
#include "playtest/surgeon/screen_parts.h"
#include "playtest/surgeon/surgeon.h"
#include "tools/tweezers_cutton.h"

namespace playtest {
namespace {

using engine::vec2;

constexpr float kShortestCut = 48;    // virtual units: the shortest stroke that the scalpel makes a wound of
constexpr int kTrainingStrokes = 24;  // back and forth in one stroke, at most: on a slow screen a pass lays fewer marks
constexpr float kWellAway = 2;        // world units between a cut off the line and the line: a hand's width
constexpr float kFingertip = 24;      // virtual units

// A wound strip's middle section's centre, where the retractor sits.
std::optional<engine::vec3> WoundMiddle(engine::Object& wound) {
    auto line = Eyes::CentreLine(wound);
    if (line.size() < 3) return std::nullopt;
    return line[line.size() / 2];
}

// A line on screen drawn out about its middle to at least `length` pixels: a mark shorter than a cut is cut across
// at a cut's usual length.
std::pair<vec2, vec2> AtLeast(std::pair<vec2, vec2> line, float length) {
    vec2 along = line.second - line.first;
    if (glm::length(along) >= length || glm::length(along) < 1) return line;
    vec2 middle = (line.first + line.second) * 0.5f, half = glm::normalize(along) * (length * 0.5f);
    return {middle - half, middle + half};
}

}  // namespace

// A target strip (which shows once its instrument is in hand) that lies under the bars along the screen's edge, as
// the head does in the tent, is panned into the open first, as a player brings into view what he works on.
bool Surgeon::IntoTheOpen(std::string_view strip, ToolType inHand) {
    engine::Object* line = eyes_.Showing(strip);
    auto centre = line ? Eyes::CentreLine(*line) : std::vector<engine::vec3>{};
    if (centre.empty()) return true;
    // Room for a fingertip around each end, so that a touch a little wide meets no button.
    float r = kFingertip * hand_.pixelsPerUnit();
    auto open = [&](vec2 p) {
        for (vec2 d : {vec2(0), vec2(r, 0), vec2(-r, 0), vec2(0, r), vec2(0, -r)}) {
            if (!eyes_.OnOperatingArea(p + d)) return false;
        }
        return true;
    };
    auto ends = eyes_.SeesStrip(*line);
    if (ends && open(ends->first) && open(ends->second)) return true;
    return BringIntoView(centre[centre.size() / 2]) && Take(inHand);
}

// Strokes along the swab's target strip, slowly enough for the marks to take and long enough for the tick.
bool Surgeon::Swab() {
    if (!Take(ToolType::TweezersCutton) || !IntoTheOpen(parts::SwabLine, ToolType::TweezersCutton)) return false;
    engine::Object* line = eyes_.Showing(parts::SwabLine);
    auto centre = line ? Eyes::CentreLine(*line) : std::vector<engine::vec3>{};
    auto ends = line ? eyes_.SeesStrip(*line) : std::nullopt;
    if (!ends) return Fail("no swab target strip is in view");
    swabbed_ = centre[centre.size() / 2];
    // In training the nurse waits for a long stroke over the place: the swab goes back and forth until she speaks,
    // which takes longer on a screen of fewer frames (a pass lays at most a mark a frame).
    // With the advice on she moves on only once the swab has been held on the skin long enough for its tick.
    bool training = NurseWaitsIn(UITutorial::SelectTweezers);
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    float hold = screen && screen->needAdvice ? TweezersCutton::RightOptSeconds : 1;
    std::vector<vec2> stroke;
    for (int i = 0; i < (training ? kTrainingStrokes : 2); i++)
        stroke.insert(stroke.end(), {ends->first, ends->second});
    auto spoken = [&] { return training && !NurseWaitsIn(UITutorial::SelectTweezers); };
    if (!GuideAlong(stroke, hold, spoken)) return false;
    return PutAway();
}

// Narcotic where the skin was swabbed (or on the cut's line): the syringe held still there until it is put away
// by itself.
bool Surgeon::Inject() {
    if (!Take(ToolType::Syringe) || !IntoTheOpen(parts::CutLine, ToolType::Syringe)) return false;
    engine::Object* line = eyes_.Showing(parts::CutLine);
    auto centre = line ? Eyes::CentreLine(*line) : std::vector<engine::vec3>{};
    std::optional<engine::vec3> place = swabbed_;
    if (!place && !centre.empty()) place = centre[centre.size() / 2];
    auto at = place ? eyes_.Sees(*place) : std::nullopt;
    if (!at) return Fail("there is no swabbed place or cut line in view to inject");
    // The needle must rest where it went in: a touch that lands wide is lifted and put down again, corrected.
    hand_.Press(FingerFor(*at));
    hand_.Keep(0.1f);
    auto tip = TipSeen();
    if (!tip) {
        hand_.Lift();
        return Fail("the syringe does not show under the finger");
    }
    if (glm::length(*tip - *at) > eyes_.screen().x / 16 && instruments_.InHand()) {
        hand_.Lift();
        hand_.Press(FingerFor(*at));
    }
    bool done = hand_.WatchFor([&] { return !instruments_.InHand(); }, 4);
    hand_.Lift();
    if (!done) return Fail("a held injection does not finish and put the syringe away");
    return true;
}

// The scalpel cuts where the finger goes: along the target line from end to end.
bool Surgeon::Cut() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    engine::Object* container = tools ? tools->knifeWoundContainer.ifAlive() : nullptr;
    size_t before = Eyes::ChildrenOf(container).size();
    engine::Object* line = eyes_.Showing(parts::CutLine);
    if (line) {
        auto centre = Eyes::CentreLine(*line);
        if (!centre.empty()) InView({centre.front(), centre.back()});
    }
    if (!Take(ToolType::Knife) || !IntoTheOpen(parts::CutLine, ToolType::Knife)) return false;
    line = eyes_.Showing(parts::CutLine);
    auto ends = line ? eyes_.SeesStrip(*line) : std::nullopt;
    if (!ends) return Fail("the cut's target line is not in view");
    auto [from, to] = AtLeast(*ends, kShortestCut * hand_.pixelsPerUnit());
    hand_.Stroke({from, to}, 0.1f);
    engine::Object* wound = LastWound();
    auto filter = wound ? wound->GetComponent<engine::MeshFilter>() : nullptr;
    bool cut = Eyes::ChildrenOf(container).size() > before && filter && filter->sharedMesh &&
               filter->sharedMesh->vertexCount() > 12;
    if (!cut) return Fail("a stroke along the target line leaves no wound");
    return PutAway();
}

// A cut as long as the target line but well away from it, on bare skin below, beside or above it: a cut that the
// advice did not ask for. True once it leaves a wound.
bool Surgeon::CutOffTheLine() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    engine::Object* container = tools ? tools->knifeWoundContainer.ifAlive() : nullptr;
    size_t before = Eyes::ChildrenOf(container).size();
    if (!Take(ToolType::Knife)) return false;
    engine::Object* line = eyes_.Showing(parts::CutLine);
    auto ends = line ? eyes_.SeesStrip(*line) : std::nullopt;
    auto centre = line ? Eyes::CentreLine(*line) : std::vector<engine::vec3>{};
    if (!ends || centre.empty()) return Fail("the cut's target line is not in view");
    auto [from, to] = AtLeast(*ends, kShortestCut * hand_.pixelsPerUnit());
    engine::vec3 middle = centre[centre.size() / 2];
    std::optional<std::pair<vec2, vec2>> astray;
    for (float share : {0.15f, 0.25f}) {
        for (vec2 way : {vec2(0, -1), vec2(-1, 0), vec2(1, 0), vec2(0, 1)}) {
            vec2 off = way * share * eyes_.screen().y;
            auto a = eyes_.SkinAt(from + off), b = eyes_.SkinAt(to + off), m = eyes_.SkinAt((from + to) * 0.5f + off);
            if (!astray && a && b && m && glm::distance(*m, middle) > kWellAway) astray = {from + off, to + off};
        }
    }
    if (!astray) return Fail("there is no bare skin in view well away from the target line");
    hand_.Stroke({astray->first, astray->second}, 0.1f);
    if (Eyes::ChildrenOf(container).size() <= before) return Fail("a stroke across the skin leaves no wound");
    return true;
}

// The retractor seated on the wound's middle, then two fingers spread across it until the camera button shows.
bool Surgeon::Spread() {
    engine::Object* wound = LastWound();
    auto middle = wound ? WoundMiddle(*wound) : std::nullopt;
    if (!middle) return Fail("there is no wound to open");
    InView({*middle});
    if (!Take(ToolType::Retractor)) return false;
    auto at = eyes_.Sees(*middle);
    if (!at) return Fail("the wound is not in view");
    hand_.Press(*at);
    hand_.Keep(0.3f);
    hand_.Lift();
    vec2 across{1, 0};
    if (auto ends = eyes_.SeesStrip(*wound))
        across = glm::normalize(vec2(-(ends->second - ends->first).y, (ends->second - ends->first).x));
    float width = eyes_.screen().x;
    // The nurse may lay her copy of the button over it: then the button is lit under the copy.
    auto ready = [&] {
        engine::Object* button = parts::CameraButton();
        if (OperationCamera::IsIn()) return true;
        if (!button || !Eyes::LooksUsable(*button)) return false;
        const UISBTutorial* nurse = UISBTutorial::Instance.ifAlive();
        bool copied = nurse && nurse->camBoxCollider && nurse->camBoxCollider->enabled();
        return copied || eyes_.Button(button).has_value();
    };
    for (int i = 0; i < 6 && !ready(); i++) hand_.Spread(*at, across, width * 0.1f, width * 0.8f);
    if (!ready()) return Fail("spreading the retractor does not light the camera button");
    return true;
}

bool Surgeon::Camera(bool in) {
    // The nurse's copy of the button may already have sent the camera on its way: the view is still gliding.
    auto gliding = [] {
        const OperationCamera* camera = OperationCamera::Current();
        return camera && camera->isMoving();
    };
    hand_.WatchFor([&] { return !gliding(); }, 4);
    if (OperationCamera::IsIn() == in) return true;
    auto button = eyes_.Button(parts::CameraButton());
    if (!button) return Fail("the camera button is not on screen");
    // The retractor put away (for a banner, say) lets the wound close and greys the button: it is opened again.
    if (in && !Eyes::LooksUsable(*parts::CameraButton()) && !Spread()) return false;
    if (!Eyes::LooksUsable(*parts::CameraButton())) {
        // The nurse's copy of the button may lie over it, taking the tap for it.
        ReadAdvice(eyes_, hand_);
        if (hand_.WatchFor([&] { return OperationCamera::IsIn() == in; }, 4)) return true;
        return Fail("the camera button is greyed");
    }
    hand_.Tap(*button);
    if (!hand_.WatchFor([&] { return OperationCamera::IsIn() == in; }, 4)) {
        return Fail(in ? "the camera button does not take the camera inside"
                       : "the camera button does not bring the camera out");
    }
    hand_.Rest();
    return true;
}

}  // namespace playtest
