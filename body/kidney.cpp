/*
 * Serves both kidneys with one class, where `isLeft` picks the cases and bleeding sources. Set-up
 * and removal ask the same two questions, whether this is the side's change or its excision, so
 * the two stay in step.
 */
#include "body/kidney.h"

#include "body/organ_bleeding.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

ENGINE_COMPONENT(Kidney);

void Kidney::Bind(engine::Fields& fields) {
    OrganBase::Bind(fields);
    fields("isLeft", isLeft);
}

bool Kidney::OwnChange() const {
    return CurrentCase() == (isLeft ? Case::KidneyLeft_Change : Case::KidneyRight_Change);
}

bool Kidney::OwnExcision() const {
    return CurrentCase() == (isLeft ? Case::KidneyLeft_Excise : Case::KidneyRight_Excise);
}

void Kidney::DisableOperate() {
    if (OwnChange() || OwnExcision()) return ShowDiseased(gameObject());
    RemoveChildren(gameObject());
    SetEnabled(false);
}

void Kidney::OnCutOff() {
    using Blood = OrganBleeding::BloodType;
    Pay();
    if (!OwnChange() && !OwnExcision()) return;
    // Each side starts both of its sources: the left its lower one first, the right its lower one
    // second.
    OrganBleeding::Start(isLeft ? Blood::KidneyLeftDown : Blood::KidneyRight);
    OrganBleeding::Start(isLeft ? Blood::KidneyLeft : Blood::KidneyRightDown);
    SetCanDropNewOrgan();
    if (OwnExcision()) SetKeyStep();
}
