/*
 * Starts an operation scene and keeps its shared state. Awake claims Instance; Start spawns the
 * patient and begins routines that wait for the end of the frame, where the tool list is ordered
 * first, because models look up their places in it and generateList and toolMap are built from it.
 * After that the camera's arrival events pass through the Regular() check and out as SetStateIfIn
 * or SetStateIfOut, to which the tool models listen. In the CT room only the patient and the list
 * work are done. The remaining methods serve the running operation: recorded points, layers, the
 * training bones and the tool camera.
 */
#include "operation/select_tool.h"

#include <algorithm>
#include <string>

#include "body/wrong_blood_mgr.h"
#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "operation/generate_tool_by_name.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(SelectTool);

namespace {

// The patient's index is appended to this, so index 2 loads "PatientPrefab/patient2".
constexpr std::string_view kPatientTemplate = "PatientPrefab/patient";
constexpr std::string_view kDefibrillator = "ChuChan";
constexpr const char* kCutPoint = "CutPoint";
constexpr int kThrowLayer = 14;  // the layer named "Throw": removed organs
constexpr float kLiverMass = 3;
// The bar's order on regular levels, as places of the scene's list; the training operations swap instead.
constexpr std::array<int, 14> kBarOrder{10, 9, 3, 4, 5, 0, 11, 2, 1, 12, 7, 13, 6, 8};
// The swaps run one after another, each on the result of the one before: the first five places end
// up holding the scene's models 10, 9, 3, 4 and 2.
constexpr std::pair<int, int> kFirstTrainingSwaps[] = {{0, 10}, {1, 9}, {2, 3}, {3, 4}};
// The first six places end up holding models 1, 2, 11, 14, 5 and 0. The last pair needs a list of
// at least fifteen entries, since at() throws on a missing place.
constexpr std::pair<int, int> kSecondTrainingSwaps[] = {{4, 5}, {5, 0}, {0, 1}, {1, 2}, {2, 11}, {3, 14}};
// The organ looks of the two performance modes.
constexpr const char* kLowEffect = "materials/LowEffect";
constexpr const char* kHighEffect = "materials/HighEffect";
constexpr engine::Color kLowTint{0.165f, 0.216f, 0.41f, 0.2f};
constexpr engine::Color kHighTint{0.612f, 0, 0.165f, 1};
constexpr const char* kHighTintProperty = "_node_5318";
// The training bones fly up and away, spinning.
constexpr float kBoneLift = 30, kBoneTorque = 500, kBoneForce = 400;

DataManager& Data() { return *DataManager::Instance; }

}  // namespace

void SelectTool::Bind(engine::Fields& fields) {
    fields("toolList", toolList);
    fields("mainCamera", mainCamera);
    fields("toolCamera", toolCamera);
    fields("toolCam", toolCam);
    fields("CTBed", CTBed);
    fields("comPatientBody", comPatientBody);
    fields("throwContainer", throwContainer);
    fields("tutorialBone", tutorialBone);
    fields("centerBone", centerBone);
    fields("heartTutorialGo", heartTutorialGo);
    fields("brain", brain);
    fields("liver", liver);
    fields("heart", heart);
    fields("stomach", stomach);
    fields("kidneyLeft", kidneyLeft);
    fields("kidneyRight", kidneyRight);
    fields("lineMat", lineMat);
    fields("chuChanLocalPos", chuChanLocalPos);
    fields("chuChanLocalEuler", chuChanLocalEuler);
    fields("knifeWoundContainer", knifeWoundContainer);
    fields("cureWoundContainer", cureWoundContainer);
    fields("surturePromptContainer", surturePromptContainer);
    fields("bandageContainer", bandageContainer);
    fields("wrongOptBloodContainer", wrongOptBloodContainer);
    fields("patientBody", patientBody);
    fields("curTool", curTool);
    fields("toolIndex", toolIndex);
    BindMadeAtStart(fields);
}

