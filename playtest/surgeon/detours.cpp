// Leaving the advised order on purpose: the narcotic before the swab, answered by going on without the advice; or
// a cut off the line, answered by going back, which takes the cut and what it cost away again.
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "playtest/player.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

constexpr float kWarningSeconds = 1;  // the warning scales in over 0.2 s

UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }

size_t Wounds() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    return Eyes::ChildrenOf(tools ? tools->knifeWoundContainer.ifAlive() : nullptr).size();
}

}  // namespace

bool Surgeon::TakeDetour(Act step) {
    bool now = (detour_ == Detour::LeaveAdvice && step == Act::Swab) || (detour_ == Detour::Undo && step == Act::Cut);
    if (!now) return true;
    Detour detour = std::exchange(detour_, Detour::None);
    return detour == Detour::LeaveAdvice ? LeaveAdvice() : UndoCut();
}

bool Surgeon::AnswerWarning(Answer answer, std::string_view picture) {
    auto button = [&] { return eyes_.Button(WarningButton(answer)); };
    if (!hand_.WatchFor([&] { return button().has_value(); }, kWarningSeconds))
        return Fail("no warning opens, or its buttons do not take a tap");
    Picture(std::string(picture));
    hand_.Tap(*button());
    if (!hand_.WatchFor([&] { return !WarningButton(answer); }, kWarningSeconds))
        return Fail("the warning stays open after its answer");
    hand_.Rest();
    return true;
}

// Every guided level begins with the swab and then the narcotic: the syringe first leaves that order. The nurse's
// highlight of the swab may swallow the first tap on another cell.
bool Surgeon::LeaveAdvice() {
    for (int i = 0; i < 2 && !WarningButton(Answer::GoOn); i++) {
        if (!instruments_.Pick(ToolType::Syringe, why_)) return false;
        hand_.Watch(0.5f);
    }
    if (!WarningButton(Answer::GoOn)) return Fail("taking the narcotic before the swab opens no warning");
    if (!AnswerWarning(Answer::GoOn, "leave-warning.png")) return false;
    if (Screen() && Screen()->needAdvice) return Fail("going on from the warning leaves the advice on");
    return PutAway();
}

// The health and bleeding shown once the scalpel is in hand come back with the undo, and the stray cut goes.
bool Surgeon::UndoCut() {
    UIPlaying* screen = Screen();
    if (!screen) return Fail("the operation screen has gone");
    if (!Take(ToolType::Knife)) return false;
    float health = screen->CurHalth();
    int bleeding = screen->LoseHealthVal();
    size_t wounds = Wounds();
    if (!CutOffTheLine()) return false;
    if (!AnswerWarning(Answer::GoBack, "undo-warning.png")) return false;
    bool restored = std::abs(screen->CurHalth() - health) < 1 && screen->LoseHealthVal() == bleeding;
    std::string shown = fmt::format("health {:.0f} and bleeding {}", screen->CurHalth(), screen->LoseHealthVal());
    hand_.Watch(1);  // the health bar runs to its new value
    Picture("undo-result.png");
    if (Wounds() != wounds) return Fail("going back from the warning leaves the stray cut");
    if (!restored)
        return Fail(fmt::format("going back from the warning leaves {}, not {:.0f} and {}", shown, health, bleeding));
    if (instruments_.InHand()) return Fail("going back from the warning leaves the scalpel in hand");
    if (!screen->needAdvice) return Fail("going back from the warning leaves the advice off");
    return true;
}

}  // namespace playtest
