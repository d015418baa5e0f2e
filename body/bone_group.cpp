/*
 * Prepares parts of the patient's body as they start. The bone group works in a fixed order: its
 * colliders become triggers, then the extra bones are added, then the children of `TutorialBone`
 * get rigid bodies. The extra bones arrive after the collider loop, so their own colliders keep
 * their settings. The layer switch acts only when called, and the health button is wired once and
 * does its work on each click.
 */
#include "body/bone_group.h"

#include "body/body_layers.h"
#include "core/button_base.h"
#include "core/data_manager.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/method_registry.h"
#include "platform/data/templates.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

ENGINE_COMPONENT(GenerateOtherBone);
ENGINE_COMPONENT(ChangeForeignBodyLayer);
ENGINE_COMPONENT(AddBlood);
ENGINE_METHOD(ChangeForeignBodyLayer, ChangeLayer);

namespace {
constexpr const char* kOtherBone = "OtherBone";
constexpr const char* kTutorialBone = "TutorialBone";
}  // namespace

void GenerateOtherBone::Start() {
    for (auto& collider : gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        if (collider->isTrigger()) continue;
        auto* mesh = dynamic_cast<engine::MeshCollider*>(collider.get());
        // A mesh collider that is not convex is skipped and keeps its state; other shapes fail the
        // cast and go on.
        if (mesh && !mesh->convex) continue;
        collider->SetTrigger(true);
    }
    const DataManager& data = *DataManager::Instance;
    if (!data.IsLowPerformance() && !data.IsMidPerformance()) {
        if (auto extra = engine::Templates::TryLoad(kOtherBone)) {
            auto bones = engine::Templates::Instantiate(extra, world(), gameObject().handle());
            bones->transform().SetLocalPosition(engine::vec3(0));
            // With w first, this is the identity rotation.
            bones->transform().SetLocalRotation(engine::quat(1, 0, 0, 0));
        }
    }
    auto thrown = transform().Find(kTutorialBone);
    if (!thrown) return;
    for (int i = 0; i < thrown->transform().childCount(); i++) {
        auto bone = thrown->transform().GetChild(i);
        // Gravity is turned off only on a body added here; a bone that already has one keeps its
        // settings.
        if (!bone->GetComponent<engine::Rigidbody>()) bone->AddComponent<engine::Rigidbody>()->useGravity = false;
    }
}

void ChangeForeignBodyLayer::ChangeLayer() { gameObject().SetLayer(Layer::ForeignBody); }

void AddBlood::Start() {
    btnBase = gameObject().GetComponent<ButtonBase>();
    if (!btnBase) return;
    btnBase->OnClick = [](ButtonBase&) {
        // The screen is looked up at click time, so a click after it has gone does nothing.
        if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->SetCurHalth(screen->CurHalth() + Gift);
    };
    btnBase->Init(false, true, true);
}
