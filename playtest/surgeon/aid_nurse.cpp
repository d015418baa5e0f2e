// The nurse's lessons on the aids, which come the first time a regular operation crosses their thresholds (health
// below 3000 for the defibrillator, 2000 for the blood bag, 1000 for the adrenaline; a bleeding above 30 for the
// super styptic): the surgeon taps on through her texts, takes the aid she points at, shocks when the charge is in
// the box, and goes back to his step when she is done.
#include <fmt/format.h>

#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/gauge.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"
#include "playtest/surgeon/screen_parts.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

constexpr float kReadSeconds = 4;
constexpr float kInjectSeconds = 5;   // the adrenaline injects itself in three
constexpr float kChargeSeconds = 10;  // the charge sweeps the bar every four
constexpr int kMostRequests = 16;

bool Settled(const UITutorial& nurse) {
    return !nurse.isLabelMoving && nurse.backBtnResponse && nurse.ContinueButtonShown();
}

// The charge's end lies well inside the box, as the eye sees it on the gauge.
bool ChargeInTheBox() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen || !screen->b_StartChuChanGame || !screen->CTGameTarArea) return false;
    float boxX = screen->CTGameTarArea->transform().localPosition().x;
    float at = gauge::ZoneCoefficient(screen->GaugeFill(), boxX, screen->CTGameTarAreaHeight);
    return at > -0.5f && at < 0.3f;  // the charge rushes upward: early rather than late
}

}  // namespace

bool Surgeon::FollowAidNurse() {
    using T = UITutorial;
    for (int i = 0; i < kMostRequests; i++) {
        UITutorial* nurse = UITutorial::Instance.ifAlive();
        if (!nurse || Finished()) return true;
        int step = nurse->curTutorialStep;
        bool talking = step == T::ChuChanStart || step == T::ChuChanFinish || step == T::ChuChanFail ||
                       step == T::AdrenalineStart || step == T::AdrenalineEnd || step == T::SuperStypicStart ||
                       step == T::AdrenalExise || (step == T::ChuChanRule && nurse->ContinueButtonShown());
        if (talking) {
            hand_.WatchFor([&] { return !UITutorial::Instance || Settled(*nurse); }, kReadSeconds);
            if (!UITutorial::Instance) return true;
            if (!Settled(*nurse)) return Fail("the nurse's continue button does not come");
            hand_.Tap({hand_.screen().x / 2, hand_.screen().y * 0.6f});
        } else if (step == T::SelectChuChan) {
            if (!Take(ToolType::ChuChan)) return false;
        } else if (step == T::ChuChanRule) {
            if (!hand_.WatchFor(ChargeInTheBox, kChargeSeconds)) return Fail("the defibrillator's charge never fills");
            auto area = eyes_.Button(parts::OperatingArea());
            if (!area) return Fail("the operating area is covered while the defibrillator charges");
            hand_.Tap(*area);
        } else if (step == T::SelectAdrenaline || step == T::BloodBagStart || step == T::SuperStypicSelect) {
            UIPlaying* screen = UIPlaying::Instance.ifAlive();
            auto& sprite = step == T::SelectAdrenaline ? screen->adrenalineBtnSprite
                           : step == T::BloodBagStart  ? screen->bloodBagBtnSprite
                                                       : screen->superStypicBtnSprite;
            auto at = sprite ? eyes_.Button(&sprite->gameObject()) : std::nullopt;
            if (!at) return Fail(fmt::format("the aid that the nurse points at in step {} is not on screen", step));
            hand_.Tap(*at);
            if (step == T::SelectAdrenaline) {
                hand_.WatchFor([] { return UITutorial::StepNow() != T::SelectAdrenaline; }, kInjectSeconds);
            }
        } else {
            return true;
        }
        hand_.Watch(0.5f);
    }
    return Fail(fmt::format("the nurse's lesson on an aid does not end: step {}", UITutorial::StepNow()));
}

}  // namespace playtest