void SelectTool::BindMadeAtStart(engine::Fields& fields) {
    fields("generateList", generateList);
    fields("AEDIndex", AEDIndex);
    fields("toolMap", toolMap);
    fields("wrongOptBloodPrb", wrongOptBloodPrb);
    fields("curOrganMat", curOrganMat);
    fields("brainOriPos", brainOriPos);
    fields("liverOriPos", liverOriPos);
    fields("heartOriPos", heartOriPos);
    fields("kidneyLOriPos", kidneyLOriPos);
    fields("kidneyROriPos", kidneyROriPos);
    fields("stomachOriPos", stomachOriPos);
    fields("brainOriRot", brainOriRot);
    fields("liverOriRot", liverOriRot);
    fields("heartOriRot", heartOriRot);
    fields("kidneyLOriRot", kidneyLOriRot);
    fields("kidneyROriRot", kidneyROriRot);
    fields("stomachOriRot", stomachOriRot);
    fields("anesthesiaPosList", anesthesiaPosList);
    fields("disinfectionPosList", disinfectionPosList);
    fields("posIndex", posIndex);
    fields("disinfPosIndex", disinfPosIndex);
    fields("tutorialPos", tutorialPos);
    fields("amputationPos", amputationPos);
    fields("foreignBodyPos", foreignBodyPos);
}

void SelectTool::Awake() {
    // The first registry to wake keeps the place; a second one does not replace it.
    if (!Instance) Instance = this;
}

void SelectTool::OnDisable() {
    // Only the registry that holds Instance clears it, so disabling another one leaves the active
    // one reachable.
    if (Instance.get() == this) Instance = nullptr;
}

bool SelectTool::Regular() { return Data().curLevelIndex >= 0; }

// The end-of-frame steps run in the order in which they begin: the list first, whose members the others use.
void SelectTool::Start() {
    StartRoutine(PrepareToolList());
    SpawnPatient();
    // The routine for the tool list has already begun here, so the list is ordered in the CT room
    // too; the camera rules, the organ material and the mapping are left out.
    if (OperationCamMov::CurrentScence() == OperationCamMov::ScenceName::CTRoom) return;
    curTool = nullptr;
    toolIndex = -1;
    SubscribeCamera();
    StartRoutine(BroadcastOutside());
    ChooseOrganMaterial();
    StartRoutine(ReadMapping());
}

void SelectTool::SpawnPatient() {
    std::string path = std::string(kPatientTemplate) + std::to_string(DiseaseMgr::Instance->patientIndex);
    patientBody = engine::Templates::Instantiate(path, world());
    if (OperationCamMov::CurrentScence() == OperationCamMov::ScenceName::CTRoom && CTBed) {
        patientBody->transform().SetParent(CTBed, false);
    }
}

// The camera rules follow the camera moving in and out, on regular levels only.
void SelectTool::SubscribeCamera() {
    OperationCamMov* camera = OperationCamMov::Current();
    if (!camera) return;
    camera->OnMovInFinishListener.Subscribe(this, [this] { SetToolStateIfIn(); });
    camera->OnMovOutFinishListener.Subscribe(this, [this] { SetToolStateIfOut(); });
}

void SelectTool::SetToolStateIfIn() {
    if (Regular()) SetStateIfIn.Raise();
}

void SelectTool::SetToolStateIfOut() {
    if (Regular()) SetStateIfOut.Raise();
}

engine::Routine SelectTool::BroadcastOutside() {
    co_await engine::EndOfFrame();
    // Raised directly and not through SetToolStateIfOut, so training levels get this first outside
    // pass as well.
    SetStateIfOut.Raise();
}

