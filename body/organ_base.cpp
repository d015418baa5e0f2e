/*
 * Takes an organ from set-up to removal and leaves the particulars to virtual hooks. `Start` calls
 * `OrganStart` and queues a routine that calls `DisableOperate` at the end of the frame, while
 * `Update` calls `OrganUpdate` at intervals. The laser's `SetCutTime` and direct callers meet in
 * `OrganCutOff`, which throws the organ before it calls `OnCutOff`. Two flags steer this:
 * `isOrganCutOff` bars a second removal, and `diseased_`, set by `ShowDiseased`, keeps the rings
 * visible.
 */
#include "body/organ_base.h"

#include <algorithm>

#include "body/bad_organ.h"
#include "body/cut_point.h"
#include "body/organ_bleeding.h"
#include "camera/scene_effects.h"
#include "core/data_manager.h"
#include "operation/expert_link.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace {

constexpr const char* kBadOrganMaterial = "materials/BadOrgan";
constexpr const char* kCutPointName = "CutPoint";

// The model's mesh of the same name plus `suffix` ("HeartBad" beside "Heart"), when the model has one.
std::shared_ptr<engine::Mesh> LookOf(const engine::Mesh& mesh, const std::string& suffix) {
    // Mesh names are read as model, '#', mesh: "body#Heart" with "Bad" loads "body" and looks for
    // "HeartBad". A name without '#' has no other look.
    auto hash = mesh.name.find('#');
    if (hash == std::string::npos) return nullptr;
    auto model = engine::Model::Load(mesh.name.substr(0, hash));
    auto found = model->meshes().find(mesh.name.substr(hash + 1) + suffix);
    return found == model->meshes().end() ? nullptr : found->second;
}

void SwapMesh(engine::Object& part, const std::string& suffix) {
    auto filter = part.GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    // With no such mesh the part keeps its own, and the callers still change the material.
    if (auto look = LookOf(*filter->sharedMesh, suffix)) filter->sharedMesh = look;
}

}  // namespace

void OrganBase::Bind(engine::Fields& fields) {
    fields("badOrganMat", badOrganMat);
    fields("cutTime", cutTime);
    fields("isOrganCutOff", isOrganCutOff);
    fields("organOriPos", organOriPos);
}

void OrganBase::Start() {
    badOrganMat = engine::Material::Load(kBadOrganMaterial);
    OrganStart();
    organOriPos = transform().position();
    StartRoutine(AfterFirstFrame());
}

// Only the diseased organ shows its rings; a healthy one can still be cut where its rings would be, at a cost.
engine::Routine OrganBase::AfterFirstFrame() {
    co_await engine::EndOfFrame();
    // Has to run before the test below, because `diseased_` is set in here through `ShowDiseased`.
    DisableOperate();
    if (diseased_) co_return;
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); i++) {
        auto child = t.GetChild(i);
        auto ring = child->name() == kCutPointName ? child->GetComponent<engine::MeshRenderer>() : nullptr;
        // Only the drawing is switched off; the cut point itself stays and can still be hit.
        if (ring) ring->SetEnabled(false);
    }
}

void OrganBase::Update() {
    if (world().time().frameCount % UpdateInterval != 0) return;
    OrganUpdate();
    if (transform().position().y < FallenHeight) world().Destroy(gameObject());
}

void OrganBase::OnDisable() { isDestroying = gameObject().destroying(); }

void OrganBase::SetCutTime(float value) {
    cutTime = value;
    // Once the organ is off, the value is still stored but the label is left alone.
    if (isOrganCutOff) return;
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // The limit itself does not cut: 1.5 shows 0.5 and 3 shows 1 with the organ still in place,
    // while 3.1 is cut back to 3 and takes it off.
    if (cutTime > MaxCutTime) {
        cutTime = MaxCutTime;
        OrganCutOff();
        if (screen) screen->SetCompletePercentLabel(1);
    } else if (screen) {
        screen->SetCompletePercentLabel(cutTime / MaxCutTime);
    }
}

void OrganBase::OrganCutOff() {
    if (isOrganCutOff) return;
    // Comes before the test for destruction, so the expert's step ends even when the organ neither
    // flies nor pays.
    FinishExpertStep();
    if (gameObject().destroying()) return;
    // Set before the throw and the hook, so a call back into this method from `OnCutOff` returns
    // at once.
    isOrganCutOff = true;
    Throw();
    OnCutOff();
}

