// The surgeon reads the nurse's advice away as a player does: a text with its continue button is tapped once the
// button answers, and a finger hint is followed by a tap. An advice that points at a button or leaves only the
// advised tool usable is left to the step that taps it. When the surgeon leaves the advised order, he goes on
// without the advice.
#pragma once

namespace engine {
class Object;
}

namespace playtest {

class Eyes;
class Hand;

void ReadAdvice(Eyes& eyes, Hand& hand);

// The two answers to the warning that the advised order was left: on without the advice, or back to it.
enum class Answer { GoOn, GoBack };
// That answer's button while the warning is open, or null.
engine::Object* WarningButton(Answer answer);

}  // namespace playtest
