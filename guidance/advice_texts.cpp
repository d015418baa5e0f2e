// What the nurse says on each level that has advice, and which tools her highlights enable.
#include "guidance/ui_sb_tutorial.h"

namespace {

// Adjacent string literals without a comma between them join into one entry, so the second and
// third sentences each span two lines here. The list holds 19 entries, at positions 0 to 18; a
// stray comma inside a joined pair would add an entry and shift all that follow.
const std::vector<std::string> kLevel0{
    "As a doctor, you must learn to read patient profile.",
    "The red part in the CT image shows the problematic organ of the patient.You can see this patient has a heart "
    "problem.",
    "The pathologist also gives a treatment advice listed here.It can help you confirm what kind of surgery you need "
    "to opearate.",
    "Now let's begin.",
    "As the patient has a heart problem, you had better enlarge the chest place for easily control.",
    "Never forget the first step, select the forceps to do disinfection.",
    "Select narcotic to make the patient narcosis to avoid painful.",
    "Important step is coming, pick up your scalpel.",
    "Open cut now, be quick!",
    "Tap thoracoscope to get into the patient's body.",
    "Good, you can see the problematic heart now. Pick up a hammar to break his ribs.",
    "The most important step, user laser to cut the heart down.",
    "Put down the laser machine and move the pieces left in the chest away.",
    "The vessels are bleeding terribly! Use styptic to stop bleeding.",
    "Choose a new heart and put it into the patient's chest.",
    "Good! You can get out of the patient's chest now.",
    "It's time to suture the wound and stop bleeding.",
    "Fine, the last step, dress the wound.",
    "If you think you have done all right, you can sign your signature to claim accomplishment.",
};

// Sentences shared with the level 0 list are separate copies at other positions: the disinfection
// line is entry 5 there and entry 2 here. A change of wording has to be made in both lists.
const std::vector<std::string> kLevel1{
    "A good doctor need to work in any possible places to help patients.",
    "Do not forget read the patient profile first and check what happened.",
    "Never forget the first step, select the forceps to do disinfection.",
    "Select narcotic to make the patient narcosis to avoid painful.",
    "Important step is coming, pick up your scalpel.",
    "Open cut now, be quick!",
    "Tap thoracoscope to get into the patient's body.",
    "Pick up your scalpel.",
    "Use forceps with plate to remove the foreign bodies.",
    "Suture the wound now.",
    "Use styptic to stop bleeding.",
    "Good! You can get out of the patient's chest now.",
    "It's time to suture the wound and stop bleeding.",
    "Fine, the last step, dress the wound.",
    "If you think you have done all right, you can sign your signature to claim accomplishment.",
};

const std::vector<std::string> kLevel2{
    "I hope you can do it well without too many advices.",
    "If you think you have done all right, you can sign your signature to claim accomplishment.",
};

const std::vector<std::string> kLevel3{
    "In the emergency mode, you have limited time to finish the surgery. Please be hurry!",
};

const std::vector<std::string> kLevel4{
    "If you don't know what to do next, just call the expert doctor to help you.",
};

// Holds each number from 0 to 9 exactly once, in an order of its own, so a number's position can't
// be told from its value.
const std::vector<int> kToolSteps0{1, 2, 3, 4, 9, 8, 7, 0, 5, 6};
// Here 2 and 4 each occur twice, so an entry is identified by its position. A search by value
// would stop at the first 2, at position 2, and never reach the one at position 4.
const std::vector<int> kToolSteps1{0, 1, 2, 3, 2, 9, 4, 6, 4, 5};

}  // namespace

// Returns a reference to a list that lives as long as the program, so nothing is copied. A level
// outside 0 to 4, negative ones included, gets the shared empty list, so check the size before
// indexing.
const std::vector<std::string>& UISBTutorial::TextsOf(int level) {
    static const std::vector<std::string> none;
    switch (level) {
        case 0: return kLevel0;
        case 1: return kLevel1;
        case 2: return kLevel2;
        case 3: return kLevel3;
        case 4: return kLevel4;
        default: return none;
    }
}

// Only levels 0 and 1 have tool steps. Levels 2 to 4 have texts but get the empty list here, so
// the two results can't be assumed to go together.
const std::vector<int>& UISBTutorial::ToolStepsOf(int level) {
    static const std::vector<int> none;
    if (level == 0) return kToolSteps0;
    if (level == 1) return kToolSteps1;
    return none;
}
