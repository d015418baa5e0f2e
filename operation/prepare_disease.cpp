/*
 * Adds the replacement organ of an organ-change case to the registry's toolList, then has the
 * screen adapt its tool count and lay out the grid. The organ has to be appended at the back
 * before the registry sorts, because the sort takes the last entry of an overlong list for the
 * organ.
 */
#include "operation/prepare_disease.h"

#include <array>

#include "core/disease_mgr.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/data/templates.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/grid.h"

ENGINE_COMPONENT(PrepareDisease);
ENGINE_COMPONENT(ToolOperateBtn);
ENGINE_COMPONENT(ToolUIToGo);
ENGINE_COMPONENT(SelectOperate);

namespace {

// The organ of each change case, in the order of the first six case types.
constexpr std::array<const char*, 6> ReplacementOrgans{"Heart", "KidneyLeft", "KidneyRight",
                                                       "Brain", "Liver",      "Stomach"};
constexpr engine::vec3 OrganPlace{0, 0, 4};

}  // namespace

void PrepareDisease::Start() {
    size_t kind = size_t(DiseaseMgr::Instance->curDiseaseType);
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // Case types from 6 upwards have no replacement organ and skip this; type 3, for example,
    // loads "Tools/Organ/Brain".
    if (kind < ReplacementOrgans.size() && registry) {
        std::string path = std::string(OrganFolder) + ReplacementOrgans[kind];
        engine::Handle<engine::Object> organ = engine::Templates::Instantiate(path, world(), gameObject().handle());
        organ->transform().SetLocalPosition(OrganPlace);
        registry->toolList.push_back(organ);
    }
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // Without a screen the organ still stays in the list; just the layout is skipped.
    if (!screen) return;
    screen->AdaptToolNumber();
    if (screen->toolGrid) screen->toolGrid->repositionNow = true;
}

void ToolOperateBtn::Start() {
    engine::EventListener::Get(gameObject()).onPress.Subscribe(this, [this](bool pressed) { btnIsPressed = pressed; });
}

void ToolUIToGo::Bind(engine::Fields& fields) { fields("goName", goName); }
