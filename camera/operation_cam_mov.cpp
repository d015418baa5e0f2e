#include "camera/operation_cam_mov.h"

#include <array>

#include "body/lung.h"
#include "body/scene_light.h"
#include "camera/ambulance_scene.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "core/ui_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/animation.h"
#include "platform/animation/method_registry.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(OperationCamMov);
ENGINE_METHOD(OperationCamMov, StartAniFinish);

namespace {

constexpr engine::vec3 FirstLevelPose{-11, 18.66f, 3.7421f}, RoomPose{-11, 19.3f, 2};
// Training operation -3 begins inside the reference body, over the heart, and comes out over the chest.
constexpr engine::vec3 InsidePose{-85, 21.3f, -27.42f}, InsideEuler{90, 180, 0};
constexpr engine::vec3 TrainingOutPos{-11.066f, 20, 1.65f}, TrainingOutEuler{70, 180, 0};
// The glide's target for a case without a target line: the training point on the chest's skin.
constexpr engine::vec3 TrainingPoint{0, 3.1f, 0.9f};

constexpr int GlandLessonLevel = 5;  // the first case that takes an organ out by hand

int Level() { return DataManager::Instance->curLevelIndex; }

}  // namespace

void OperationCamMov::Bind(engine::Fields& fields) {
    fields("camPosLimit", camPosLimit);
    fields("curScence", curScence);
    fields("isIn", isIn);
    fields("isStartAniFinish", isStartAniFinish);
    fields("stopAniPlay", stopAniPlay);
    fields("moveInStartPos", moveInStartPos);
    fields("moveInTargetPos", moveInTargetPos);
    fields("movInMidPos", movInMidPos);
    fields("moveInZAngle", moveInZAngle);
    fields("maskGo", maskGo);
    fields("ambulanceCar", ambulanceCar);
    fields("organ", organ);
    fields("throwCon", throwCon);
    fields("road", road);
}

void OperationCamMov::Awake() {
    if (!Instance) Instance = this;
}

void OperationCamMov::Start() {
    MakeController();
    stopAniPlay = true;
    canMoveOut = isIn = canMoveIn = false;
    isStartAniFinish = curScence != ScenceName::Ambulance;
    PlaceAtStart();
    if (curScence == ScenceName::Ambulance && ambulanceCar) {
        if (auto clip = ambulanceCar->GetComponent<engine::Animation>()) clip->Play("AmbulanceCar");
    }
    if (maskGo) {
        maskGo->SetActive(false);
        const engine::Device& device = world().device();
        maskGo->transform().SetLocalScale({float(device.screenWidth) / float(device.screenHeight), 1, 1});
    }
    if (Level() == UIPlaying::TrainingLevelB) StartInside();
}

void OperationCamMov::MakeController() {
    std::array<float, 6> limits{};
    for (size_t i = 0; i < limits.size() && i < camPosLimit.size(); i++) limits[i] = camPosLimit[i];
    camMoveClass = std::make_unique<CameraMoveInterface>(gameObject(), limits);
    camMoveClass->MovInFinish.Subscribe(this, [this](bool showNurse) { OnMovInFinish(showNurse); });
    camMoveClass->MovOutFinish.Subscribe(this, [this](bool expert) { OnMovOutFinish(expert); });
    camMoveClass->OnCamMove.Subscribe(this, [this](float coef) { OnCamScaleChange(coef); });
    // The glide centres on the case's target line; a case without one, on the chest's training point.
    camMoveClass->targetLine = [] {
        SelectTool* registry = SelectTool::Instance.ifAlive();
        engine::vec3 start{0}, end{0};
        if (registry) registry->GetTarAreaStartEndPos(start, end);
        if (start != engine::vec3(0) || end != engine::vec3(0)) return std::pair{start, end};
        engine::vec3 p = registry && registry->patientBody
                             ? registry->patientBody->transform().TransformPoint(TrainingPoint)
                             : engine::vec3(-11, 9, -1.9f);
        return std::pair{p, p};
    };
}

void OperationCamMov::PlaceAtStart() {
    if (curScence != ScenceName::Normal || Level() < 0) return;
    transform().SetLocalPosition(Level() == 0 ? FirstLevelPose : RoomPose);
}

void OperationCamMov::StartInside() {
    LockFinger();
    transform().SetLocalPosition(InsidePose);
    transform().SetLocalEulerAngles(InsideEuler);
    camMoveClass->tarMovOutPos = TrainingOutPos;
    camMoveClass->startMovInEulerAngle = TrainingOutEuler;
    OnMovInFinish(true);
}

void OperationCamMov::OnDisable() { camMoveClass.reset(); }

