// What the surgeon does for each kind of case: a short list of steps, each a gesture that a player makes with one
// instrument (or a button). The steps are written once; the table below says which a case kind takes, in order.
#pragma once

#include <string_view>
#include <vector>

#include "core/disease_mgr.h"

namespace playtest {

enum class Act {
    Swab,          // paint the target strip with the swab forceps
    Inject,        // narcotic into the skin where the cut will go
    Cut,           // the scalpel along the target line
    Spread,        // the retractor on the wound, two fingers apart until it is open
    Dive,          // the camera button: into the opened patient
    Hammer,        // the ribs over the organ, piece by piece
    Burn,          // the laser on the organ's cut points until it comes off
    CutInside,     // the scalpel along the marked place inside
    Pluck,         // the forceps: each foreign body out of the wound and onto the tray
    StitchInside,  // the needle across the inner wound
    DragOut,       // a finger flicks the loose organ out of the body
    Drop,          // the replacement organ let fall into its place
    Surface,       // the camera button: back out of the patient
    Saw,           // the hand saw on the limb until it comes off
    Staunch,       // the styptic spray on what bleeds
    Stitch,        // the needle across the wound, lip to lip, along its length
    Dress,         // the gauze along the healed wound
    Sign,          // the case sheet opened, signed and closed
};

std::string_view ActName(Act act);

struct CaseKind {
    std::string_view name;
    std::vector<DiseaseMgr::DiseaseType> cases;
    std::vector<Act> steps;
};

// Every case kind; each case is in exactly one.
const std::vector<CaseKind>& CaseKinds();
// The steps of a training operation, or null for any other level.
const std::vector<Act>* TrainingPlan(int level);
const CaseKind& KindOf(DiseaseMgr::DiseaseType type);

}  // namespace playtest
