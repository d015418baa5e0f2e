/*
 * Carries out surgical steps in an expert's place: incisions, stitching, sawing, clearing bones,
 * burning off an organ, throwing it out and dropping in the new one. A step first asks the scene
 * or the shared game data whether its result is already there, then works frame by frame, either
 * by setting the force flag on a real tool in hand or by changing the scene directly. Wounds are
 * found by scanning the registry's wound container and comparing places. In the suture steps and
 * the inner incision `CheckIfDone` also finds the target that `_Update` works on, so it has to run
 * first.
 */
#include "guidance/expert_steps.h"

#include <algorithm>
#include <charconv>

#include "body/body_layers.h"
#include "body/cut_point.h"
#include "body/digestive_organs.h"
#include "body/knife_wound_mgr.h"
#include "body/wound_marks.h"
#include "body/wrong_blood_mgr.h"
#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/data/templates.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/heart_tool.h"
#include "tools/lazer_func.h"
#include "tools/retractor_func.h"
#include "tools/saw.h"

using engine::vec3;
using Disease = DiseaseMgr::DiseaseType;

namespace {

constexpr float BodyWoundReach = 2.0f;    // an incision this near the target line's middle is the case's own
constexpr float InsideWoundReach = 5.0f;  // the same for the inner incision
// How far the two ends of a stitch are drawn towards each other from their stitch areas; see
// `Stitcher::Stitch`.
constexpr float SkinStitchReach = 0.6f, InsideStitchReach = 1.6f;
constexpr float ThrowForce = 50, ThrowSide = 5;
// In the patient body's local space: `DrawBodyWound::CheckIfDone` passes both ends through
// `TransformPoint`, so the line follows the body.
constexpr vec3 BrainCutStart{0.2729f, 7.0545f, 0.573362f}, BrainCutEnd{-0.23f, 7.0545f, 0.5773362f};

// Dereferenced without a test, so the data manager must exist before any step runs. The registry
// and the screen below may be null, and their callers have to check.
DataManager& Data() { return *DataManager::Instance; }
Disease Case() { return DiseaseMgr::Instance->curDiseaseType; }
int Level() { return Data().curLevelIndex; }
SelectTool* Registry() { return SelectTool::Instance.ifAlive(); }
UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }

void Advise(int value) {
    if (UIPlaying* screen = Screen()) screen->adviceIndex = value;
}

void LockFingers() {
    if (OperationCamMov* camera = OperationCamMov::Current()) camera->LockFinger();
}

// Returns a separate list of handles, so a caller such as `SutureWound::FindWound` can destroy
// wounds while walking it. Without a registry or a container the list is empty, which callers read
// as no wound.
std::vector<engine::Handle<engine::Object>> Wounds() {
    std::vector<engine::Handle<engine::Object>> wounds;
    SelectTool* registry = Registry();
    if (!registry || !registry->knifeWoundContainer) return wounds;
    engine::Transform& container = registry->knifeWoundContainer->transform();
    for (int i = 0; i < container.childCount(); i++) wounds.push_back(container.GetChild(i));
    return wounds;
}

// The inner incision's line in the two foreign-body cases, on the organ when it is there.
bool InsideLine(vec3& start, vec3& end) {
    Disease disease = Case();
    if (disease == Disease::Dachang_ForeignBody) {
        // The points are local to the organ, so the line moves with it; the fixed points serve
        // when there is no live organ.
        if (Intestine* organ = Intestine::Instance.ifAlive()) {
            start = organ->transform().TransformPoint({3.7255f, 1.3135f, 1.03f});
            end = organ->transform().TransformPoint({3.733f, 2.9468f, 0.857792f});
        } else {
            start = {-81.17f, 6.18f, -15}, end = {-81.17f, 6.18f, -13.46f};
        }
        return true;
    }
    if (disease == Disease::ForeignBody) {
        if (Stomach* organ = Stomach::Instance.ifAlive()) {
            start = organ->transform().TransformPoint({-0.6013f, -0.4917f, 1.22f});
            end = organ->transform().TransformPoint({-1.177f, 0.33558f, 1.2f});
        } else {
            start = {-87.133f, 6.945f, -22.4f}, end = {-86.314f, 6.945f, -21.22f};
        }
        return true;
    }
    // Other diseases have no inner line, and `start` and `end` keep whatever the caller had in
    // them.
    return false;
}

