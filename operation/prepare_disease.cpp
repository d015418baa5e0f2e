#include "operation/prepare_disease.h"

#include <array>
#include <string>

#include "core/disease_mgr.h"
#include "operation/select_tool.h"
#include "platform/data/templates.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(PrepareDisease);

namespace {
// The organ changes, in the order of their cases.
constexpr std::array<const char*, 6> kOrgans{"Heart", "KidneyLeft", "KidneyRight", "Brain", "Liver", "Stomach"};
}  // namespace

void PrepareDisease::Start() {
    size_t disease = size_t(DiseaseMgr::Instance->curDiseaseType);
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (disease >= kOrgans.size() || !registry) return;
    auto model =
        engine::Templates::Instantiate(std::string("Tools/Organ/") + kOrgans[disease], world(), gameObject().handle());
    model->transform().SetLocalPosition(ModelPlace);
    registry->toolList.push_back(model);
}
