/*
 * Runs the heart from beating to removed. The beat starts with the organ, and set-up either shows
 * the disease or strips the children and disables the component. A cut pays, starts both
 * bleedings, admits the new organ and stops the beat.
 */
#include "body/heart.h"

#include "body/organ_bleeding.h"
#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/animation.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

ENGINE_COMPONENT(Heart);

void Heart::Bind(engine::Fields& fields) {
    OrganBase::Bind(fields);
    fields("isCutOff", isCutOff);
}

void Heart::OrganStart() { Beat(true); }

void Heart::Beat(bool on) {
    auto beat = gameObject().GetComponent<engine::Animation>();
    if (!beat) return;
    // Both arms of the conditional must be void, hence the cast on `Play`.
    on ? (void)beat->Play() : beat->Stop();
}

void Heart::DisableOperate() {
    if (CurrentCase() == Case::Heart_Change) return ShowDiseased(gameObject());
    RemoveChildren(gameObject(), true);
    SetEnabled(false);
}

void Heart::OnCutOff() {
    Pay(CutOffHealth, CutOffBleeding);
    OrganBleeding::Start(OrganBleeding::BloodType::HeartUp);
    OrganBleeding::Start(OrganBleeding::BloodType::HeartDown);
    SetCanDropNewOrgan();
    Beat(false);
    isCutOff = true;
    UITutorial::Finish(UITutorial::SelectLazer);
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // The advice moves only on level 0 and while the screen has its `sbTutorial`.
    if (screen && Level() == 0 && screen->sbTutorial) screen->adviceIndex = TrainingAdvice;
}
