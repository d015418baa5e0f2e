#include "playtest/surgeon/advice_reader.h"

#include "guidance/ui_sb_tutorial.h"
#include "platform/scene/object.h"
#include "platform/ui/widget_collider.h"
#include "playtest/surgeon/eyes.h"
#include "playtest/surgeon/hand.h"

namespace playtest {
namespace {

constexpr int MostTexts = 30;  // a level's chain of texts is shorter than this
constexpr float AnswerSeconds = 1, ReadSeconds = 0.4f;

bool Showing(const engine::Handle<engine::Object>& object) { return object && object->activeInHierarchy(); }

bool PointsAtAButton(const UISBTutorial& nurse) {
    for (auto* collider :
         {&nurse.camBoxCollider, &nurse.caseBoxCollider, &nurse.cancelBoxCollider, &nurse.profileBoxClollider}) {
        if (*collider && (*collider)->enabled() && (*collider)->gameObject().activeInHierarchy()) return true;
    }
    return false;
}

}  // namespace

void ReadAdvice(Eyes& eyes, Hand& hand) {
    for (int i = 0; i < MostTexts; i++) {
        const UISBTutorial* nurse = UISBTutorial::Instance.ifAlive();
        if (!nurse || !nurse->IsShown() || PointsAtAButton(*nurse)) return;
        bool gesture = Showing(nurse->finger) || Showing(nurse->oneFinger);
        if (!Showing(nurse->backBtn) && !gesture) return;
        hand.WatchFor([&] { return nurse->BtnActive() || !nurse->IsShown(); }, AnswerSeconds);
        hand.Tap(eyes.screen() * 0.5f);
        hand.Watch(ReadSeconds);
    }
}

}  // namespace playtest
