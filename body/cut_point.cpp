/*
 * Ties a cut target to the organ above it. The organ found at `Start` serves both cut-time
 * accessors, and when the target is destroyed `OnDisable` decides whether that counts as a cut.
 */
#include "body/cut_point.h"

#include "body/organ_base.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(CutPoint);

void CutPoint::Bind(engine::Fields& fields) { fields("organBaseScript", organBaseScript); }

void CutPoint::Start() {
    auto parent = transform().parent();
    organBaseScript = parent ? parent->GetComponent<OrganBase>() : nullptr;
    if (!organBaseScript) world().Destroy(gameObject());
}

float CutPoint::CutTime() const {
    OrganBase* organ = organBaseScript.ifAlive();
    // Without a live organ the time reads 0, and the setter drops its value.
    return organ ? organ->CutTime() : 0;
}

void CutPoint::SetCutTime(float value) {
    if (OrganBase* organ = organBaseScript.ifAlive()) organ->SetCutTime(value);
}

void CutPoint::OnDisable() {
    OrganBase* organ = organBaseScript.ifAlive();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // `OnDisable` also runs on mere deactivation, so `destroying()` must tell the two apart.
    if (!organ || !screen || !screen->CanToolUsed || !gameObject().destroying()) return;
    if (organ->gameObject().destroying() || !organ->gameObject().activeInHierarchy()) return;
    organ->OrganCutOff();
}
