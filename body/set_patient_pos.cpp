#include "body/set_patient_pos.h"

#include <array>

#include "body/limb_looks.h"
#include "core/disease_mgr.h"
#include "operation/select_tool.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

ENGINE_COMPONENT(SetPatientPos);

namespace {

using D = DiseaseMgr::DiseaseType;

struct AmputationParts {
    D type;
    const char *limb, *stump, *blood;
};

constexpr std::array<AmputationParts, 4> kAmputations{{
    {D::ArmLeft_Amputation, "ArmLeft", "BodyLeft", "ArmLeftBlood"},
    {D::ArmRight_Amputation, "ArmRight", "BodyRight", "ArmRightBlood"},
    {D::LegLeft_Amputation, "LegLeft", "LegLeftUp", "LegLeftBlood"},
    {D::LegRight_Amputation, "LegRight", "LegRightUp", "LegRightBlood"},
}};

engine::Handle<engine::Object> Below(engine::Object& root, std::string_view name) {
    engine::Handle<engine::Object> found;
    root.ForEachInTree([&](engine::Object& o) {
        if (!found && !o.destroyed() && o.name() == name) found = o.handle();
    });
    return found;
}

}  // namespace

void SetPatientPos::Start() {
    sickBody = sickBodyPart = nullptr;
    PrepareAmputation();
}

void SetPatientPos::PrepareAmputation() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry) registry->amputationPos = engine::vec3(0);
    D type = DiseaseMgr::Instance->curDiseaseType;
    auto parts = std::find_if(kAmputations.begin(), kAmputations.end(),
                              [type](const AmputationParts& p) { return p.type == type; });
    if (parts == kAmputations.end()) return;
    sickBody = transform().Find(parts->limb);
    sickBodyPart = transform().Find(parts->stump);
    amputationBlood = Below(gameObject(), parts->blood);
    if (registry && amputationBlood) registry->amputationPos = amputationBlood->transform().position();
    limb_looks::Show(gameObject(), sickBody, limb_looks::Diseased);
}
