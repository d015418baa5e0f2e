// The training operations' nurse: the surgeon reads her text to its end, taps on when she waits for it, and does
// the small things she points at between the operation's steps (a pan, the drawer, putting the hammer back).
#include <fmt/format.h>

#include "guidance/ui_tutorial.h"
#include "operation/expert_link.h"
#include "operation/select_tool.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween.h"
#include "playtest/surgeon/screen_parts.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

constexpr float kReadSeconds = 4;  // the text slides in, or the nurse holds the continue button back a while
constexpr int kMostRequests = 12;
constexpr float kGlanceSeconds = 1;  // a short text read without a tap
constexpr float kNurseAway = -240;   // her x while she waits off the screen's left edge

}  // namespace

bool Surgeon::NurseAwaitsTap(const UITutorial& nurse) {
    return !nurse.isLabelMoving && nurse.backBtnResponse && nurse.ContinueButtonShown();
}

// The broken ribs flicked off the middle of the view, one finger each, until the nurse has seen enough of them go.
bool Surgeon::FlickBones() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    engine::Object* container = tools ? tools->throwContainer.ifAlive() : nullptr;
    engine::vec2 screen = hand_.screen();
    for (engine::Object* bone : Eyes::ChildrenOf(container)) {
        if (!NurseWaitsIn(UITutorial::RemoveBone)) return true;
        if (bone->layer() != parts::LooseBoneLayer) continue;
        auto at = eyes_.Sees(Eyes::Middle(*bone));
        if (!at) continue;
        engine::vec2 away = *at + engine::vec2(at->x < screen.x / 2 ? -1 : 1, 0.3f) * screen.x * 0.45f;
        hand_.Stroke({*at, away});
        hand_.Watch(0.3f);
    }
    return true;
}

bool Surgeon::NurseWaitsIn(int step) { return UITutorial::StepNow() == step; }

// Level 4's lesson: the nurse introduces the expert and lifts its button, which lends a use for the first step.
bool Surgeon::MeetTheExpert() {
    engine::vec2 screen = hand_.screen();
    hand_.Tap({screen.x / 2, screen.y * 0.6f});
    hand_.Watch(1);
    auto button = eyes_.Button(parts::ExpertButton());
    if (!button) return Fail("the expert's button that the nurse lifts is not on screen");
    hand_.Tap(*button);
    auto working = [] { return ExpertLink::Current() && ExpertLink::Current()->IsWorking(); };
    if (!hand_.WatchFor([&] { return !UITutorial::Instance && !working(); }, 40))
        return Fail("the expert's lesson does not end with its step");
    hand_.Rest();
    return true;
}

// A text that needs no tap is read all the same before the hand moves on.
bool Surgeon::ReadTheNurse(const UITutorial& nurse) {
    bool shown =
        nurse.isLabelMoving || (nurse.nurseTweenPos && nurse.nurseTweenPos->transform().localPosition().x > kNurseAway);
    if (!shown) return true;
    hand_.WatchFor([&] { return !UITutorial::Instance || !nurse.isLabelMoving; }, kReadSeconds);
    hand_.Watch(kGlanceSeconds);
    return true;
}

bool Surgeon::FollowNurse() {
    for (int i = 0; i < kMostRequests; i++) {
        UITutorial* nurse = UITutorial::Instance.ifAlive();
        if (!nurse || Finished()) return true;
        hand_.WatchFor([&] { return !UITutorial::Instance || NurseAwaitsTap(*nurse); }, kReadSeconds);
        if (!UITutorial::Instance) return true;
        engine::vec2 screen = hand_.screen();
        switch (nurse->curTutorialStep) {
            case UITutorial::CutBegin:
            case UITutorial::GetInFinish:
            case UITutorial::OpenBoxHammer:
            case UITutorial::RemoveBoneLabel:
                if (!NurseAwaitsTap(*nurse)) return Fail("the nurse's continue button does not come");
                hand_.Tap({screen.x / 2, screen.y * 0.6f});
                break;
            case UITutorial::CameraMov:
                hand_.Stroke({{screen.x * 0.4f, screen.y * 0.5f}, {screen.x * 0.6f, screen.y * 0.6f}});
                break;
            case UITutorial::OpenBoxTweezers: {
                auto handle = eyes_.Button(parts::DrawerHandle());
                if (!handle) return Fail("the drawer's handle that the nurse points at is not on screen");
                hand_.Tap(*handle);
                break;
            }
            case UITutorial::RemoveHammer: {
                auto cancel = eyes_.Button(parts::CancelButton());
                if (!cancel) return Fail("the cancel button that the nurse points at is not on screen");
                hand_.Tap(*cancel);
                break;
            }
            case UITutorial::RemoveBone:
                if (!FlickBones()) return false;
                break;
            case UITutorial::ExpertStart: return MeetTheExpert();
            default: return ReadTheNurse(*nurse);  // the aids' lessons are FollowAidNurse's
        }
        hand_.Watch(1);
    }
    return Fail(fmt::format("the nurse still asks for something in step {}", UITutorial::StepNow()));
}

}  // namespace playtest
