// The surgeon: plays an operation to its result screen as a practised person with the basic instruments would, by
// touches alone. It follows its case kind's steps (plan.h); each step is a gesture or two with one instrument,
// aimed at what the eyes see, and counts as done only when the eyes see its effect. A step that cannot be done is
// tried again a few times and then stops the operation, saying what in the game stopped it. It never calls the
// game's handlers and never writes game state.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/surgeon/eyes.h"
#include "playtest/surgeon/hand.h"
#include "playtest/surgeon/instruments.h"
#include "playtest/surgeon/plan.h"

namespace playtest {

class Player;

struct Verdict {
    bool won = false;
    std::string stop;  // what stopped the surgeon, or empty
};

class Surgeon {
public:
    static constexpr int Tries = 3;

    Surgeon(Player& player, uint64_t seed, bool expert);

    // From the operation's first frames to its result screen.
    Verdict Operate();
    // Something else that acts on the game while the surgeon plays (interruptions.h) tells how often it has so far;
    // a try that it cut into does not count against the step, up to MostSpoiled of them.
    static constexpr int MostSpoiled = 12;
    void CountInterruptions(std::function<int()> count) { interruptions_ = std::move(count); }

private:
    bool WaitForTheTable();
    bool Perform(Act step);
    bool Attempt(Act step);
    bool ByTheExpert(Act step);
    bool Finished() const;
    bool Fail(std::string why);
    // nurse.cpp: what the training operations' nurse asks between the steps.
    bool FollowNurse();
    // The training's nurse is still waiting for what ends that step.
    static bool NurseWaitsIn(int step);
    bool FlickBones();
    // Closes the banner that offers an aid when it has slid in, since it covers the lower part of the patient.
    void DismissBanner();
    void CloseStrayDialog();

    // steps_open.cpp
    bool Swab();
    bool Inject();
    bool Cut();
    bool Spread();
    bool Camera(bool in);
    // steps_inside.cpp
    bool Hammer();
    bool Burn();
    bool DragOut();
    bool Drop();
    bool CutInside();
    bool Pluck();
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
    // last. False when the tip is never seen.
    bool GuideAlong(const std::vector<engine::vec2>& points, float hold);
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
    std::string why_;
    std::function<int()> interruptions_ = [] { return 0; };
    // Finger and tip as seen, for each kind of instrument: each rides at its own height above the finger.
    std::map<ToolType, std::vector<std::pair<engine::vec2, engine::vec2>>> sightings_;
    ToolType taken_ = ToolType::Knife;     // the kind last taken up
    std::optional<engine::vec3> swabbed_;  // the middle of the swabbed strip, where the narcotic goes
};

}  // namespace playtest
