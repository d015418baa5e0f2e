/*
 * Detects removal by distance rather than by a cut. `DisableOperate` stores the resting place and
 * lets the organ set its look, then `OrganUpdate` compares against that place and calls `Out`.
 * Since `Out` repeats while the organ lies away, each organ keeps a flag that limits the payment
 * to one.
 */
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
    // The bound keeps the loop valid for a brain with fewer than two children.
    for (int i = 0; i < std::min(2, t.childCount()); i++) ShowDiseased(*t.GetChild(i));
}

void Brain::Out() {
    if (hasLossHealth) return;
    hasLossHealth = true;
    Pay();
    SetCanDropNewOrgan();
    FinishExpertStep();
}

void ExcisedOrgan::Bind(engine::Fields& fields) {
    OrganBase::Bind(fields);
    fields("hasLoseHealth", hasLoseHealth);
}

void ExcisedOrgan::TakeLook() {
    hasLoseHealth = false;
    if (CurrentCase() == excise) ShowDiseased(gameObject());
}

// Once the operation's key step is done, moving the organ counts for nothing.
void ExcisedOrgan::Out() {
    if (DataManager::Instance->isKeyStepFinish()) return;
    if (CurrentCase() == excise) {
        SetKeyStep();
        FinishExpertStep();
    }
    // In another operation no key step is set above, so this flag alone stops a second payment.
    if (hasLoseHealth) return;
    hasLoseHealth = true;
    Pay();
    Paid();
}

void Spleen::Paid() { CheckMarkAtScreenCentre(); }
