// The CT training: the surgeon reads the nurse on, and pushes the bed by upward strokes until the gauge's green bar
// stands inside the red zone, as she shows. The bar follows a stroke slowly and goes on rising a while after the
// finger lifts, so he pushes in short strokes, watches where each one leaves the bar, and learns from it how long
// the next must be. Once the bar stands in the zone a touch starts the scanner; he then keeps his hands off, so
// that it cannot overshoot, until she tells the result over the film and hands over to the first operation.
#include <algorithm>

#include <fmt/format.h>

#include "camera/ct_bed_mov.h"
#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"
#include "playtest/locate.h"
#include "playtest/player.h"
#include "playtest/surgeon/screen_parts.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

using engine::vec2;

constexpr float kRoomSeconds = 15;    // the loading screen and the room coming up
constexpr int kMostTurns = 80;        // texts, strokes and waits before the film is read
constexpr float kFirstStroke = 0.3f;  // seconds; later strokes are sized by what this one did
constexpr float kLongestStroke = 1.2f;
constexpr float kStrokeScreens = 0.3f;  // how fast the finger goes up the bed, in screen heights a second
// The part of the zone to stop the bar in: past its near third, which the scanner wants, and short of its far end.
constexpr float kZoneFrom = 0.4f, kZoneTo = 0.7f;
constexpr int kStillFrames = 6;  // the bar has stopped rising
constexpr float kReadingSeconds = 0.5f;

// The gauge as the screen draws it, in screen pixels along the bar.
struct Gauge {
    float marker;    // the green bar's end
    float from, to;  // the part of the zone to stop in
    float width;     // the whole bar
};

std::optional<Gauge> ReadGauge() {
    engine::Object* bar = parts::GaugeFill();
    engine::Object* zone = parts::GaugeZone();
    if (!bar || !zone || !bar->activeInHierarchy()) return std::nullopt;
    auto barAt = WidgetCentre(*bar), barSize = WidgetSize(*bar);
    auto zoneAt = WidgetCentre(*zone), zoneSize = WidgetSize(*zone);
    auto fill = bar->GetComponent<engine::Sprite>();
    if (!barAt || !barSize || !zoneAt || !zoneSize || !fill) return std::nullopt;
    float zoneLeft = zoneAt->x - zoneSize->x / 2;
    return Gauge{barAt->x - barSize->x / 2 + fill->fillAmount() * barSize->x, zoneLeft + kZoneFrom * zoneSize->x,
                 zoneLeft + kZoneTo * zoneSize->x, barSize->x};
}

// The bed slides towards the scanner, with its progress badge up.
bool BedTravels(engine::World& world) {
    for (auto& bed : world.FindObjectsOfType<CTBedMov>()) {
        if (bed && bed->b_CanMovBed) return true;
    }
    return false;
}

bool HandedOver() { return DataManager::Instance && DataManager::Instance->curLevelIndex >= 0; }

}  // namespace

bool Surgeon::ScanInTheCTRoom() {
    if (!hand_.WatchFor([] { return UIPlaying::Instance && UITutorial::Instance; }, kRoomSeconds))
        return Fail("the CT room and its nurse do not come up");
    int texts = 0;
    for (int turn = 0; turn < kMostTurns && !HandedOver(); turn++) {
        UITutorial* nurse = UITutorial::Instance.ifAlive();
        if (!nurse) return Fail("the nurse leaves the CT room before the film is read");
        if (nurse->ContinueButtonShown()) {
            if (hand_.down()) hand_.Lift();
            if (!hand_.WatchFor([&] { return NurseAwaitsTap(*nurse); }, 4))
                return Fail("the nurse's continue button does not answer in the CT room");
            // Her text is read before the tap on, as a player would.
            hand_.Watch(kReadingSeconds);
            Picture(fmt::format("ct{:02}-nurse.png", ++texts));
            hand_.Tap(hand_.screen() * vec2(0.5f, 0.6f));
            hand_.Watch(0.5f);
        } else if (BedTravels(eyes_.world())) {
            hand_.Watch(0.5f);
        } else if (!PushTheBed()) {
            return false;
        }
    }
    if (!hand_.WatchFor(HandedOver, 4)) return Fail("the CT training does not hand over to the first operation");
    return true;
}

// One move of the push: a touch that starts the scanner when the bar stands in the zone, a wait while it drains
// back into it, or an upward stroke sized by the last one.
bool Surgeon::PushTheBed() {
    auto gauge = ReadGauge();
    if (!gauge) return Fail("the CT room shows no gauge to push the bed by");
    vec2 screen = hand_.screen();
    vec2 start{screen.x / 2, screen.y * 0.12f};
    if (!eyes_.OnOperatingArea(start)) return Fail("the bed cannot be pushed: something covers the operating area");
    if (gauge->marker >= gauge->from && gauge->marker <= gauge->to) {
        hand_.Press(start);
        hand_.Keep(0.2f);
        hand_.Lift();
        return true;
    }
    if (gauge->marker > gauge->to) {
        hand_.WatchFor(
            [] {
                auto now = ReadGauge();
                return !now || now->marker <= now->to;
            },
            4);
        return true;
    }
    float gap = (gauge->from + gauge->to) / 2 - gauge->marker;
    float seconds = bedRate_ > 0 ? std::clamp(gap / bedRate_, 0.05f, kLongestStroke) : kFirstStroke;
    int frames = std::max(1, int(seconds * float(player_.options().fps)));
    float step = kStrokeScreens * screen.y / float(player_.options().fps);
    hand_.Press(start);
    for (int i = 0; i < frames; i++) hand_.MoveTo(hand_.finger() + vec2(0, step));
    hand_.Lift();
    // The bar catches up with the stroke within a second of the lift; where it stops is what the stroke did.
    float last = gauge->marker;
    int still = 0;
    hand_.WatchFor(
        [&] {
            auto now = ReadGauge();
            if (!now) return true;
            still = now->marker > last + 0.1f ? 0 : still + 1;
            last = std::max(last, now->marker);
            return still >= kStillFrames;
        },
        1.5f);
    float rise = last - gauge->marker;
    if (rise > 0) bedRate_ = rise / seconds;
    return true;
}

}  // namespace playtest
