// The training operations' nurse: the surgeon reads her text to its end, taps on when she waits for it, and does
// the small things she points at between the operation's steps (a pan, the drawer, putting the hammer back).
#include <fmt/format.h>

#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "platform/scene/object.h"
#include "playtest/surgeon/screen_parts.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

constexpr float kReadSeconds = 4;  // the text slides in, or the nurse holds the continue button back a while
constexpr int kMostRequests = 12;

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
            default: return true;
        }
        hand_.Watch(1);
    }
    return Fail(fmt::format("the nurse still asks for something in step {}", UITutorial::StepNow()));
}

}  // namespace playtest
