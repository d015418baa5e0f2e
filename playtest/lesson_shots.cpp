/*
 * Turns what the nurse's two overlays show into one line of text a frame, and takes pictures by
 * comparing those lines. Lesson and Advice each describe one overlay and name its picture.
 * AfterFrame joins both texts, waits until the result stops changing and then calls the callback
 * once. A visible change that these texts leave out triggers no picture.
 */
#include "playtest/lesson_shots.h"

#include <fmt/format.h>

#include "guidance/ui_sb_tutorial.h"
#include "guidance/ui_tutorial.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"

namespace playtest {
namespace {

std::string Place(const engine::Object* go) {
    if (!go || !go->activeInHierarchy()) return "-";
    engine::vec3 p = go->transform().localPosition();
    // Whole units hide tiny drifts: 12.4, -80.2 reads "12,-80". A tween that is still moving keeps
    // changing the text and so delays the picture.
    return fmt::format("{:.0f},{:.0f}", p.x, p.y);
}

bool Shows(const engine::Handle<engine::Object>& go) { return go && go->activeInHierarchy(); }

// What the nurse's overlay shows, and a name for its picture; empty without one.
std::string Lesson(std::string& name) {
    const UITutorial* nurse = UITutorial::Instance.ifAlive();
    if (!nurse) return {};
    name = fmt::format("step{}", nurse->curTutorialStep);
    std::string hints;
    for (auto* hint : {&nurse->clickGesture, &nurse->rightDragGesture, &nurse->leftDragGesture,
                       &nurse->rightAndLeftGesture, &nurse->movStraightGesture})
        hints += Shows(*hint) ? '1' : '0';
    // The circling finger shows through its parent.
    hints += nurse->movAroundGesture && nurse->movAroundGesture->activeInHierarchy() ? '1' : '0';
    const engine::Object* body = nurse->nurseTweenPos ? &nurse->nurseTweenPos->gameObject() : nullptr;
    const engine::Object* box = nurse->textBack ? &nurse->textBack->gameObject() : nullptr;
    return fmt::format("{}|{}|{}|{}|{}|{}|{}", nurse->curTutorialStep,
                       nurse->tutorialText ? nurse->tutorialText->text() : "", Place(body), Place(box), hints,
                       Shows(nurse->backBtn), nurse->displayBtnList.size());
}

std::string Advice(std::string& name) {
    const UISBTutorial* nurse = UISBTutorial::Instance.ifAlive();
    // Her tap hint on the wound stays while her text has gone, until the retractor starts to spread.
    bool tapHint = nurse && Shows(nurse->clickFinger);
    if (!nurse || (!nurse->IsShown() && !tapHint)) return {};
    // It counts on past the advice that it shows.
    name = nurse->IsShown() ? fmt::format("advice{}", nurse->CurIndex() - 1) : std::string("advice-tap");
    const engine::Object* box = nurse->labelTweenPos ? &nurse->labelTweenPos->gameObject() : nullptr;
    return fmt::format("{}|{}|{}|{}|{}", nurse->CurIndex(), nurse->label ? nurse->label->text() : "", Place(box),
                       Shows(nurse->finger) || Shows(nurse->oneFinger), Shows(nurse->clickFinger));
}

}  // namespace

void LessonShots::AfterFrame(const std::function<void(const std::filesystem::path&)>& shoot) {
    std::string lessonName, adviceName;
    std::string looks = Lesson(lessonName) + "#" + Advice(adviceName);
    std::string name = lessonName.empty() ? adviceName : lessonName;
    // A new look starts the count at zero, so the picture comes on the sixth further frame with
    // the same text.
    if (looks != pending_) {
        pending_ = looks;
        held_ = 0;
        return;
    }
    // The test is for equality, so a look that stays up is tried once. A look that returns after
    // an unpictured flicker equals shown_ and is skipped. With neither overlay up the name is
    // empty, and shown_ keeps the last pictured look.
    if (++held_ != HoldFrames || looks == shown_ || name.empty()) return;
    shown_ = looks;
    shoot(folder_ / fmt::format("{:02}-{}.png", ++count_, name));
}

}  // namespace playtest