// Depth-first search that includes the root itself. With several objects of the same name the
// first one met in child order wins.
engine::Object* FindByName(engine::Object& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.transform().childCount(); i++) {
        if (engine::Object* found = FindByName(*root.transform().GetChild(i), name)) return found;
    }
    return nullptr;
}

bool Near(const engine::Object& wound, vec3 start, vec3 end, float reach) {
    return glm::distance(wound.transform().position(), (start + end) * 0.5f) < reach;
}

}  // namespace

// Null has two meanings: the step has just been ended because `TakeUp` failed, or the tool in
// hand, if there is one, has no such component. Callers simply return on null and ask again next
// frame. As the template is defined here, other source files cannot instantiate it.
template <class Tool>
Tool* ForcingStep::Hold(int index) {
    if (!TakeUp(index)) {
        expertScript.ExpertOptFinish();
        return nullptr;
    }
    SelectTool* registry = Registry();
    return registry && registry->curTool ? registry->curTool->GetComponent<Tool>().ifAlive() : nullptr;
}

// --- The skin incision, opened by the retractor.

bool DrawBodyWound::CheckIfDone() {
    vec3 start{0}, end{0};
    SelectTool* registry = Registry();
    if (!registry) return false;
    // The brain case brings its own line on the patient body; otherwise the registry supplies the
    // ends of the target area.
    if (Case() == Disease::Brain_Change && registry->patientBody) {
        start = registry->patientBody->transform().TransformPoint(BrainCutStart);
        end = registry->patientBody->transform().TransformPoint(BrainCutEnd);
    } else {
        registry->GetTarAreaStartEndPos(start, end);
    }
    for (auto& wound : Wounds()) {
        if (!Near(*wound, start, end, BodyWoundReach)) continue;
        // An incision that is already there is recorded just as `_Update` records one it draws, so
        // the wound is known whichever way it came about.
        expertScript.standardWound = wound;
        return true;
    }
    return false;
}

void DrawBodyWound::_Start() {
    if (Level() <= 2) Advise(4);
}

void DrawBodyWound::_Update() {
    SelectTool* registry = Registry();
    // The cut waits for an empty hand, and `hasGenerate` keeps it from being drawn a second time.
    // Until then the retractor is not asked for.
    if (!hasGenerate && registry && !registry->curTool) {
        hasGenerate = true;
        wound = DrawExpertKnifeWound();
        expertScript.standardWound = wound;
    }
    if (!hasGenerate) return;
    RetractorFunc* retractor = Hold<RetractorFunc>(GetToolIndex("Retractor"));
    // A retractor that is already forced is left to work. One whose flag is clear is given the
    // wound and forced, which also covers a retractor taken up again later.
    if (!retractor || retractor->force) return;
    retractor->curWound = wound;
    retractor->force = isBegin = true;
}

// --- Stitching, shared by the skin and the inner suture.

void Stitcher::ReadAreas(engine::Object& wound) {
    // Keeps the children whose whole name is a number and ignores the rest. "12" is read to its
    // end and kept; "12a" stops after two characters and is dropped, as is "ring", which yields no
    // number at all.
    hitAreaList.clear();
    for (int i = 0; i < wound.transform().childCount(); i++) {
        auto child = wound.transform().GetChild(i);
        const std::string& name = child->name();
        int number = 0;
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error == std::errc() && end == name.data() + name.size()) hitAreaList.push_back({number, child});
    }
    // `Stitch` pairs neighbours in this list, so the order decides which areas are joined:
    // children 3, 0, 2, 1 become the pairs 0-1 and 2-3. A missing number would shift the pairs
    // after it.
    std::sort(hitAreaList.begin(), hitAreaList.end(), CompareIndex);
}

