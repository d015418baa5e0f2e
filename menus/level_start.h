// Starting a level, written once for the slot tap, the result screen's Next and Try again, and the used-up tools
// warning; and the unlock rules.
//
// A regular start checks energy (none opens the energy dialog) and then the stock of the equipped tools (a used-up
// one opens the warning, which can go on without it); a start that passes counts the operation, takes one energy,
// sends the level-start event and loads the level's scene. Training operations cost nothing and skip the checks.
#pragma once

#include <string>

class UIManager;

class LevelStart {
public:
    // Which column of the scene table: a slot tap asks for the operating room as "OperationScence", the result
    // screen and the warning as "CTRoom" (the same scene).
    enum class Column { SlotTap, Replay };
    static constexpr int FirstSlot = 0, LastSlot = 63;
    static constexpr int CTTraining = -2;  // no slot leads to it; it plays in the CT room

    // What a start loads and reports once its checks have passed.
    struct Request {
        int level = 0;
        std::string scene;           // empty when the level's type names no scene
        bool firstPlayEvent = true;  // also sends the first-play event once per level
        bool resetCTGame = false;    // a replay plays its CT game again
    };

    // The scene of a level; empty for a level type other than 1 to 3. The CT training has the CT room.
    static std::string SceneOf(int level, Column column);
    static Request RequestFor(int level, Column column);

    // The state of one operation on `level`: clock, CT game, foreign bodies.
    static void ResetOperation(int level);
    // The checks of a regular start, after the case is dealt: energy, then the patient texts when `makeTexts`,
    // then the tools. True when they pass; otherwise the energy dialog or the warning (holding `request`) is open.
    static bool Check(const Request& request, bool makeTexts);
    // Counts the operation, takes one energy, reports and loads; a request without a scene does nothing.
    static void Commit(const Request& request);
    // The level-start event, and the first-play event the first time a level starts.
    static void SetFlurryInfo(int level);

    // The slot a slot's unlock waits for: the one before it, skipping a rescue; -2 for slot 0, which holds no stars.
    static int Predecessor(int slot);
    // Opens every slot whose stars are reached and whose predecessor holds a star (rescues need stars only).
    static void UnlockSweep();
};
