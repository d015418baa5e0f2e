/*
 * `Open` does all the work, once at the start and then each frame: it stamps sections that are new
 * to the strip, moves the lips of those not yet open and writes the coordinates back.
 * `startTimeList` runs parallel to the sections, so the strip has to grow at its end for the times
 * to stay with their sections.
 */
#include "body/wound_dehisce.h"

#include <algorithm>

#include "body/wound_strip.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(WoundDehisce);

namespace {
// The test is for more than 8, so opening can count as finished from 9 vertices on, which is three
// sections.
constexpr int kTooSmallToOpen = 8;  // vertices: a strip this small is not yet a cut
}

void WoundDehisce::Bind(engine::Fields& fields) {
    fields("meshFilter", meshFilter);
    fields("startUv", startUv);
    fields("targetUv", targetUv);
    fields("startTimeList", startTimeList);
    fields("isChangeOver", isChangeOver);
}

void WoundDehisce::Start() {
    if (!meshFilter) meshFilter = gameObject().GetComponent<engine::MeshFilter>();
    Open();
}

void WoundDehisce::Update() { Open(); }

void WoundDehisce::Open() {
    if (!meshFilter || !meshFilter->sharedMesh) return;
    double now = world().time().time;
    std::vector<engine::vec2> uv = meshFilter->sharedMesh->uv();
    // A section is three vertices: centre, lip A, lip B.
    size_t sections = uv.size() / 3;
    while (startTimeList.size() < sections) startTimeList.push_back(now);
    isChangeOver = uv.size() > size_t(kTooSmallToOpen);
    for (size_t k = 0; k < sections; k++) {
        engine::vec2& a = uv[3 * k + 1];
        engine::vec2& b = uv[3 * k + 2];
        if (a.x >= wound_strip::OpenedLipA) continue;
        float t = std::clamp(float((now - startTimeList[k]) / OpenSeconds), 0.0f, 1.0f);
        // The x and y of `startUv` are the u of lip A and of lip B, not one point. Halfway, at
        // 0.125 s, they stand at -0.325 and 1.325.
        a.x = engine::Lerp(startUv.x, targetUv.x, t);
        b.x = engine::Lerp(startUv.y, targetUv.y, t);
        isChangeOver = false;
    }
    meshFilter->mesh().SetUv(std::move(uv));
    // While a finger is down the cut may still grow, and its new sections would need this
    // component.
    if (isChangeOver && world().input().touchCount() == 0) world().Destroy(*this);
}