// One pair every `interval`; once the pairs run out (or there were none) the wound is healed outright, so that the
// step always ends.
void Stitcher::Stitch(KnifeWoundMgr& wound, float reach) {
    // Time adds up until it passes `interval`, then starts again from zero. With frames of 0.03 s
    // the seventh reaches 0.21 and places a pair; the excess is dropped, so a long frame still
    // places just one.
    t += expertScript.world().time().deltaTime;
    if (t <= interval) return;
    t = 0;
    // Needs two areas from `sutureIndex` on. With five areas the pairs at 0 and 2 are stitched,
    // and at 4 the test 5 >= 5 heals the wound with the odd area unused. The size is cast to int
    // to keep the comparison signed.
    if (sutureIndex + 1 >= int(hitAreaList.size())) return wound.OnWoundIsSurtured();
    const AreaAndIndex& a = hitAreaList[size_t(sutureIndex)];
    const AreaAndIndex& b = hitAreaList[size_t(sutureIndex + 1)];
    sutureIndex += 2;
    // The index has already moved on, so a pair with a destroyed area is skipped instead of being
    // tried again for ever.
    if (!a.obj || !b.obj) return;
    vec3 pa = a.obj->transform().position(), pb = b.obj->transform().position();
    // Normalizing a zero vector gives no usable direction, so two areas at the same spot get a
    // zero offset.
    vec3 d = glm::distance(pa, pb) > 0 ? glm::normalize(pa - pb) : vec3(0);
    // Both ends move inwards along the line between the areas. With areas at x = 0 and x = 2 and a
    // reach of 0.6, the stitch runs from 0.6 to 1.4.
    wound.OnSurture(pa - reach * d, pb + reach * d, a.obj, b.obj);
}

KnifeWoundMgr* SutureWound::FindWound() {
    vec3 target = GetWoundPos();
    engine::Handle<engine::Object> nearest;
    // Also an outer limit: a wound 1000 or more away is not a candidate.
    float best = 1000;
    auto wounds = Wounds();
    for (auto& wound : wounds) {
        float d = glm::distance(wound->transform().position(), target);
        if (d < best) best = d, nearest = wound;
    }
    for (auto& wound : wounds) {
        // Leaves just the nearest wound in the container. If none was within the limit `nearest`
        // is empty, so they are all destroyed and the search returns null.
        if (wound != nearest) expertScript.world().Destroy(*wound);
    }
    if (!nearest) return nullptr;
    ReadAreas(*nearest);
    woundMgr = nearest->GetComponent<KnifeWoundMgr>();
    return woundMgr.ifAlive();
}

bool SutureWound::CheckIfDone() {
    // The search destroys the other wounds and fills the stitch areas, so it must run once and not
    // at each check.
    if (!searched) searched = true, FindWound();
    KnifeWoundMgr* wound = woundMgr.ifAlive();
    return !wound || wound->isSutured;
}

void SutureWound::_Start() {
    if (UIPlaying* screen = Screen(); screen && screen->redArea) screen->redArea->SetActive(false);
    // Restarts the stitching from the first pair but keeps `hitAreaList`, which the search in
    // `CheckIfDone` has already filled.
    t = 0, sutureIndex = 0;
}

void SutureWound::_Update() {
    KnifeWoundMgr* wound = woundMgr.ifAlive();
    // Also ends the step when the wound is destroyed while it is being stitched.
    if (!wound) return expertScript.ExpertOptFinish();
    if (!wound->isSutured) Stitch(*wound, SkinStitchReach);
}

// --- The limb, sawn off.

bool Amputation::CheckIfDone() { return Data().isKeyStepFinish(); }

void Amputation::_Update() {
    if (!hasGenerate) {
        hasGenerate = true;
        if (UIPlaying* screen = Screen()) screen->isExpertOperate = false;
    }
    ::Saw* saw = Hold<::Saw>(GetToolIndex("Saw"));
    // Forcing the saw does not end the step here; the result shows through the key-step flag that
    // `CheckIfDone` reads.
    if (saw && !saw->force) saw->force = findScript = true;
}

// --- The loose bones, thrown away.

bool FlyBone::CheckIfDone() { return isDone = Data().isBoneFlys; }
void FlyBone::_Start() { LockFingers(); }

void FlyBone::SetCameraPos() {
    ExpertBase::SetCameraPos();
    if (Level() == 0) Advise(5);
}

void FlyBone::_Update() {
    // `CheckIfDone` writes the same flag, so bones that have already flown are not thrown again.
    // Otherwise the whole step is done in one frame.
    if (isDone) return;
    if (SelectTool* registry = Registry()) registry->FlyBones();
    isDone = true;
    expertScript.ExpertOptFinish();
}

