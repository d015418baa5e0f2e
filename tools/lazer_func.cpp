/*
 * Casts a ray through the screen beside the finger and lets the hit point drive the beam, the burn
 * marks, the cut time and the charges. ToolFunction calls Beam first, which stores the result in
 * `hit`; the mark, smoke and organ-change code then read that field, so it must be fresh before
 * they run. ToolSelfFunction is the second way in and draws to a given cut point instead.
 * ToolBegin has to come first, since it sets the offset, loads the mark and detaches the beam's
 * parts, which OnDisable destroys.
 */
#include "tools/lazer_func.h"

#include "body/cut_point.h"
#include "body/organ_base.h"
#include "camera/operation_cam_mov.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/physics.h"
#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "tools/mark_merger.h"

ENGINE_COMPONENT(LazerFunc);

namespace {

constexpr const char* kMarkTemplate = "LazerBlack";
constexpr const char* kLowEffect = "LowEffectLazer";
constexpr int kSkinLayer = 12, kBoneLayer = 20;
constexpr int kOrganLayers = (1 << OrganBase::OrganLayer) | (1 << OrganBase::CutPointLayer);
// Unlike the organ mask above, this one has the skin and bone but no cut points.
constexpr int kChangeLayers = (1 << kSkinLayer) | (1 << kBoneLayer) | (1 << OrganBase::OrganLayer);

engine::Camera* MainCamera() { return engine::Camera::main(); }

}  // namespace

void LazerFunc::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("tail", tail);
    fields("lazerLine", lazerLine);
    fields("lazerLine1", lazerLine1);
    fields("lazerEffect", lazerEffect);
    fields("smoke", smoke);
    fields("blackLineMat", blackLineMat);
    fields("force", force);
}

bool LazerFunc::Low() const { return DataManager::Instance->IsLowPerformance(); }

void LazerFunc::ToolBegin() {
    curTime = 0;
    // The cast comes before the division, so the ratio keeps its fraction: a 720-pixel screen
    // gives 1.5 * 50 = 75 pixels.
    posOffset = float(world().device().screenWidth) / 480 * OffsetAt480;
    if (OperationCamMov* camera = OperationCamMov::Current()) {
        camera->OnScaleChange.Subscribe(this, [this](float c) { OnCamScaleChange(c); });
    }
    transform().SetPosition(ParkedPos);
    DetachBeam();
    // If the template can't be loaded, the beam still works and GenerateLazerBlackLine leaves no
    // marks.
    lazerBlack = engine::Templates::TryLoad(kMarkTemplate);
    if (blackLineMat) blackLineMat->SetColor(engine::Color{0, 0, 0, 1});
    // Far from the body, so the first point burned is more than MarkSpacing away and gets its mark
    // at once.
    lastPos = ParkedPos;
    if (Low()) {
        auto line = world().CreateObject(kLowEffect);
        lowEffectLineRenderer = line->AddComponent<engine::LineRenderer>();
        lowEffectLineRenderer->SetPositionCount(2);
        lowEffectLineRenderer->SetWidth(LowEffectWidth, LowEffectWidth);
        lowEffectLineRenderer->SetSharedMaterial(engine::Material::Load("materials/additive"));
    }
    MarkMerger::Container(world());
    // Comes after the low-effect line is made, so that line too starts with no length.
    HideLazerLine();
    if (DataManager::Instance->curLevelIndex < 0) ShowBurnHint();
}

// A training surgeon is shown the burn: a finger sweeping from the heart a fifth of the screen to the right and back.
void LazerFunc::ShowBurnHint() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    engine::Camera* camera = MainCamera();
    if (!registry || !overlay || !camera || !registry->heartTutorialGo) return;
    engine::vec3 from = camera->WorldToScreenPoint(registry->heartTutorialGo->transform().position());
    // The projected point carries a depth in z, which a path on the screen has no use for.
    from.z = 0;
    engine::vec3 to = from + engine::vec3(float(world().device().screenWidth) / HintReachShare, 0, 0);
    overlay->SetMovStraightGesture(from, to, engine::TweenStyle::PingPong);
}

// The beam's parts are placed in the world; they leave the laser's object, which follows the zoom, and go with it.
void LazerFunc::DetachBeam() {
    for (auto* part : {&lazerLine, &tail, &smoke}) {
        if (*part) (*part)->transform().SetParent(nullptr);
    }
}

void LazerFunc::OnDisable() {
    // The tool can be put away in the middle of a stroke, so the loose marks are merged here as
    // well as when the finger lifts.
    MarkMerger::Merge(world(), blackLineMat, true);
    Sound(false);
    if (OperationCamMov* camera = OperationCamMov::Current()) camera->OnScaleChange.Unsubscribe(this);
    // These parts no longer hang under the laser, so they would stay in the scene if they were not
    // destroyed by hand.
    for (auto* part : {&lazerLine, &tail, &smoke}) {
        if (*part) world().Destroy(**part);
    }
    if (lowEffectLineRenderer) world().Destroy(lowEffectLineRenderer->gameObject());
    lazerBlack = nullptr;
}

