// The steps of a guided level's advice: the tool and the text of each step, read from the tables "TutorialStep"
// and "TutorialDescription" (line n for level n, numbers separated by commas), the window of steps that are done
// inside the patient, and which of the overlay's advices goes with a step when the drawer opens.
#pragma once

#include <optional>
#include <vector>

class AdviceSteps {
public:
    // Steps below `needIn` are done outside, from `needIn` up to `needOut` inside, from `needOut` on outside again.
    struct Window {
        int needIn = 0, needOut = 0;
    };
    struct Lists {
        std::vector<int> tools, descriptions;
    };
    // The overlay's advice for a step, or only a highlight of a tool slot.
    struct OverlayAdvice {
        int advice = -1;  // -1: no text
        int toolSlot = -1;
    };

    static constexpr const char* ToolTable = "TutorialStep";
    static constexpr const char* DescriptionTable = "TutorialDescription";

    static bool IsGuided(int level) { return level >= 0 && level <= 9 && level % 4 != 3; }
    static Window WindowOf(int level);
    static bool OutOfPlace(int index, Window window, bool cameraIn);
    // Both lines of a guided level, or nothing when either table lacks the line; a malformed line is a DataError.
    static std::optional<Lists> Read(int level);
    // The overlay's advice that the drawer's opening shows for a step on levels 0 and 1.
    static OverlayAdvice ForDrawer(int level, int step);
};