// --- The organ, burnt off with the laser.

bool CutOrgan::CheckIfDone() { return Data().canDropNewOrgan() || Data().isKeyStepFinish(); }

// The case's diseased organ on the reference body (the liver to change lies with the loose parts).
engine::Object* CutOrgan::FindOrgan() {
    SelectTool* registry = Registry();
    if (!registry) return nullptr;
    if (Case() == Disease::Liver_Change) {
        return registry->throwContainer ? registry->throwContainer->transform().Find("Liver").ifAlive() : nullptr;
    }
    // The remaining organs are looked up by name at any depth under the reference body. Changing
    // and excising the same kidney lead to the same object.
    const char* name = nullptr;
    switch (Case()) {
        case Disease::Heart_Change: name = "Heart"; break;
        case Disease::KidneyLeft_Change:
        case Disease::KidneyLeft_Excise: name = "KidneyLeft"; break;
        case Disease::KidneyRight_Change:
        case Disease::KidneyRight_Excise: name = "KidneyRight"; break;
        case Disease::Stomach_Change: name = "Stomach"; break;
        case Disease::Appendix_Excise: name = "Appendix"; break;
        case Disease::GallBladder_Excise: name = "Gallbladder"; break;
        case Disease::LiverLeft_Cut: name = "LiverLeft"; break;
        case Disease::LiverRight_Cut: name = "LiverRight"; break;
        case Disease::LungLeftMin_Cut: name = "LungLeftMin"; break;
        case Disease::LungLeftMax_Cut: name = "LungLeftMax"; break;
        case Disease::LungRightMin_Cut: name = "LungRightMin"; break;
        case Disease::LungRightMax_Cut: name = "LungRightMax"; break;
        // A disease without an organ here leaves `organToCut` empty; `NextCutPoint` then finds
        // nothing and `_Update` ends the step.
        default: return nullptr;
    }
    return registry->comPatientBody ? FindByName(*registry->comPatientBody, name) : nullptr;
}

// The organ's next cut point still to burn; an organ may have more than one.
engine::Handle<CutPoint> CutOrgan::NextCutPoint() {
    engine::Object* organ = organToCut.ifAlive();
    if (!organ) return nullptr;
    for (int i = 0; i < organ->transform().childCount(); i++) {
        auto child = organ->transform().GetChild(i);
        // Being active is what marks a point as still to burn. Just the organ's direct children
        // are looked at, unlike the deep search in `FindByName`.
        if (child->name() != "CutPoint" || !child->activeInHierarchy()) continue;
        if (auto point = child->GetComponent<CutPoint>()) return point;
    }
    return nullptr;
}

void CutOrgan::_Start() {
    LockFingers();
    if (engine::Object* organ = FindOrgan()) organToCut = organ->handle();
}

void CutOrgan::SetCameraPos() {
    ExpertBase::SetCameraPos();
    if (Level() == 0) Advise(6);
}

void CutOrgan::_Update() {
    if (!hasGenerate) {
        hasGenerate = true;
        if (UIPlaying* screen = Screen()) screen->isExpertOperate = false;
    }
    LazerFunc* laser = Hold<LazerFunc>(GetToolIndex("jiguang"));
    CutPoint* current = laser ? laser->forceCutPoint.ifAlive() : nullptr;
    // The laser keeps its point for as long as that point is active. When it goes inactive the
    // next one is chosen: with two points the laser gets the first, then the second, and the third
    // search finds none and ends the step.
    if (!laser || (laser->force && current && current->gameObject().activeInHierarchy())) return;
    engine::Handle<CutPoint> next = NextCutPoint();
    // Without a cut point left to burn the laser has nothing to do: the step ends rather than wait.
    if (!next) return expertScript.ExpertOptFinish();
    // The cut time starts from zero for a newly chosen point, before the laser is aimed at it.
    next->SetCutTime(0);
    laser->forceCutPoint = next;
    laser->force = findScript = true;
}

// --- The removed organ, pushed out of the body.

bool ThrowOrgan::CheckIfDone() { return Data().isKeyStepFinish() || Data().canDropNewOrgan(); }