void OperationCamMov::LateUpdate() {
    if (!camMoveClass) return;
    if (canMoveIn) {
        camMoveClass->StartMovIn(moveInStartPos, moveInTargetPos, movInMidPos);
        canMoveIn = false;
    }
    if (canMoveOut) {
        camMoveClass->StartMovOut();
        canMoveOut = false;
    }
    if (curScence == ScenceName::Ambulance) BumpCheck();
    if (isStartAniFinish) camMoveClass->CameraMove();
}

// --- Requests from the camera button.

void OperationCamMov::CanMoveIn(engine::vec3 startPos, engine::vec3 tarPos, engine::vec3 midPos) {
    LockFinger();
    moveInStartPos = {startPos.x, transform().position().y, startPos.z};
    moveInTargetPos = tarPos;
    movInMidPos = midPos;
    canMoveIn = stopAniPlay = true;
    if (curScence == ScenceName::Ambulance) SetScence(true);
}

void OperationCamMov::CanMoveOut() { canMoveOut = stopAniPlay = true; }

bool OperationCamMov::isMoving() const { return camMoveClass && (camMoveClass->isMoving || AmbulanceAniIsPlaying()); }

// --- Arriving inside and coming back out.

void OperationCamMov::OnMovInFinish(bool showNurse) {
    isIn = true;
    InsideAdvice(showNurse);
    UITutorial::CameraArrived(true);
    stopAniPlay = false;
    SetMaskAvalaible();
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) {
        screen->OnToolCancelBtnClick();
        screen->ShowCamMovPlus(false);
        // Whatever greyed the button during the dive (a retractor put away), the way back out stays open.
        if (Level() >= 0) screen->EnableCamMovBtn();
    }
    OnMovInFinishListener.Raise();
    outsideShownBeforeDive_ = Sees(OutsideOnlyLayer);
    ShowLayer(OutsideOnlyLayer, false);
    if (Level() == UIPlaying::TrainingLevelA) StartRoutine(TrainingArrival());
    if (Level() == GlandLessonLevel && !DataManager::Instance->HasShowAdrenalExiseTutorial()) AdrenalHint();
    if (curScence == ScenceName::Ambulance) SetScence(true);
}

void OperationCamMov::InsideAdvice(bool showNurse) const {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen) return;
    int level = Level();
    if ((level == 0 && screen->sbTutorial) || ((level == 1 || level == 2) && showNurse)) screen->adviceIndex = 4;
    if (level == 0 && showNurse) UISBTutorial::Advise(10);
}

// The first training operation holds its clock while the nurse explains the inside; her lines come with her.
engine::Routine OperationCamMov::TrainingArrival() {
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->PauseTimer();
    co_await engine::Seconds(2);
}

// Level 5 points at the adrenal gland to drag out, when the gland is on the screen. The gland is found by the organ
// that the case takes out, wherever the body keeps it.
void OperationCamMov::AdrenalHint() const {
    bool left = DiseaseMgr::Instance->curDiseaseType == DiseaseMgr::DiseaseType::AdrinalGlandLeft_Excise;
    auto side = left ? LungR3::OrganPartType::AdrinalGlandLeft : LungR3::OrganPartType::AdrinalGlandRight;
    engine::Object* gland = nullptr;
    for (const auto& part : world().FindObjectsOfType<LungR3>()) {
        if (part && part->type == side) gland = &part->gameObject();
    }
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!gland || !registry || !registry->mainCamera) {
        engine::Log::Info("Can not find adrenal gameobject");
        return;
    }
    engine::vec3 point = registry->mainCamera->WorldToScreenPoint(gland->transform().position());
    point.z = 0;
    engine::Log::Info("AdrenalScreenPosition:({}, {})", point.x, point.y);
    const engine::Device& device = world().device();
    if (point.x < 0 || point.y < 0 || point.x > float(device.screenWidth) || point.y > float(device.screenHeight))
        return;
    UITutorial::StartAdrenalExise(point, GetGestureEndPos(point));
}

void OperationCamMov::OnMovOutFinish(bool isExpertOpt) {
    OutsideAdvice(isExpertOpt);
    UITutorial::CameraArrived(false);
    if (maskGo) maskGo->SetActive(false);
    stopAniPlay = false;
    OnMovOutFinishListener.Raise();
    isIn = false;
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) {
        screen->OnToolCancelBtnClick();
        screen->ShowCamMovPlus(true);
    }
    if (curScence == ScenceName::Ambulance) SetScence(false);
    // Coming back shows the outside as it was before the dive: the ambulance's outside, hidden since its intro,
    // would otherwise cover the stretcher. The expert's jump out always shows it.
    ShowLayer(OutsideOnlyLayer, isExpertOpt || outsideShownBeforeDive_);
}

void OperationCamMov::OutsideAdvice(bool isExpertOpt) const {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen) return;
    int level = Level();
    if (level == 5) screen->adviceIndex = 5;
    if (isExpertOpt) return;
    if (level == 0 && screen->sbTutorial) {
        screen->adviceIndex = 8;
    } else if (level == 2) {
        screen->adviceIndex = 6;
    }
}

