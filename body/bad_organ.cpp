/*
 * Lets one BadOrgan advance the static curDark while each instance with a mesh renderer writes it
 * to its own material in Update. The first to find getCurDarkCtl unset in Start takes both flags
 * and becomes the driver.
 */
#include "body/bad_organ.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(BadOrgan);
ENGINE_COMPONENT(OrganMask);

void BadOrgan::Bind(engine::Fields& fields) {
    fields("meshRenderer", meshRenderer);
    fields("t", t);
    fields("thisGetCurDarkCtl", thisGetCurDarkCtl);
}

// The pulse starts again from 0 whenever a diseased organ starts, so that all of them stay in step.
void BadOrgan::Start() {
    meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!meshRenderer) return world().Destroy(*this);
    curDark = 0;
    t = 1;
    if (!getCurDarkCtl) getCurDarkCtl = thisGetCurDarkCtl = true;
}

void BadOrgan::Update() {
    if (thisGetCurDarkCtl) {
        curDark += world().time().deltaTime * t * Speed;
        if (curDark > High) t = -1;
        // Also recovers from the 0 that another organ's Start sets: if the driver was falling at
        // that moment, this turns it round.
        if (curDark < Low) t = 1;
    }
    if (meshRenderer && meshRenderer->sharedMaterial()) meshRenderer->material().SetFloat("_Dark", curDark);
}
