// The surgeon: plays an operation to its result screen as a practised person with the basic instruments would, by
// touches alone. It follows its case kind's steps (plan.h); each step is a gesture or two with one instrument,
// aimed at what the eyes see, and counts as done only when the eyes see its effect. A step that cannot be done is
// tried again a few times and then stops the operation, saying what in the game stopped it. It never calls the
// game's handlers and never writes game state.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "playtest/surgeon/advice_reader.h"
#include "playtest/surgeon/eyes.h"
#include "playtest/surgeon/hand.h"
#include "playtest/surgeon/instruments.h"
#include "playtest/surgeon/plan.h"

class UITutorial;

namespace playtest {

class Player;

// A way of leaving the advised order on purpose, once, on a guided level, to answer the warning that follows.
enum class Detour {
    None,
    LeaveAdvice,  // the narcotic taken before the swab, and on without the advice
    Undo,         // a cut off the line, which the warning's "Go back" takes back; the advice is followed after it
};

struct Verdict {
    bool won = false;
    bool ended = false;  // a result screen opened
    std::string stop;    // what stopped the surgeon, or empty
};

class Surgeon {
public:
    static constexpr int Tries = 3;

    Surgeon(Player& player, uint64_t seed, bool expert);

    // From the operation's first frames to its result screen; with `last`, only until that step is done, which
    // leaves the verdict unwon with nothing that stopped it.
    Verdict Operate(std::optional<Act> last = std::nullopt);
    void Stray(Detour detour) { detour_ = detour; }
    // Something else that acts on the game while the surgeon plays (interruptions.h) tells how often it has so far;
    // a try that it cut into does not count against the step, up to MostSpoiled of them.
    static constexpr int MostSpoiled = 40;
    void CountInterruptions(std::function<int()> count) { interruptions_ = std::move(count); }

private:
    bool WaitForTheTable();
    bool Perform(Act step);
    bool Attempt(Act step);
    bool ByTheExpert(Act step);
    bool Finished() const;
    bool Fail(std::string why);
    // With a folder for pictures, one of the screen as it is now.
    void Picture(const std::string& name);
    // nurse.cpp: what the training operations' nurse asks between the steps.
    bool MeetTheExpert();
    bool ReadTheNurse(const UITutorial& nurse);
    bool FollowNurse();
    // aid_nurse.cpp: her lessons on the aids in the regular operations.
    bool FollowAidNurse();
    // The training's nurse is still waiting for what ends that step.
    static bool NurseWaitsIn(int step);
    // Her text has slid in and her continue button answers a tap.
    static bool NurseAwaitsTap(const UITutorial& nurse);
    // ct_room.cpp: the CT training's bed game, to the nurse's hand-over to the first operation.
    bool ScanInTheCTRoom();
    bool PushTheBed();
    bool FlickBones();
    // Closes the banner that offers an aid when it has slid in, since it covers the lower part of the patient.
    void DismissBanner();
    void WaitForRestingFinger();
    void CloseStrayDialog();
    void CloseCaseSheet(Act step);
    // detours.cpp: the detour, when it comes before this step.
    bool TakeDetour(Act step);
    bool LeaveAdvice();
    bool UndoCut();
    // Waits for the warning, leaves a picture of it and taps that answer; true once the warning has gone.
    bool AnswerWarning(Answer answer, std::string_view picture);

    // steps_open.cpp
    bool IntoTheOpen(std::string_view strip, ToolType inHand);
    bool Swab();
    bool Inject();
    bool Cut();
    bool Spread();
    bool CutOffTheLine();
    bool Camera(bool in);
    // steps_inside.cpp
    bool Hammer();
    bool Burn();
    bool DragOut();
    bool Drop();
    bool CutInside();
    bool Pluck();
    std::vector<engine::Object*> LodgedRings() const;
    // steps_close.cpp
    bool Stitch(bool inside);
    bool Dress();
    bool Saw();
    bool Staunch();
    bool Sign();

    // Shared by the steps.
    bool Take(ToolType kind);
    bool PutAway();
    // Where the instrument in hand shows its working point, as the instrument camera draws it; each sighting while
    // the finger is down is remembered.
    std::optional<engine::vec2> TipSeen();
    // Where to put the finger so that the working point lands on `target`, from how far above the finger the tip
    // was seen before at about that height; the target itself before any sighting.
    engine::vec2 FingerFor(engine::vec2 target) const;
    // The instrument's working point led along screen points, steered by eye onto each; `hold` seconds at the
    // last; `done`, when given, ends the way early once it holds. False when the tip is never seen.
    bool GuideAlong(const std::vector<engine::vec2>& points, float hold, const std::function<bool()>& done = {});
    engine::Object* LastWound() const;
    // Pans the camera with one finger, the hand empty, until the point shows near the screen's middle.
    bool BringIntoView(engine::vec3 world);
    // Whether every point shows; when one does not (the view was moved under the surgeon), pans to their middle.
    bool InView(const std::vector<engine::vec3>& points);

    Player& player_;
    Eyes eyes_;
    Hand hand_;
    Instruments instruments_;
    bool expert_;
    Detour detour_ = Detour::None;
    std::string why_;
    std::function<int()> interruptions_ = [] { return 0; };
    // Finger and tip as seen, for each kind of instrument: each rides at its own height above the finger.
    std::map<ToolType, std::vector<std::pair<engine::vec2, engine::vec2>>> sightings_;
    ToolType taken_ = ToolType::Knife;         // the kind last taken up
    std::optional<engine::vec3> swabbed_;      // the middle of the swabbed strip, where the narcotic goes
    engine::Handle<engine::Object> innerCut_;  // the cut made inside the patient, to be stitched there
    float bedRate_ = 0;                        // how far along the CT gauge a second of pushing takes the bar, seen
};

}  // namespace playtest