// Out of the body and out of view: towards a point above the camera, with nothing to stop it.
void OrganBase::Throw() {
    auto body = gameObject().GetComponent<engine::Rigidbody>();
    if (!body) body = gameObject().AddComponent<engine::Rigidbody>();
    // Kinematic while it is being set up, so that physics does not move it; this has to end before
    // the push, as a kinematic body ignores forces.
    body->isKinematic = true;
    body->mass = ThrowMass;
    body->useGravity = false;
    gameObject().SetLayer(ThrowLayer);
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) transform().SetParent(registry->throwContainer);
    // Taken again after the change of parent; from here on it is the start of the flight, not the
    // organ's place in the body.
    organOriPos = transform().position();
    if (!gameObject().GetComponent<DestroyIfInvisible>()) gameObject().AddComponent<DestroyIfInvisible>();
    body->detectCollisions = false;
    body->isKinematic = false;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform& eye = camera->transform();
    // Normalizing makes the push 4000 strong at any distance. From an organ at the origin, with
    // the eye at (0, 10, 0) and up along z, the target is (0, 10, 5) and the force about (0, 3578,
    // 1789).
    body->AddForce(ThrowForce * engine::Normalized(eye.position() + eye.up() * ThrowLift - organOriPos));
}

void OrganBase::ChangeLayerRecurvely(engine::Object* go, int targetLayer) {
    if (go) go->SetLayerRecursively(targetLayer);
}

bool OrganBase::CaseIs(std::initializer_list<Case> cases) {
    return std::find(cases.begin(), cases.end(), CurrentCase()) != cases.end();
}

int OrganBase::Level() { return DataManager::Instance->curLevelIndex; }

void OrganBase::Pay(float health, int bleeding) {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen) return;
    // With the defaults, 100 health goes and the bleeding rate rises by 5. Without an operation
    // screen nothing is charged.
    screen->SetCurHalth(screen->CurHalth() - health);
    screen->SetLoseHealthVal(screen->LoseHealthVal() + bleeding);
}

void OrganBase::FinishExpertStep() {
    if (ExpertLink* expert = ExpertLink::Current()) expert->ExpertOptFinish();
}

void OrganBase::SetKeyStep() { DataManager::Instance->SetisKeyStepFinish(true); }

void OrganBase::SetCanDropNewOrgan() { DataManager::Instance->SetcanDropNewOrgan(true); }

void OrganBase::CheckMarkAtScreenCentre() const {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen) return;
    engine::ivec2 size{world().device().screenWidth, world().device().screenHeight};
    // Dividing by 2.0f keeps the half pixel: a height of 1081 gives 540.5.
    screen->PlayHookAnimation(engine::vec3(size.x / 2.0f, size.y / 2.0f, 0));
}

void OrganBase::ShowDiseased(engine::Object& part) {
    auto renderer = part.GetComponent<engine::MeshRenderer>();
    // A part without a renderer is not marked as diseased either, so the organ's rings are then
    // hidden.
    if (!renderer) return;
    SwapMesh(part, "Bad");
    renderer->SetSharedMaterial(badOrganMat);
    diseased_ = true;
    if (!part.GetComponent<BadOrgan>()) part.AddComponent<BadOrgan>();
}

void OrganBase::ShowGhost(engine::Object& part) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    auto renderer = part.GetComponent<engine::MeshRenderer>();
    if (renderer && registry && registry->curOrganMat) {
        SwapMesh(part, "Ghost");
        renderer->SetSharedMaterial(registry->curOrganMat);
    }
    // Done even when the material is missing: the part then looks solid, but rays still pass it.
    if (auto collider = part.GetComponent<engine::MeshCollider>()) collider->SetEnabled(false);
}

void OrganBase::RemoveChildren(engine::Object& part, bool onlyCutPoints) {
    engine::Transform& t = part.transform();
    // Runs from the last child down, so a removal cannot shift the children still to be visited.
    for (int i = t.childCount() - 1; i >= 0; i--) {
        auto child = t.GetChild(i);
        if (onlyCutPoints && child->name() != kCutPointName) continue;
        // The link is cleared before the destruction, so a point that is still reached has no
        // organ to cut.
        if (auto point = child->GetComponent<CutPoint>()) point->organBaseScript = nullptr;
        part.world().Destroy(*child);
    }
}
