#include "body/set_patient_pos.h"

#include <array>

#include "core/disease_mgr.h"
#include "operation/select_tool.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

ENGINE_COMPONENT(SetPatientPos);

namespace {

using D = DiseaseMgr::DiseaseType;

struct AmputationParts {
    D type;
    const char* limb;
    const char* stump;
    const char* blood;
};

constexpr std::array<AmputationParts, 4> kAmputations{{
    {D::ArmLeft_Amputation, "ArmLeft", "BodyLeft", "ArmLeftBlood"},
    {D::ArmRight_Amputation, "ArmRight", "BodyRight", "ArmRightBlood"},
    {D::LegLeft_Amputation, "LegLeft", "LegLeftUp", "LegLeftBlood"},
    {D::LegRight_Amputation, "LegRight", "LegRightUp", "LegRightBlood"},
}};

// A direct child by name, or a descendant when `deep`.
engine::Handle<engine::Object> Child(engine::Object& body, const std::string& name, bool deep) {
    engine::Transform& t = body.transform();
    for (int i = 0; i < t.childCount(); i++) {
        auto child = t.GetChild(i);
        if (child->name() == name) return child;
        if (deep) {
            if (auto found = Child(*child, name, true)) return found;
        }
    }
    return {};
}

}  // namespace

void SetPatientPos::Bind(engine::Fields& fields) {
    fields("sickBody", sickBody);
    fields("sickBodyPart", sickBodyPart);
    fields("amputationBlood", amputationBlood);
}

void SetPatientPos::Start() {
    sickBody = nullptr;
    sickBodyPart = nullptr;
    PrepareAmputation();
}

void SetPatientPos::PrepareAmputation() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry) registry->amputationPos = engine::vec3(0);
    D type = DiseaseMgr::Instance->curDiseaseType;
    auto parts = std::find_if(kAmputations.begin(), kAmputations.end(),
                              [type](const AmputationParts& p) { return p.type == type; });
    if (parts == kAmputations.end()) return;
    sickBody = Child(gameObject(), parts->limb, false);
    sickBodyPart = Child(gameObject(), parts->stump, false);
    amputationBlood = Child(gameObject(), parts->blood, true);
    if (registry && amputationBlood) registry->amputationPos = amputationBlood->transform().position();
    ShowLook(sickBody, DiseasedLook);
    ShowLook(sickBodyPart, DiseasedLook);
}

void SetPatientPos::ShowCutLook() {
    ShowLook(sickBody, CutLook);
    ShowLook(sickBodyPart, CutLook);
}

// The look's twin lends its mesh; a part without a twin or a renderer keeps its own.
void SetPatientPos::ShowLook(const engine::Handle<engine::Object>& part, const char* look) {
    if (!part || !part->GetComponent<engine::MeshRenderer>()) return;
    auto twin = Child(gameObject(), part->name() + look, false);
    auto from = twin ? twin->GetComponent<engine::MeshFilter>() : nullptr;
    auto to = part->GetComponent<engine::MeshFilter>();
    if (from && to) to->sharedMesh = from->sharedMesh;
}
