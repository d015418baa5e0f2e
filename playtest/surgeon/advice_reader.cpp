#include "playtest/surgeon/advice_reader.h"

#include "core/ui_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/widget_collider.h"
#include "playtest/surgeon/eyes.h"
#include "playtest/surgeon/hand.h"
#include "playtest/surgeon/screen_parts.h"

namespace playtest {
namespace {

constexpr int MostTexts = 30;  // a level's chain of texts is shorter than this
constexpr float AnswerSeconds = 1, ReadSeconds = 0.4f;

bool Showing(const engine::Handle<engine::Object>& object) { return object && object->activeInHierarchy(); }

// The copy of a screen button that the advice points at: the camera, the case, the tool cancel or the sheet's
// close button, lying over the screen's own.
engine::Object* PointedButton(const UISBTutorial& nurse) {
    for (auto* collider :
         {&nurse.camBoxCollider, &nurse.caseBoxCollider, &nurse.cancelBoxCollider, &nurse.profileBoxClollider}) {
        if (*collider && (*collider)->enabled() && (*collider)->gameObject().activeInHierarchy())
            return &(*collider)->gameObject();
    }
    return nullptr;
}

}  // namespace

engine::Object* WarningButton(Answer answer) {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui) return nullptr;
    for (auto& panel : ui->panelList) {
        if (panel && panel->curPanelType == UIPanelType::SBConfirm)
            return panel->transform().Find(answer == Answer::GoOn ? "Fit/Frame/YesBtn" : "Fit/Frame/NoBtn").ifAlive();
    }
    return nullptr;
}

void ReadAdvice(Eyes& eyes, Hand& hand) {
    // A surgeon who works in an order of his own goes on without the advice.
    if (engine::Object* goOn = WarningButton(Answer::GoOn)) {
        hand.WatchFor([&] { return eyes.Button(goOn).has_value(); }, AnswerSeconds);
        if (auto at = eyes.Button(goOn)) hand.Tap(*at);
        hand.Watch(ReadSeconds);
    }
    for (int i = 0; i < MostTexts; i++) {
        const UISBTutorial* nurse = UISBTutorial::Instance.ifAlive();
        if (!nurse || !nurse->IsShown()) return;
        if (engine::Object* button = PointedButton(*nurse)) {
            // Done as it says: the copy does what the screen's button does.
            hand.WatchFor([&] { return nurse->BtnActive(); }, AnswerSeconds);
            bool caseSheet = button == &nurse->caseBoxCollider->gameObject();
            if (auto at = eyes.Button(button)) hand.Tap(*at);
            hand.Watch(ReadSeconds);
            // The case sheet that it opened is read and closed again.
            if (auto close = caseSheet ? eyes.Button(parts::SheetClose()) : std::nullopt) hand.Tap(*close);
            continue;
        }
        bool gesture = Showing(nurse->finger) || Showing(nurse->oneFinger);
        if (!Showing(nurse->backBtn) && !gesture) return;
        hand.WatchFor([&] { return nurse->BtnActive() || !nurse->IsShown(); }, AnswerSeconds);
        hand.Tap(eyes.screen() * 0.5f);
        hand.Watch(ReadSeconds);
    }
}

}  // namespace playtest
