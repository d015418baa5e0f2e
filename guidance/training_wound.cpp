// The second training operation's wound: a cut along the body over the training point, made once the patient
// lies in place, with its stitch areas and hidden stitch prompt, for the needle and the gauze at the end.
#include "body/body_layers.h"
#include "body/knife_wound_mgr.h"
#include "body/wound_marks.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/data/templates.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace {

constexpr int kWaitFrames = 5;  // the patient and the registry's containers are in place by then
constexpr float kWoundWidth = 0.2f;
constexpr engine::vec3 kForward{0, 0, 1};

}  // namespace

engine::Routine UITutorial::DrawTutorialWound() {
    for (int i = 0; i < kWaitFrames; i++) co_await engine::EndOfFrame();
    engine::Log::Debug("Draw Tutorial Wound");
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->knifeWoundContainer) co_return;
    auto wound = engine::Templates::Instantiate(engine::Templates::Load("Assistant/Wound"), world(),
                                                registry->knifeWoundContainer);
    auto mgr = wound->GetComponent<KnifeWoundMgr>();
    if (mgr) {
        mgr->SetEnabled(true);
        mgr->cureWoundContainer = registry->cureWoundContainer;
        mgr->ManualStart();
    }
    auto filter = wound->GetComponent<engine::MeshFilter>();
    if (!filter) filter = wound->AddComponent<engine::MeshFilter>();
    engine::vec3 at = registry->tutorialPos;
    filter->sharedMesh = UIPlaying::DrawMesh(*filter, at - kForward, at + kForward, kWoundWidth, true,
                                             Layer::Mask(Layer::Skin, Layer::Clothes));
    if (!filter->sharedMesh) co_return;
    engine::Log::Debug("num:{}", filter->sharedMesh->vertexCount());
    if (mgr) mgr->GenerateTargetArea();
    wound_marks::GenerateSurturePromptArea(*wound, *filter->sharedMesh,
                                           engine::Material::Load("materials/SurturePrompt"));
}