// --- The intro, the mask, the ambulance.

void OperationCamMov::StartAniFinish() {
    isStartAniFinish = true;
    stopAniPlay = false;
    if (curScence == ScenceName::Ambulance) {
        if (CarAniEvent::building) world().Destroy(*CarAniEvent::building);
        ShowLayer(OutsideOnlyLayer, false);
        for (int layer : AmbulanceShownLayers) ShowLayer(layer, true);
    }
    if (Level() == 1) UISBTutorial::Advise(0, false);
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->ShowAfterIntro();
}

// The main camera's scene light switches itself off where the picture cannot afford overlays; the mask goes with it.
void OperationCamMov::SetMaskAvalaible() {
    if (!maskGo || DataManager::Instance->IsLowPerformance()) return;
    if (!testMaskScript) {
        if (engine::Camera* main = engine::Camera::main()) testMaskScript = main->gameObject().GetComponent<TestMask>();
    }
    if (testMaskScript && !testMaskScript->enabled()) return;
    maskGo->SetActive(true);
}

void OperationCamMov::SetScence(bool isActive) {
    if (organ) organ->SetActiveRecursively(isActive);
    if (throwCon) throwCon->SetActiveRecursively(isActive);
    if (road) road->SetActiveRecursively(!isActive);
}

bool OperationCamMov::AmbulanceAniIsPlaying() const {
    auto clip = gameObject().GetComponent<engine::Animation>();
    return clip && clip->isPlaying();
}

void OperationCamMov::BumpCheck() {
    if (Level() == 1 || stopAniPlay || AmbulanceAniIsPlaying()) return;
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->ToolIndex() == InsideTool) return;
    UIManager* ui = UIManager::Instance.ifAlive();
    if (ui && ui->TopPanelType() != UIPanelType::Null) return;
    double now = world().time().time;
    if (now - startTime < BumpInterval) return;
    auto clip = gameObject().GetComponent<engine::Animation>();
    if (!clip || !clip->Play("Bump")) return;
    (*clip)["Bump"].speed = 2;
    startTime = now;
}

void OperationCamMov::ShowLayer(int layer, bool shown) const {
    auto camera = gameObject().GetComponentInChildren<engine::Camera>(true);
    if (!camera) return;
    if (shown) {
        camera->cullingMask |= int32_t(1u << layer);
    } else {
        camera->cullingMask &= ~int32_t(1u << layer);
    }
}

bool OperationCamMov::Sees(int layer) const {
    auto camera = gameObject().GetComponentInChildren<engine::Camera>(true);
    return !camera || camera->Sees(layer);
}

// --- Controller wrappers.

void OperationCamMov::LockFinger() {
    if (!camMoveClass) return;
    camMoveClass->LockOneFingerMov();
    camMoveClass->LockTwoFingerMov();
}

// During a dive or a move out the fingers stay locked: the move's end decides whether they may move the camera (a
// touch that ended mid-dive, say on the cancel button, would otherwise glide the camera back out of the patient).
void OperationCamMov::UnlockFinger() {
    if (!camMoveClass || camMoveClass->isMoving) return;
    camMoveClass->UnlockOneFingerMov();
    camMoveClass->UnlockTwoFingerMov();
}

void OperationCamMov::LockTwoFinger() {
    if (camMoveClass) camMoveClass->LockTwoFingerMov();
}

// Inside the patient the camera stays put whatever an instrument asks.
void OperationCamMov::UnlockTwoFinger() {
    if (camMoveClass && !isIn && !camMoveClass->isMoving) camMoveClass->UnlockTwoFingerMov();
}

void OperationCamMov::SetMovBackState(bool canMovBack) {
    if (camMoveClass) camMoveClass->canMovBack = canMovBack;
}

void OperationCamMov::SetStartMovInAngle(engine::vec3 angle) {
    if (camMoveClass) camMoveClass->startMovInEulerAngle = angle;
}

void OperationCamMov::SetTarMovOutPos(engine::vec3 pos, bool useEuler) {
    if (!camMoveClass) return;
    camMoveClass->tarMovOutPos = pos;
    if (useEuler) camMoveClass->startMovInEulerAngle = transform().eulerAngles();
}

void OperationCamMov::OnCamScaleChange(float coef) {
    if (OnScaleChange.hasSubscribers()) OnScaleChange.Raise(coef);
}

// The drag-out hint runs a third of the screen's width from the point towards the far corner.
engine::vec3 OperationCamMov::GetGestureEndPos(engine::vec3 s) const {
    const engine::Device& device = world().device();
    int w = device.screenWidth, h = device.screenHeight;
    bool left = s.x<float(w / 2), above = s.y> float(h / 2);
    engine::vec3 aim{left ? float(w) : 0.0f, above ? 0.0f : float(h), 0};
    return s + engine::Normalized(aim - s) * (float(w) / 3);
}
