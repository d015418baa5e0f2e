// Starting a run at a level, as a player who has played that far: the save has seen every one-time tutorial and
// holds the level unlocked, and the level is started the way a tap on its slot starts it. With a case, the patient
// is the one that the case table deals that case to.
//
// This is the set-up before a run; once it returns, the run has begun and nothing writes game state.
#pragma once

#include <optional>
#include <string>

#include "core/disease_mgr.h"

namespace playtest {

class Player;

struct LevelChoice {
    int level = 0;
    std::optional<DiseaseMgr::DiseaseType> disease;
    bool expert = false;   // the save holds the expert assistant's stock
    bool aids = false;     // and a few blood bags, adrenaline pens and super styptics
    bool lessons = false;  // the nurse's lessons of the aids, the expert and the adrenal drag are still to come
    // The script line that repeats this start: "level N [CASE] [expert] [aids] [lessons]".
    std::string Line() const;
};

// Writes the save, starts the game, waits for the main table, starts the level and waits for its scene; false,
// with a logged error, when the game does not get there.
bool StartAtLevel(Player& player, const LevelChoice& choice);
// The two halves of that: to the main table, and from it into the level.
bool ReachTheTable(Player& player, const LevelChoice& choice);
bool StartFromTheTable(Player& player, const LevelChoice& choice);
// Why a level or case cannot be chosen, or empty.
std::string CheckChoice(const LevelChoice& choice);

}  // namespace playtest
