// The nurse's lessons of the aids, which may come at any moment of an operation when health or bleeding crosses a
// line: the surgeon taps on, takes the aid that she lifts, gives the defibrillator's shock when the charge stands on
// the box, and then goes back to the step it was at.
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/ui/sprite.h"
#include "playtest/surgeon/screen_parts.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

constexpr float kChargeSeconds = 6;  // a charge sweeps up and down in 4 s

UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }

engine::Object* Of(engine::Handle<engine::Sprite>& sprite) { return sprite ? &sprite->gameObject() : nullptr; }

// The charge's fill lies on the box, as the gauge shows it.
bool ChargeOnTheBox() {
    UIPlaying* screen = Screen();
    if (!screen || !screen->bedSpeedSlider || !screen->bedSpeedSprite || !screen->CTGameTarArea) return false;
    float width = float(screen->bedSpeedSprite->width());
    float box = screen->CTGameTarArea->transform().localPosition().x;
    float fill = screen->bedSpeedSlider->fillAmount() * width;
    return std::abs(fill - box - float(int(width) / 2)) < float(screen->CTGameTarAreaHeight) * 0.8f;
}

}  // namespace

bool Surgeon::TapLifted(engine::Object* button, const char* what) {
    auto at = eyes_.Button(button);
    if (!at) return Fail(fmt::format("the {} that the nurse lifts is not on screen", what));
    hand_.Tap(*at);
    return true;
}

// One move of an aid's lesson in its present step; false when the step is none of theirs.
std::optional<bool> Surgeon::FollowAidLesson(int step) {
    UIPlaying* screen = Screen();
    engine::vec2 middle = hand_.screen() * engine::vec2(0.5f, 0.6f);
    switch (step) {
        case UITutorial::SuperStypicStart:
        case UITutorial::ChuChanStart:
        case UITutorial::ChuChanRule:
        case UITutorial::ChuChanFail:
        case UITutorial::ChuChanFinish:
        case UITutorial::AdrenalineStart:
        case UITutorial::AdrenalineEnd:
        case UITutorial::AdrenalExise: {
            // Her text is read; with the rule told, the shock waits for the charge.
            bool shock = step == UITutorial::ChuChanRule && !UITutorial::Instance->ContinueButtonShown();
            if (!shock) {
                hand_.Tap(middle);
                return true;
            }
            if (!hand_.WatchFor(ChargeOnTheBox, kChargeSeconds)) return Fail("the charge never stands on the box");
            hand_.Tap(middle);
            return true;
        }
        case UITutorial::SelectChuChan: {
            if (!screen) return false;
            if (!TapLifted(parts::DrawerHandle(), "drawer's handle")) return false;
            hand_.Watch(0.5f);
            SelectTool* tools = SelectTool::Instance.ifAlive();
            size_t cell = tools ? size_t(tools->AEDIndex) : 0;
            if (cell >= screen->btnSpriteList.size()) return Fail("the drawer has no defibrillator");
            return TapLifted(Of(screen->btnSpriteList[cell]), "defibrillator's cell");
        }
        case UITutorial::SuperStypicSelect:
            return screen && TapLifted(Of(screen->superStypicBtnSprite), "super styptic's button");
        case UITutorial::SelectAdrenaline:
            // Once taken, the adrenaline injects by itself; the lesson goes on when it is done.
            if (screen && eyes_.Button(Of(screen->adrenalineBtnSprite)) && !instruments_.InHand())
                return TapLifted(Of(screen->adrenalineBtnSprite), "adrenaline's button");
            return true;
        case UITutorial::BloodBagStart: return screen && TapLifted(Of(screen->bloodBagBtnSprite), "blood bag's button");
        default: return std::nullopt;
    }
}

}  // namespace playtest
