#include "playtest/interruptions.h"

#include <fmt/format.h>

#include "core/ui_manager.h"
#include "menus/ui_finish.h"
#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "operation/ui_pause.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "playtest/player.h"
#include "playtest/surgeon/screen_parts.h"

namespace playtest {
namespace {

constexpr int kSecondFinger = 5;  // above the fingers the surgeon's hand uses
constexpr int kMostBacks = 6;     // a dialog that outlasts these is one the back key cannot close

// The expert is left out: it does the case's next steps in its own order, which the surgeon's plan cannot follow.
constexpr std::array<const char*, 3> kAidButtons{"Aids/BloodBagSlot/BloodBagBtn", "Aids/AdrenalineSlot/AdrenalineBtn",
                                                 "Aids/SuperStypicSlot/SuperStypicBtn"};

UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }

bool ResultUp() {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui) return false;
    for (auto& panel : ui->panelList) {
        if (dynamic_cast<const UIFinish*>(panel.ifAlive())) return true;
    }
    return false;
}

}  // namespace

std::string_view KindName(Interruptions::Kind kind) {
    using K = Interruptions::Kind;
    switch (kind) {
        case K::Pause: return "pause";
        case K::Back: return "back";
        case K::Shop: return "shop";
        case K::Cancel: return "cancel";
        case K::WrongInstrument: return "wrong instrument";
        case K::Aid: return "aid";
        case K::SecondFinger: return "second finger";
        case K::Focus: return "focus";
        case K::Count: break;
    }
    return "?";
}

Interruptions::Interruptions(Player& player, uint64_t seed)
    : player_(player),
      eyes_(player.world()),
      hand_(player, seed ^ 0x696e74657272),
      instruments_(eyes_, hand_),
      chance_(seed) {}

int Interruptions::FramesOf(float seconds) const { return std::max(1, int(seconds * player_.options().fps)); }

void Interruptions::Begin() {
    next_ = player_.world().time().frameCount + Between(FramesOf(FewestSeconds), FramesOf(MostSeconds));
    player_.BeforeEachFrame([this] { BeforeFrame(); });
}

std::string Interruptions::Tally() const {
    std::string text;
    for (size_t i = 0; i < tally_.size(); i++) {
        if (!text.empty()) text += ", ";
        text += fmt::format("{} {}", KindName(Kind(i)), tally_[i]);
    }
    return text;
}

int Interruptions::total() const {
    int sum = 0;
    for (int n : tally_) sum += n;
    return sum;
}

void Interruptions::BeforeFrame() {
    int64_t frame = player_.world().time().frameCount;
    if (liftAt_ >= 0 && (frame >= liftAt_ || ResultUp())) {
        player_.Up(kSecondFinger, restingAt_);
        liftAt_ = -1;
    }
    // A dialog that the surgeon's own touch opened by mistake is seen and closed after a moment.
    strayFrames_ = parts::StrayDialog() && liftAt_ < 0 ? strayFrames_ + 1 : 0;
    if (strayFrames_ > FramesOf(1)) {
        CloseDialogs();
        strayFrames_ = 0;
    }
    // Once signed, the result screen may open under a back key that would then leave it for the main table.
    if (frame < next_ || liftAt_ >= 0 || ResultUp() || !Screen() || Screen()->isObserving) return;
    Happen(Kind(Between(0, int(Kind::Count) - 1)));
    next_ = player_.world().time().frameCount + Between(FramesOf(FewestSeconds), FramesOf(MostSeconds));
}

void Interruptions::Happen(Kind kind) {
    int64_t at = player_.world().time().frameCount;
    bool happened = false;
    switch (kind) {
        case Kind::Pause: happened = Pause(); break;
        case Kind::Back: happened = Back(); break;
        case Kind::Shop: happened = Shop(); break;
        case Kind::Cancel: happened = Cancel(); break;
        case Kind::WrongInstrument: happened = WrongInstrument(); break;
        case Kind::Aid: happened = Aid(); break;
        case Kind::SecondFinger: happened = SecondFinger(); break;
        case Kind::Focus: happened = Focus(); break;
        case Kind::Count: break;
    }
    if (!happened) return;
    tally_[size_t(kind)]++;
    fmt::print(stderr, "playtest: interrupted at frame {} by {}\n", at, KindName(kind));
    if (kind != Kind::SecondFinger) CloseDialogs();
}

bool Interruptions::TapIfShowing(engine::Object* button) {
    auto at = eyes_.Button(button);
    if (!at) return false;
    player_.Tap(hand_.Aim(*at));
    return true;
}

bool Interruptions::Pause() {
    if (!TapIfShowing(Screen()->pauseBtn.ifAlive())) return false;
    hand_.Watch(float(Between(3, 20)) / 10);
    auto* pause = dynamic_cast<UIPause*>(parts::StrayDialog());
    if (pause) TapIfShowing(pause->resumeBtn.ifAlive());
    hand_.Watch(0.3f);
    return true;
}

bool Interruptions::Back() {
    player_.Back();
    hand_.Watch(float(Between(1, 15)) / 10);
    return true;
}

bool Interruptions::Shop() {
    if (!TapIfShowing(Screen()->shopBtn.ifAlive())) return false;
    hand_.Watch(float(Between(5, 25)) / 10);
    return true;
}

bool Interruptions::Cancel() {
    if (!TapIfShowing(parts::CancelButton())) return false;
    hand_.Watch(0.2f);
    return true;
}

// The drawer's strokes need the surgeon's finger, so this waits for a moment when the surgeon's hand is off.
bool Interruptions::WrongInstrument() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    if (!tools || player_.anyFingerDown()) return false;
    std::vector<ToolType> others;
    for (auto& handle : tools->toolList) {
        engine::Object* model = handle.ifAlive();
        auto named = model ? model->GetComponent<GenerateToolByName>() : nullptr;
        if (named && !instruments_.Holding(named->toolType)) others.push_back(named->toolType);
    }
    if (others.empty()) return false;
    std::string why;
    return instruments_.TakeUp(others[size_t(Between(0, int(others.size()) - 1))], why);
}

// The aid works by itself; the surgeon's next instrument may cut it short, as a player's would.
bool Interruptions::Aid() {
    engine::Object* button =
        Screen()->transform().Find(kAidButtons[size_t(Between(0, int(kAidButtons.size()) - 1))]).ifAlive();
    if (!TapIfShowing(button)) return false;
    hand_.Watch(float(Between(2, 40)) / 10);
    return true;
}

// It rests where the patient is, and comes up by itself a little later while the surgeon goes on.
bool Interruptions::SecondFinger() {
    engine::vec2 screen = eyes_.screen();
    restingAt_ = {float(Between(int(screen.x * 0.2f), int(screen.x * 0.8f))),
                  float(Between(int(screen.y * 0.25f), int(screen.y * 0.75f)))};
    player_.Down(kSecondFinger, restingAt_);
    liftAt_ = player_.world().time().frameCount + Between(FramesOf(0.2f), FramesOf(1.5f));
    return true;
}

bool Interruptions::Focus() {
    player_.Focus(false);
    player_.Wait(Between(1, 60));
    player_.Focus(true);
    player_.Wait(1);
    return true;
}

void Interruptions::CloseDialogs() {
    for (int i = 0; i < kMostBacks && parts::StrayDialog() && !ResultUp(); i++) {
        player_.Back();
        hand_.Watch(0.4f);
    }
    if (parts::StrayDialog() && !ResultUp()) {
        engine::Log::Error("the {} screen does not close with the back key", parts::StrayDialog()->gameObject().name());
    }
}

}  // namespace playtest