void LazerFunc::Sound(bool on) {
    AudioManager* audio = AudioManager::Instance.ifAlive();
    if (!audio) return;
    on ? audio->PlaySound(AudioManager::AudioType::S_Lazer) : audio->StopSound(AudioManager::AudioType::S_Lazer);
}

void LazerFunc::ToolFunction() {
    const engine::Input& input = world().input();
    // A second finger stops the beam just as lifting the only one does.
    if (input.touchCount() != 1) {
        Sound(false);
        return HideLazerLine();
    }
    const engine::Touch& touch = input.GetTouch(0);
    // Runs before the phase is looked at, so the last point of a stroke can still leave a mark
    // before the forced merge, and IsChangeOrgan below sees this call's hit.
    Beam(touch);
    if (engine::Ends(touch.phase)) {
        HideLazerLine();
        Sound(false);
        MarkMerger::Merge(world(), blackLineMat, true);
    } else if (touch.phase == engine::TouchPhase::Began) {
        // Judged at touch-down only; holding the beam on the body does not come back here.
        CheckOperate();
    }
    if (IsChangeOrgan()) RightOptPunish();
}

// The beam burns where the finger points, a little to its left.
void LazerFunc::Beam(const engine::Touch& touch) {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    // On a 960-pixel screen the offset is 100, so a finger at x = 600 aims the beam at x = 500.
    ray = camera->ScreenPointToRay(touch.position - engine::vec2(posOffset, 0));
    if (!engine::Physics::Raycast(ray, hit)) {
        // Clears the last hit, so IsChangeOrgan finds no organ while the beam points at nothing.
        // `oldOrgan` is kept, so crossing a gap from one organ to another still counts as a
        // change.
        hit = {};
        Sound(false);
        return HideLazerLine();
    }
    StartBeamAtCamera();
    endPos = hit.point;
    GenerateLazerLine(startPos, endPos);
    GenerateLazerBlackLine(lastPos, hit.point);
    Sound(true);
    if (hit.object->layer() == OrganBase::CutPointLayer) OnCutPoint(*hit.object);
    BeamParticles();
}

// Passing to another organ's cut point starts that organ's cut afresh; the cut points of one organ share it.
void LazerFunc::OnCutPoint(engine::Object& target) {
    // The component is looked up only when the object changes. `hitObj` outlasts a lift, so coming
    // back to the same cut point carries on with its time.
    if (hitObj.ifAlive() != &target) {
        auto point = target.GetComponent<CutPoint>();
        CutPoint* previous = cutPointScript.ifAlive();
        // The reset goes to the point being left, and only if both points exist and belong to
        // different organs. Moving between two points of one organ keeps the time gathered so far.
        if (point && previous && point->organBaseScript != previous->organBaseScript) previous->SetCutTime(0);
        hitObj = target.handle();
        cutPointScript = point;
    }
    if (CutPoint* point = cutPointScript.ifAlive()) point->SetCutTime(point->CutTime() + world().time().deltaTime);
}

// Both callers have checked that there is a main camera; it is used here without a test.
void LazerFunc::StartBeamAtCamera() {
    engine::Transform& eye = MainCamera()->transform();
    startPos = eye.position() - StartAside * eye.right();
}

void LazerFunc::BeamParticles() {
    // `curTime` holds the time of the last effect, so effects come more than 0.1 seconds apart
    // however often this is called.
    if (world().time().time - curTime <= effectTimeInterval) return;
    GenerateLazerEffect();
    curTime = world().time().time;
}

void LazerFunc::GenerateLazerLine(engine::vec3 start, engine::vec3 end) {
    if (Low()) {
        if (lowEffectLineRenderer) lowEffectLineRenderer->SetPositions({start, end});
        return;
    }
    engine::Camera* camera = MainCamera();
    if (smoke && camera) {
        // Moving against the surface normal puts the smoke below the surface.
        smoke->transform().SetPosition(hit.point - SmokeSink * hit.normal);
        smoke->transform().SetRotation(engine::FromToRotation({0, 0, 1}, camera->transform().up()));
    }
    if (lazerLine) {
        engine::Transform& line = lazerLine->transform();
        line.SetPosition(end);
        // The beam's object sits at the burn point with its up axis towards the camera end, so its
        // y scale alone sets the length. Its x and z are kept because OnCamScaleChange sets the
        // width in x.
        line.SetUp(start - end);
        engine::vec3 scale = line.localScale();
        line.SetLocalScale({scale.x, glm::distance(start, end), scale.z});
    }
    if (tail) tail->transform().SetPosition(end);
}

// Parks the parts instead of switching them off, so the next GenerateLazerLine only has to place
// them. In low mode two equal points make a line of no length.
void LazerFunc::HideLazerLine() {
    if (Low()) {
        if (lowEffectLineRenderer) lowEffectLineRenderer->SetPositions({engine::vec3(0), engine::vec3(0)});
        return;
    }
    if (lazerLine) {
        lazerLine->transform().SetPosition(ParkedPos);
        lazerLine->transform().SetLocalScale(engine::vec3(1));
    }
    if (smoke) smoke->transform().SetPosition(ParkedPos);
    if (tail) tail->transform().SetPosition(ParkedPos);
}