engine::Object* ThrowOrgan::FindOrgan() {
    SelectTool* registry = Registry();
    if (!registry || !registry->throwContainer) return nullptr;
    engine::Transform& container = registry->throwContainer->transform();
    switch (Case()) {
        case Disease::Brain_Change: return container.Find("Brain").ifAlive();
        case Disease::Liver_Change: {
            auto liver = container.Find("Liver");
            // What is thrown is the first child of "Liver", whereas `CutOrgan` works on "Liver"
            // itself. Without a child there is nothing to throw and the step ends.
            return liver && liver->transform().childCount() > 0 ? liver->transform().GetChild(0).ifAlive() : nullptr;
        }
        case Disease::AdrinalGlandLeft_Excise: return container.Find("AdrenalGlandLeft").ifAlive();
        case Disease::AdrinalGlandRight_Excise: return container.Find("AdrenalGlandRight").ifAlive();
        case Disease::Pancreas_Excise: return container.Find("yixian").ifAlive();
        case Disease::Spleen_Excise: return container.Find("pi").ifAlive();
        default: return nullptr;
    }
}

void ThrowOrgan::_Start() {
    if (engine::Object* organ = FindOrgan()) organToThrow = organ->handle();
    if (Level() == 5) Advise(5);
}

void ThrowOrgan::_Update() {
    engine::Object* organ = organToThrow.ifAlive();
    // Covers both a disease with no organ listed above and an organ destroyed since the start.
    if (!organ) return expertScript.ExpertOptFinish();
    SelectTool* registry = Registry();
    engine::Camera* eye = registry ? registry->mainCamera.ifAlive() : nullptr;
    if (!eye) return;
    auto body = organ->GetComponent<engine::Rigidbody>();
    // Added when the organ has none, so later frames push the same body.
    if (!body) body = organ->AddComponent<engine::Rigidbody>();
    // A kinematic body ignores forces, so this must be off before the push; zero drag keeps the
    // organ from slowing down.
    body->isKinematic = false;
    body->drag = 0;
    vec3 side = eye->transform().position() + ThrowSide * eye->transform().right();
    // The direction is normalized, so the push has a strength of 50 however long the vector is.
    // The length test avoids normalizing zero. The force is added again each frame while the step
    // runs.
    if (glm::length(side) > 0) body->AddForce(ThrowForce * glm::normalize(side));
}

// --- The replacement organ, dropped in with the carrier.

bool DropOrgan::CheckIfDone() { return isDone = Data().isKeyStepFinish(); }

void DropOrgan::SetCameraPos() {
    ExpertBase::SetCameraPos();
    if (Level() == 0) Advise(7);
}

void DropOrgan::_Update() {
    if (isDone) return;
    SelectTool* registry = Registry();
    // Tested before `Hold`, which fills an empty hand. The flag makes the bleeding stop once.
    if (!hasGenerate && registry && !registry->curTool) {
        hasGenerate = true;
        StopAllBlood();
    }
    // The carrier is taken from the fixed index 0 instead of being looked up by name like the
    // other tools.
    HeartTool* carrier = Hold<HeartTool>(0);
    if (carrier && !isBegin) carrier->force = isBegin = true;
}

// --- The inner incision with its foreign body.

bool DrawInsideWound::CheckIfDone() {
    // Also fills `startPos` and `endPos`, from which `_Update` draws. A disease without an inner
    // line has nothing to cut and counts as done.
    if (!InsideLine(startPos, endPos)) return true;
    for (auto& wound : Wounds()) {
        auto mgr = wound->GetComponent<KnifeWoundMgr>();
        // A nearby wound without a foreign body does not count as this incision.
        if (mgr && mgr->forignBodyNum > 0 && Near(*wound, startPos, endPos, InsideWoundReach)) return true;
    }
    return Data().isKeyStepFinish();
}

void DrawInsideWound::_Start() {
    if (Level() == 1 || Level() == 6) Advise(5);
    UIPlaying* screen = Screen();
    if (screen && screen->stomachTarArea) screen->stomachTarArea->SetActive(false);
    OperationCamMov* camera = OperationCamMov::Current();
    if (camera && camera->organ) camera->organ->SetActiveRecursively(true);
}

// The step ends a frame after drawing: the new wound wakes while the expert still works, so it keeps its foreign body.
void DrawInsideWound::_Update() {
    if (isDone) return;
    if (!hasDrawn) {
        hasDrawn = true;
        DrawForeignBodyTarArea(startPos, endPos);
        return;
    }
    isDone = true;
    expertScript.ExpertOptFinish();
}

