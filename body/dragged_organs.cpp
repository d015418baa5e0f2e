#include "body/dragged_organs.h"

#include "body/organ_bleeding.h"
#include "core/data_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

ENGINE_COMPONENT(Brain);
ENGINE_COMPONENT(Spleen);
ENGINE_COMPONENT(Pancreas);

void DraggedOrgan::DisableOperate() {
    organOriPos = transform().position();
    TakeLook();
}

void DraggedOrgan::OrganUpdate() {
    if (glm::distance(transform().position(), organOriPos) > DragDistance) Out();
}

void Brain::Bind(engine::Fields& fields) {
    OrganBase::Bind(fields);
    fields("hasLossHealth", hasLossHealth);
}

// The brain's look is on its two halves.
void Brain::TakeLook() {
    hasLossHealth = false;
    if (CurrentCase() != Case::Brain_Change) return;
    engine::Transform& t = transform();
    for (int i = 0; i < std::min(2, t.childCount()); i++) ShowDiseased(*t.GetChild(i));
}

void Brain::Out() {
    if (hasLossHealth) return;
    hasLossHealth = true;
    Pay();
    SetCanDropNewOrgan();
    FinishExpertStep();
}

void Spleen::Bind(engine::Fields& fields) {
    OrganBase::Bind(fields);
    fields("hasLoseHealth", hasLoseHealth);
}

void Spleen::TakeLook() {
    hasLoseHealth = false;
    if (CurrentCase() == Case::Spleen_Excise) ShowDiseased(gameObject());
}

// Once the operation's key step is done, moving the spleen counts for nothing.
void Spleen::Out() {
    if (DataManager::Instance->isKeyStepFinish()) return;
    if (CurrentCase() == Case::Spleen_Excise) {
        SetKeyStep();
        FinishExpertStep();
    }
    if (hasLoseHealth) return;
    hasLoseHealth = true;
    Pay();
    CheckMarkAtScreenCentre();
}

void Pancreas::Bind(engine::Fields& fields) {
    OrganBase::Bind(fields);
    fields("hasLoseHealth", hasLoseHealth);
}

void Pancreas::TakeLook() {
    hasLoseHealth = false;
    if (CurrentCase() == Case::Pancreas_Excise) ShowDiseased(gameObject());
}

void Pancreas::Out() {
    if (DataManager::Instance->isKeyStepFinish()) return;
    if (CurrentCase() == Case::Pancreas_Excise) {
        SetKeyStep();
        FinishExpertStep();
    }
    if (hasLoseHealth) return;
    hasLoseHealth = true;
    Pay();
}