void LazerFunc::GenerateLazerEffect() {
    if (Low() || !lazerEffect || !lazerLine) return;
    auto particle = engine::Templates::Instantiate(lazerEffect, world(), lazerLine);
    // With the y scale equal to the beam's length, local y = 1 is the camera end: a beam 8 long
    // puts the effect 8 from the burn point. The beam must therefore be drawn before this runs.
    particle->transform().SetLocalPosition({0, 1, 0});
}

// A burn mark each time the burn point has moved far enough; the container batches them.
void LazerFunc::GenerateLazerBlackLine(engine::vec3 sPos, engine::vec3 ePos) {
    // `lastPos` moves only when a mark is made, so small steps add up: 0.03 away makes none, 0.06
    // makes one. While `force` is set nothing is burned.
    if (glm::distance(sPos, ePos) < MarkSpacing || !lazerBlack || force) return;
    auto copy = engine::Templates::Instantiate(lazerBlack, world());
    copy->transform().SetPosition(hit.point);
    copy->transform().SetRotation(engine::FromToRotation({0, 0, 1}, hit.normal));
    if (copy->transform().childCount() > 0) {
        auto mark = copy->transform().GetChild(0);
        if (auto renderer = mark->GetComponent<engine::MeshRenderer>(); renderer && blackLineMat) {
            renderer->SetSharedMaterial(blackLineMat);
        }
        // Only this first child is kept. It must leave the copy before the copy is destroyed, or
        // it would go with it.
        mark->transform().SetParent(MarkMerger::Container(world()));
    }
    world().Destroy(*copy);
    // Not forced, so the merger may wait until enough marks have gathered.
    MarkMerger::Merge(world(), blackLineMat, false);
    lastPos = hit.point;
}

bool LazerFunc::TouchRayHits(int layers, engine::RaycastHit* found) const {
    engine::Camera* camera = MainCamera();
    const engine::Input& input = world().input();
    if (!camera || input.touchCount() < 1) return false;
    engine::RaycastHit local;
    // A caller that only wants a yes or no passes no `found`, and the hit goes to the local one;
    // the `hit` field is left alone.
    return engine::Physics::Raycast(camera->ScreenPointToRay(input.GetTouch(0).position), found ? *found : local,
                                    JudgeReach, layers);
}

bool LazerFunc::IsRightOperate() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // Inside and outside exclude each other, so no touch is both right and wrong; skin touched
    // inside, or an organ touched outside, is neither.
    return OperationCamMov::IsIn() && screen && screen->CanToolUsed && TouchRayHits(kOrganLayers);
}

bool LazerFunc::IsBadOperate() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    return !OperationCamMov::IsIn() && screen && screen->CanToolUsed && TouchRayHits(1 << kSkinLayer);
}

void LazerFunc::Punish() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // Training levels are negative, so this test lets them off too. From level 3 on, health of
    // 1000 drops to 800.
    if (!screen || DataManager::Instance->curLevelIndex < FreeLevels) return;
    screen->SetCurHalth(screen->CurHalth() - Cost);
    screen->SetLoseHealthVal(screen->LoseHealthVal() + CostBleeding);
}

// The beam passing from one organ to another, on the levels that cost.
bool LazerFunc::IsChangeOrgan() {
    if (DataManager::Instance->curLevelIndex < FreeLevels || !TouchRayHits(kChangeLayers)) return false;
    // This is the organ under the offset beam, while the test above used the finger's own point;
    // both must be met.
    engine::Object* organ = hit.object.ifAlive();
    if (!organ || organ->layer() != OrganBase::OrganLayer) return false;
    // The first organ met has nothing before it and is free. Going from A to B returns true once,
    // then B is the old organ. A cut point has returned above, so A, cut point, A is no change.
    bool changed = oldOrgan && oldOrgan.ifAlive() != organ;
    oldOrgan = organ->handle();
    return changed;
}

void LazerFunc::ToolSelfFunction() {
    CutPoint* target = forceCutPoint.ifAlive();
    engine::Camera* camera = MainCamera();
    // Needs both `force` and a living target. This path never calls CheckOperate or Punish, so it
    // costs nothing.
    if (!force || !target || !camera) return;
    StartBeamAtCamera();
    endPos = target->transform().position();
    GenerateLazerLine(startPos, endPos);
    Sound(true);
    BeamParticles();
    target->SetCutTime(target->CutTime() + world().time().deltaTime);
}

void LazerFunc::OnCamScaleChange(float c) {
    if (lazerLine) {
        // Only the width follows the zoom, 0.25 at c = 0.5; y holds the beam's current length and
        // must survive.
        engine::vec3 s = lazerLine->transform().localScale();
        lazerLine->transform().SetLocalScale({engine::Lerp(0.1f, 0.4f, c), s.y, s.z});
    }
    if (lazerLine1 && lazerLine) {
        float z = lazerLine->transform().localScale().z;
        lazerLine1->transform().SetLocalScale({engine::Lerp(0.1f, 0.2f, c), 1, z});
    }
    if (smoke) smoke->transform().SetLocalScale(engine::vec3(engine::Lerp(0.5f, 1, c)));
}