// The reference body takes the loaded material itself; the tinted copy is the organs' see-through look.
void SelectTool::ChooseOrganMaterial() {
    bool low = Data().IsLowPerformance();
    auto loaded = engine::Material::Load(low ? kLowEffect : kHighEffect);
    // The tint goes onto a copy, because the loaded material is shared with the reference body
    // below and would change along with it.
    curOrganMat = std::make_shared<engine::Material>(*loaded);
    low ? curOrganMat->SetColor(kLowTint) : curOrganMat->SetColor(kHighTintProperty, kHighTint);
    if (!comPatientBody) return;
    if (auto renderer = comPatientBody->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(loaded);
}

// The patient mapping and the organ rectangle are read here by the target lines.
engine::Routine SelectTool::ReadMapping() {
    co_await engine::EndOfFrame();
    ParsePatientOperationPos(DiseaseMgr::Instance->patientIndex);
    GetOrganRect();
    UPdateToolEquipState();
}

engine::Routine SelectTool::PrepareToolList() {
    co_await engine::EndOfFrame();
    OrderToolList();
    // The poses are recorded before the liver change moves the liver under another parent and
    // gives it a body.
    RecordOrganPoses();
    MakeContainers();
    if (DiseaseMgr::Instance->curDiseaseType == DiseaseMgr::DiseaseType::Liver_Change) PrepareLiverChange();
    anesthesiaPosList.clear();
    disinfectionPosList.clear();
    // The write positions go back to 0 together with the emptied lists, so that once a list is
    // full again its oldest point is replaced first.
    posIndex = disinfPosIndex = 0;
    BuildGenerateList();
    StartRoutine(LaterStockPass());
}

engine::Routine SelectTool::LaterStockPass() {
    // A further end-of-frame puts the stock rule after the outside broadcast, which would
    // otherwise overwrite its result.
    co_await engine::EndOfFrame();
    UpdateToolNum();
}

void SelectTool::OrderToolList() {
    int level = Data().curLevelIndex;
    auto swap = [this](auto& swaps) {
        for (auto [a, b] : swaps) std::swap(toolList.at(size_t(a)), toolList.at(size_t(b)));
    };
    if (level == UIPlaying::TrainingLevelA) swap(kFirstTrainingSwaps);
    if (level == UIPlaying::TrainingLevelB) swap(kSecondTrainingSwaps);
    if (level >= 0) SortToolList();
}

// An appended replacement organ leads the bar; the scene's models follow in the bar's order.
void SelectTool::SortToolList() {
    // Places are read from a copy, since toolList is overwritten while the new order is being
    // written.
    auto copy = toolList;
    int shift = 0;
    // With 15 entries the last one goes to place 0 and the scene's models follow from place 1:
    // model 10 at 1, model 9 at 2. With 14 entries shift stays 0 and model 10 takes place 0.
    if (copy.size() > size_t(SceneToolCount)) {
        toolList[0] = copy.back();
        copy.pop_back();
        shift = 1;
    }
    for (size_t i = 0; i < kBarOrder.size() && shift + i < toolList.size(); i++) {
        auto& model = copy.at(size_t(kBarOrder[i]));
        toolList[shift + i] = model;
        // The place is counted after the shift, so a leading organ moves it up by one.
        if (model && model->name() == kDefibrillator) AEDIndex = int(shift + i);
    }
}

void SelectTool::RecordOrganPoses() {
    auto record = [](const engine::Handle<engine::Object>& organ, engine::vec3& pos, engine::quat& rot) {
        // An organ missing from the scene keeps the default pose: position zero and no rotation.
        if (!organ) return;
        pos = organ->transform().position();
        rot = organ->transform().rotation();
    };
    record(brain, brainOriPos, brainOriRot);
    record(liver, liverOriPos, liverOriRot);
    record(heart, heartOriPos, heartOriRot);
    record(kidneyLeft, kidneyLOriPos, kidneyLOriRot);
    record(kidneyRight, kidneyROriPos, kidneyROriRot);
    record(stomach, stomachOriPos, stomachOriRot);
}

// The wrong-cut blood's container gets its manager (WrongBloodMgr) and its template with the bleeding's own work.
void SelectTool::MakeContainers() {
    auto make = [this](engine::Handle<engine::Object>& container, const char* name) {
        // A container that is already set is kept; an empty handle gets a new object.
        if (!container) container = world().CreateObject(name);
    };
    make(knifeWoundContainer, "KnifeWoundContainer");
    make(cureWoundContainer, "CureWoundContainer");
    make(surturePromptContainer, "SurturePromptContainer");
    make(bandageContainer, "BandageContainer");
    make(wrongOptBloodContainer, "WrongOptBloodContainer");
    if (!wrongOptBloodContainer->GetComponent<WrongBloodMgr>()) wrongOptBloodContainer->AddComponent<WrongBloodMgr>();
    wrongOptBloodPrb = engine::Templates::TryLoad("WrongOptBlood");
}

// In a liver change the whole liver can be lifted out; its cut points stay where the laser finds them.
void SelectTool::PrepareLiverChange() {
    if (!liver) return;
    liver->transform().SetParent(throwContainer);
    auto body = liver->GetComponent<engine::Rigidbody>();
    if (!body) body = liver->AddComponent<engine::Rigidbody>();
    // Without gravity and kinematic, the liver is not moved by physics while it still lies in the
    // patient.
    body->useGravity = false;
    body->isKinematic = true;
    body->mass = kLiverMass;
    SetLayerRecursively(liver.get(), kThrowLayer);
}

void SelectTool::BuildGenerateList() {
    generateList.clear();
    for (auto& model : toolList) {
        // Empty entries and models without the component are left out, so a place in generateList
        // can be lower than the same model's place in toolList.
        if (auto tool = model ? model->GetComponent<GenerateToolByName>() : nullptr) generateList.push_back(tool);
    }
    for (size_t k = 0; k < shopToolNameList.size(); k++) {
        auto found = std::find_if(generateList.begin(), generateList.end(),
                                  [k](auto& g) { return g->toolName == shopToolNameList[k]; });
        // The stored place counts in generateList: if "Knife" is found at place 3, toolMap[0]
        // becomes 3. An instrument that is not found keeps its earlier value.
        if (found != generateList.end()) toolMap[k] = int(found - generateList.begin());
    }
}

void SelectTool::SetLayerRecursively(engine::Object* go, int layer) {
    // The recursion stops at a cut point, so the cut point and everything below it keep their own
    // layer.
    if (!go || go->name() == kCutPoint) return;
    go->SetLayer(layer);
    engine::Transform& t = go->transform();
    for (int i = 0; i < t.childCount(); i++) SetLayerRecursively(t.GetChild(i).get(), layer);
}

void SelectTool::Record(std::vector<engine::vec3>& ring, int& index, engine::vec3 pos) {
    // The first 100 points are appended and index stays as it is. From then on the oldest point is
    // overwritten: the 101st goes to place 0, the 102nd to place 1, and after place 99 index
    // returns to 0. A full list is therefore no longer in order of time.
    if (ring.size() < size_t(RingSize)) {
        ring.push_back(pos);
        return;
    }
    ring[size_t(index)] = pos;
    index = (index + 1) % RingSize;
}

engine::vec3 SelectTool::TutorialScreenPos() const {
    return mainCamera ? mainCamera->WorldToScreenPoint(tutorialPos) : engine::vec3(0);
}

void SelectTool::FlyBones() {
    // The flag is set even when the scene has no training bone to move.
    Data().isBoneFlys = true;
    if (!tutorialBone) return;
    engine::Transform& group = tutorialBone->transform();
    engine::Random& random = world().random();
    for (int i = 0; i < group.childCount(); i++) {
        auto child = group.GetChild(i);
        auto body = child->GetComponent<engine::Rigidbody>();
        if (!body) continue;
        // The lift outweighs a small offset from the group's centre: an offset of (1, 0, 0)
        // becomes (1, 30, 0), which normalises to about (0.03, 1, 0), almost straight up with a
        // slight drift outwards.
        engine::vec3 d =
            engine::Normalized(child->transform().position() - group.position() + kBoneLift * engine::vec3(0, 1, 0));
        float a = float(random.Range(1, 5));
        // The random weight tilts the spin axis between up and sideways: a = 1 gives (4, 1, 0),
        // normalised to about (0.97, 0.24, 0). Normalising keeps the torque at kBoneTorque for any
        // weight, while the force below does vary, with a factor of 2 giving 800.
        body->AddTorque(kBoneTorque * engine::Normalized(a * engine::vec3(0, 1, 0) + (5 - a) * engine::vec3(1, 0, 0)));
        body->AddForce(d * kBoneForce * float(random.Range(1, 4)));
    }
}

void SelectTool::DisableToolCamera() {
    if (toolCamera) toolCamera->SetEnabled(false);
}

void SelectTool::EnableToolCamera() {
    if (toolCamera) toolCamera->SetEnabled(true);
}
