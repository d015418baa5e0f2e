// What befalls a surgeon at work, at random moments drawn from a seed of its own: the pause dialog opened and
// resumed, the back key, the shop opened and closed, the instrument put away, a wrong instrument taken, an aid
// used, a second finger resting on the screen, the game losing focus and getting it back. Each happens between two
// frames of the surgeon's play, by touch as a player would make it, and leaves no dialog open behind it (one that
// the surgeon's own touch opened is closed too, after a moment); what it
// changed (the instrument in hand, the aid's effect, a step the expert did) the surgeon must cope with. Nothing
// happens once the case is signed or the result screen is up.
#pragma once

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "playtest/surgeon/eyes.h"
#include "playtest/surgeon/hand.h"
#include "playtest/surgeon/instruments.h"

namespace playtest {

class Player;

class Interruptions {
public:
    enum class Kind { Pause, Back, Shop, Cancel, WrongInstrument, Aid, SecondFinger, Focus, Count };
    static constexpr float FewestSeconds = 1.5f, MostSeconds = 6;  // between two interruptions

    Interruptions(Player& player, uint64_t seed);
    // Makes them happen from now on, before the player's frames.
    void Begin();
    // How many of each kind happened, as "pause 3, back 1, ...".
    std::string Tally() const;
    int total() const;

private:
    void BeforeFrame();
    void Happen(Kind kind);
    bool Pause();
    bool Back();
    bool Shop();
    bool Cancel();
    bool WrongInstrument();
    bool Aid();
    bool SecondFinger();
    bool Focus();
    // Closes what the interruption left open over the operation by the back key, as a player would.
    void CloseDialogs();
    bool TapIfShowing(engine::Object* button);
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(chance_); }
    int FramesOf(float seconds) const;

    Player& player_;
    Eyes eyes_;
    Hand hand_;
    Instruments instruments_;
    std::mt19937_64 chance_;
    int64_t next_ = 0;
    int64_t liftAt_ = -1;  // when the resting second finger comes up; -1 while none rests
    engine::vec2 restingAt_{0};
    int strayFrames_ = 0;  // how long a dialog that no interruption opened has been up
    std::array<int, size_t(Kind::Count)> tally_{};
};

std::string_view KindName(Interruptions::Kind kind);

}  // namespace playtest
