/*
 * Turns a page number into the levels of the container's slots: page 2 shows 8 to 11, page 15
 * shows 60 to 63. A page past the last leaves slots and title as they were.
 */
#include "menus/level_cell.h"

#include "menus/single_level.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

ENGINE_COMPONENT(LevelCell);

void LevelCell::Bind(engine::Fields& fields) {
    fields("index", index);
    fields("singleLevelList", singleLevelList);
    fields("tutorialTitle", tutorialTitle);
}

void LevelCell::SetIndex(int page) {
    index = page;
    if (page > LastPage) return;
    if (!tutorialTitle) tutorialTitle = transform().Find("Tutorial");
    bool training = page == TrainingPage;
    if (auto* title = tutorialTitle.ifAlive()) title->SetActive(training);
    for (size_t i = 0; i < singleLevelList.size(); i++) {
        SingleLevel* slot = singleLevelList[i].ifAlive();
        if (!slot) continue;
        bool outer = i == 0 || i == 3;
        // Set both ways, so a container that showed the training page gets its outer slots back on
        // a regular one.
        slot->gameObject().SetActive(!(training && outer));
        if (training && outer) continue;
        slot->SetIndex(training ? (i == 1 ? -4 : -3) : 4 * page + int(i));
    }
}
