// One page container of the level select: four slots side by side in two rows, or, for the training page, the two
// training operations under the title "Tutorial".
#pragma once

#include <vector>

#include "platform/scene/component.h"

class SingleLevel;

class LevelCell : public engine::Component {
public:
    static constexpr int TrainingPage = -1, LastPage = 15;

    void Bind(engine::Fields& fields) override;

    int Index() const { return index; }
    // Gives the container a page and redraws its slots; a page past the last is only stored.
    void SetIndex(int page);

    int index = 0;
    std::vector<engine::Handle<SingleLevel>> singleLevelList;  // four, left to right and top to bottom
    engine::Handle<engine::Object> tutorialTitle;
};
