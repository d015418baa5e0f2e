// The operation screen's strip builder: target lines and scripted incisions laid on the body under a line given in
// world space, by rays cast straight down from above it.
#include <algorithm>

#include "body/body_layers.h"
#include "body/wound_strip.h"
#include "core/data_manager.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/strip_builder.h"

namespace {

using engine::vec3;

// The coarse step only finds where the body lies under the line; the fine step then samples the
// stretch between the first and last points found. Both are in world units.
constexpr float kCoarseStep = 0.2f, kFineStep = 0.015f;
constexpr float kRise = 5;  // the rays start this far above the line
constexpr float kWoundHalfWidthCap = 0.4f, kWoundHalfWidthShare = 0.1f;
constexpr float kStomachHalfWidth = 0.3f;
constexpr vec3 kStomachStart{-87.133f, 6.945f, -22.4f}, kStomachEnd{-86.314f, 6.945f, -21.22f};
constexpr int kStomachLevel = 1;
const vec3 kUp{0, 1, 0};

// Starting 5 units up lets a ray meet the surface from outside even when p lies on it or a little
// below it.
engine::Ray Down(vec3 p) { return engine::Ray(p + kUp * kRise, -kUp); }

}  // namespace

// Returns the mesh and also moves the filter's object to the strip's middle. The layer argument is
// a mask, not a layer index. With fewer than two hits the mesh comes back empty and the object
// stays where it was.
std::shared_ptr<engine::Mesh> UIPlaying::DrawMesh(engine::MeshFilter& meshFilter, vec3 startWolrdPos, vec3 endWorldPos,
                                                  float woundWidth, bool isWound, int layer) {
    auto mesh = std::make_shared<engine::Mesh>(isWound ? "Wound" : "TargetArea");
    vec3 d = engine::Normalized(endWorldPos - startWolrdPos);
    // The dot product with the line's own unit direction is the line's length.
    float length = glm::dot(endWorldPos - startWolrdPos, d);
    strip_builder::Probe down{Down, layer, {}, 100};
    std::vector<engine::Ray> coarse;
    // The count is cut to a whole number: the stomach line is about 1.44 long, so 1.44 / 0.2 gives
    // 7 rays, at 0 to 1.2 along it.
    for (int i = 0; i < int(length / kCoarseStep); i++)
        coarse.push_back(Down(startWolrdPos + d * (kCoarseStep * float(i))));
    std::vector<vec3> run = strip_builder::CoarseRun(coarse, down);
    engine::Log::Debug("strip line from ({}, {}, {}): {} hits on the body", startWolrdPos.x, startWolrdPos.y,
                       startWolrdPos.z, run.size());
    if (run.size() < 2) return mesh;
    strip_builder::Axis axis{run.front(), run.back()};
    // A wound ignores woundWidth: an axis of 2 gives a half width of 0.2, and from 4 upwards the
    // cap of 0.4 holds. For a target area woundWidth is itself the half width.
    float half = isWound ? std::min(kWoundHalfWidthCap, kWoundHalfWidthShare * axis.length()) : woundWidth;
    wound_strip::Sections s;
    strip_builder::Resample(axis, kFineStep, down, s);
    strip_builder::RunningMeans(s.normals);
    // The rays for the strip's edges fan out from this one point above the middle of the given
    // line, unlike the parallel rays used along the axis.
    vec3 above = (startWolrdPos + endWorldPos) / 2.0f + kUp * kRise;
    strip_builder::Probe fromAbove{[above](vec3 p) { return engine::Ray(above, p - above); }, layer, {}, 100};
    strip_builder::CastLips(axis, half, true, fromAbove, s);
    vec3 middle = wound_strip::Middle(s.centres);
    meshFilter.transform().SetPosition(middle);
    wound_strip::Write(*mesh, s, middle, isWound ? wound_strip::JustCut : wound_strip::Band, false, isWound);
    return mesh;
}

// Level 1's second target: where to cut the stomach once inside.
void UIPlaying::DrawStomachTarArea() {
    if (DataManager::Instance->curLevelIndex != kStomachLevel || DataManager::Instance->IsLowPerformance()) return;
    auto strip = world().CreateObject("StomachTarArea");
    strip->SetLayer(Layer::Prompt);
    strip->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Load("materials/KnifeTarArea"));
    auto filter = strip->AddComponent<engine::MeshFilter>();
    // The filter has to exist before this call, since DrawMesh moves its transform.
    filter->sharedMesh =
        DrawMesh(*filter, kStomachStart, kStomachEnd, kStomachHalfWidth, false, Layer::Mask(Layer::OrganSurface));
    stomachTarArea = strip;
}