engine::Handle<engine::Object> DrawInsideWound::DrawForeignBodyTarArea(vec3 start, vec3 end) {
    // The mask limits the cut to the organ layers, so skin lying over the organ is not on the list
    // of layers to hit.
    auto wound = LayWound(start, end, Layer::Mask(Layer::OrganSurface, Layer::Organ));
    auto filter = wound ? wound->GetComponent<engine::MeshFilter>() : engine::Handle<engine::MeshFilter>();
    const engine::Mesh* mesh = filter ? filter->sharedMesh.get() : nullptr;
    if (!mesh) return wound;
    // The count goes down only after a foreign body was made. It starts at 1, so a later call of
    // this method passes 0.
    if (wound_marks::GenerateForeignBody(*wound, *mesh, foreignBodyNumSingleWound,
                                         engine::Templates::Load("ForeignBody/ring")))
        foreignBodyNumSingleWound--;
    // A spot of blood where the cut went in, seen only from inside.
    int count = mesh->vertexCount();
    if (OperationCamMov::IsIn() && count > 12) {
        // Integer division gives a multiple of three near the middle of the vertices: 60 vertices
        // give 30, and 20 give 9. The result is at most half the count, so it stays in range; the
        // normals are checked separately, as there may be fewer of them.
        size_t middle = size_t(3 * (count / 6));
        vec3 normal = middle < mesh->normals().size() ? mesh->normals()[middle] : vec3(0, 1, 0);
        blood_spot::Make(mesh->vertices()[middle] + wound->transform().position(), normal, 1, false);
    }
    return wound;
}

// --- The inner suture: the foreign bodies come out at the first stitch.

bool SutureInsideWound::CheckIfDone() {
    // The result is not tested: without an inner line the two points keep their earlier values.
    InsideLine(startPos, endPos);
    tarKnifeWoundMgr = nullptr;
    for (auto& wound : Wounds()) {
        auto mgr = wound->GetComponent<KnifeWoundMgr>();
        if (!mgr || !Near(*wound, startPos, endPos, InsideWoundReach)) continue;
        // Picks a wound that still holds a foreign body or is not yet sutured, and reads its
        // stitch areas along with it. If several fit, the last one wins.
        if (mgr->forignBodyNum > 0 || !mgr->isSutured) tarKnifeWoundMgr = mgr, ReadAreas(*wound);
    }
    if (tarKnifeWoundMgr) engine::Log::Debug("area num:{}", hitAreaList.size());
    KnifeWoundMgr* target = tarKnifeWoundMgr.ifAlive();
    // The key-step flag alone is not enough, because `_Update` sets it when the foreign bodies
    // come out, before the stitching is complete.
    return Data().isKeyStepFinish() && (!target || target->isSutured);
}

void SutureInsideWound::_Start() { StopAllBlood(); }

void SutureInsideWound::_Update() {
    KnifeWoundMgr* target = tarKnifeWoundMgr.ifAlive();
    if (!target) return expertScript.ExpertOptFinish();
    if (target->isSutured) return;
    // The same sum that `Stitch` is about to test, so the foreign bodies vanish in the frame of
    // the first stitch. At t = 0.18 and a frame of 0.03 both see 0.21 > 0.2.
    if (target->forignBodyNum > 0 && t + expertScript.world().time().deltaTime > interval) {
        engine::Transform& wound = target->transform();
        // Runs backwards so that the remaining indices stay valid even if a destroyed child leaves
        // the list at once.
        for (int i = wound.childCount() - 1; i >= 0; i--) {
            auto child = wound.GetChild(i);
            // Matches the start of the name, so copies with a suffix after "ring" go too.
            if (child->name().rfind("ring", 0) == 0) expertScript.world().Destroy(*child);
        }
        // At zero this block is not entered again, and from here on the wound's own suture state
        // decides when the step is done.
        target->forignBodyNum = 0;
        Data().SetisKeyStepFinish(true);
    }
    Stitch(*target, InsideStitchReach);
}

void SutureInsideWound::OptFinish() {
    if (Level() == 1 || Level() == 6) Advise(8);
}
