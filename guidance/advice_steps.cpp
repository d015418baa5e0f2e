/*
 * Works out which advice belongs to a level and step, and whether the camera is where that step
 * needs it. Nothing is kept between calls: the tool and description lists are read from text
 * tables on request, while the camera windows and overlay entries are fixed in code.
 */
#include "guidance/advice_steps.h"

#include <string>

#include "core/text_table.h"
#include "platform/scene/resources.h"

namespace {

// Level 0's fifth step is taken from the drawer without a word: only its tool lights up.
constexpr int SilentStepOfLevel0 = 4, SilentSlotOfLevel0 = 4;

std::optional<std::vector<int>> LineOf(const char* table, int level) {
    // A missing table or a level without a row gives no value, which stays distinct from a row
    // that was read.
    if (engine::Resources::Find(TextTable::FileOf(table)).empty()) return std::nullopt;
    auto lines = TextTable::Lines(table);
    if (level < 0 || size_t(level) >= lines.size()) return std::nullopt;
    std::vector<int> numbers;
    for (auto& piece : TextTable::Split(lines[size_t(level)], ','))
        numbers.push_back(TextTable::ParseInt(piece, table, level + 1));
    return numbers;
}

}  // namespace

AdviceSteps::Window AdviceSteps::WindowOf(int level) {
    switch (level) {
        case 0:
        case 1:
        case 6: return {4, 8};
        case 2:
        case 8: return {4, 6};
        case 4:
        case 9: return {4, 7};
        case 5: return {4, 5};
        default: return {0, 0};
    }
}

bool AdviceSteps::OutOfPlace(int index, Window window, bool cameraIn) {
    // The window is half-open. With {4, 6}, steps 4 and 5 need the camera in and steps from 6 on
    // need it out; before 4 either position passes.
    bool inside = index >= window.needIn && index < window.needOut;
    return (inside && !cameraIn) || (index >= window.needOut && cameraIn);
}

std::optional<AdviceSteps::Lists> AdviceSteps::Read(int level) {
    if (!IsGuided(level)) return std::nullopt;
    auto tools = LineOf(ToolTable, level);
    auto descriptions = LineOf(DescriptionTable, level);
    // Both rows are needed; one alone gives no advice.
    if (!tools || !descriptions) return std::nullopt;
    return Lists{std::move(*tools), std::move(*descriptions)};
}

AdviceSteps::OverlayAdvice AdviceSteps::ForDrawer(int level, int step) {
    if (step < 0) return {};
    if (level == 0) {
        // Steps 0 to 3 give 5 to 8, step 5 gives 11, steps 6 and 7 share 13, and step 8 gives 16.
        if (step <= 3) return {step + 5};
        if (step == SilentStepOfLevel0) return {-1, SilentSlotOfLevel0};
        if (step == 5) return {11};
        if (step <= 7) return {13};
        return {step + 8};
    }
    if (level == 1) {
        // Steps 0 to 3 give 2 to 5, steps 4 to 7 give 7 to 10, and step 8 gives 12.
        if (step <= 3) return {step + 2};
        if (step <= 7) return {step + 3};
        return {step + 4};
    }
    return {};
}
