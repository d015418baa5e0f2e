// The display's wishes that a game may have: a phone's "screen always on".
//
// The program that shows the game provides one as a service and honours it while the game's window is shown;
// without one (a test, the windowless player) the wish changes nothing.
#pragma once

namespace engine {

class Display {
public:
    void SetNeverSleeps(bool on) { neverSleeps_ = on; }
    bool neverSleeps() const { return neverSleeps_; }

private:
    bool neverSleeps_ = false;
};

}  // namespace engine
