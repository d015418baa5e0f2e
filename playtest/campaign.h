// The campaign: one player, one save, from the game's first start to every level won. It goes through the menus as
// a player does, by touch on the widgets that the screen shows: the nurse's welcome, the patient files on the main
// table, the level select turned page by page to the level's slot, and the surgeon (surgeon/surgeon.h) at the
// operating table; from the result screen back to the main table. Dialogs that open by themselves are dealt with as
// a player deals with them (the daily bonus claimed, the offer and the rating prompt declined), a slot that the stars
// have not opened is bought with the game's cash, and when energy runs out it waits on the clock for the points to
// come back. Nothing is bought with real money, and no game state is written.
//
// Each level prints a line as it ends (its result, stars, time and bleeding against the level's limits), so a run
// that stops says where. A level that is not won is played once more; after that it is given up and the campaign
// goes on, buying the next slot when it stays locked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/surgeon/eyes.h"
#include "playtest/surgeon/hand.h"

class UIFinish;

namespace playtest {

class Player;

// How one level went, as its result screen showed it.
struct LevelResult {
    int level = 0;
    bool played = true;  // false: its slot stayed locked
    std::string stop;    // what stopped the surgeon, or kept the level from being played
    std::string disease;
    bool won = false;
    int stars = 0;
    int seconds = 0, secondsAllowed = 0;
    int bleeding = 0, bleedingAllowed = 0;
    float healthPercent = 0;
    int tries = 1;
    double wallSeconds = 0;
};

class Campaign {
public:
    static constexpr int Tries = 2;  // a lost level is played once more

    Campaign(Player& player, uint64_t seed);

    // Plays from the first start to the last level; whether every level was won. A level that is not won is passed
    // (its result says why); the menus going wrong stops the campaign (`stop()` says where).
    bool Play();
    int levelsWon() const { return levelsWon_; }
    const std::vector<LevelResult>& results() const { return results_; }
    const std::string& stop() const { return stop_; }
    double secondsWaited() const { return waited_; }

    // Every level in the order of play: the two training operations, then the slots.
    static std::vector<int> Levels();

private:
    bool Fail(std::string why);
    // The result screen, also under the prompts that open over it; null while none is open.
    static const UIFinish* ResultOnScreen();
    // One level from the main table (or from the result screen that started it) to its result.
    std::optional<LevelResult> PlayLevel(int level, int attempt);
    void Print(const LevelResult& result) const;

    // campaign_menus.cpp: the menus by touch.
    bool ReachTheTable();
    bool ClearTheTable();
    bool DealWith(const std::string& screen);
    void ClaimBonus();
    bool WaitForEnergy();
    bool FollowWelcome();
    bool OpenFiles();
    bool TurnTo(int page);
    bool TapSlot(int level);
    bool BuyTheSlot(int level);
    bool IntoTheOperation(int level);
    // From the operation's end, or from an operation that the surgeon could not finish, to the next level's start.
    bool LeaveTheLevel(int nextLevel);
    bool GiveUp();
    std::optional<engine::vec2> Reach(engine::Object* button) const;
    bool TapIfThere(engine::Object* button);
    std::string TopScreen() const;
    // With a folder for pictures, one of the screen as it is: each level's slot and its result.
    void Picture(const std::string& name);

    Player& player_;
    Eyes eyes_;
    Hand hand_;
    uint64_t seed_;
    int levelsWon_ = 0;
    double waited_ = 0;
    std::vector<LevelResult> results_;
    std::string locked_;  // why the slot tapped last cannot be bought
    std::string stop_;
};

}  // namespace playtest
