#include "tools/retractor_func.h"

#include <algorithm>
#include <cmath>

#include "body/body_layers.h"
#include "body/knife_wound_mgr.h"
#include "body/wound_strip.h"
#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "guidance/ui_sb_tutorial.h"
#include "guidance/ui_tutorial.h"
#include "operation/expert_link.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/tool_fun_mgr.h"
#include "tools/tool_move.h"

ENGINE_COMPONENT(RetractorFunc);

namespace {

using engine::vec3;

constexpr int kSkinMask = 1 << Layer::Skin;
constexpr vec3 kWorldUp{0, 1, 0}, kWorldForward{0, 0, 1}, kWorldRight{1, 0, 0};
// The pose under the finger, as the tool camera shows it: blades across the view, tilted to show the bar.
constexpr vec3 kSelectionEuler{-18, 62, 0};
constexpr float kHandScale = 2.5f;  // larger under the finger; seated on the wound it takes its own size

vec3 Flat(vec3 v) { return {v.x, 0, v.z}; }

// An angle of the dive's roll, folded into -90..90 by the side that its cross product names.
float Fold(float a, float s) {
    if (a > 90) return s < 0 ? 180 - a : a - 180;
    return s < 0 ? -a : a;
}

bool Guided() { return DataManager::Instance->IsTutorialLevel(); }

}  // namespace

void RetractorFunc::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("mainCam", mainCam);
    fields("toolCam", toolCam);
    fields("woundContainer", woundContainer);
    fields("patientBody", patientBody);
    fields("comPatientBody", comPatientBody);
    fields("rightGo", rightGo);
    fields("leftGo", leftGo);
    fields("curWound", curWound);
    fields("force", force);
    fields("canDrag", canDrag);
    fields("t", t);
}

void RetractorFunc::ToolBegin() {
    SelectionPose();
    canSearch = canDrag = doOnece = true;
    if (DataManager::Instance->curLevelIndex < 0) PrepareTutorial();
    // In advice mode a finger taps the first incision, where the retractor is to sit.
    SelectTool* registry = SelectTool::Instance.ifAlive();
    engine::Object* wounds = registry ? registry->knifeWoundContainer.ifAlive() : nullptr;
    UISBTutorial* advice = UISBTutorial::Instance.ifAlive();
    if (advice && wounds && wounds->transform().childCount() > 0) advice->ShowClickFinger();
}

void RetractorFunc::PrepareTutorial() {
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!overlay || !registry || !registry->knifeWoundContainer || !registry->mainCamera) return;
    const engine::Transform& wounds = registry->knifeWoundContainer->transform();
    engine::Handle<engine::Object> nearest;
    for (int i = 0; i < wounds.childCount(); i++) {
        engine::Handle<engine::Object> wound = wounds.GetChild(i);
        vec3 at = wound->transform().position();
        if (!nearest || glm::distance(at, registry->tutorialPos) <
                            glm::distance(nearest->transform().position(), registry->tutorialPos))
            nearest = wound;
    }
    if (!nearest) return;
    vec3 local = overlay->ScreenToLocal(registry->mainCamera->WorldToScreenPoint(nearest->transform().position()));
    gestureLocalPos = {local.x, local.y, 0};
    overlay->SetClickGesture(gestureLocalPos, nullptr);
}

void RetractorFunc::SetDragGesture() {
    if (UITutorial* overlay = UITutorial::Instance.ifAlive())
        overlay->SetLeftAndRightDragGesture(gestureLocalPos, kWorldRight, SpreadHint);
}

void RetractorFunc::SelectionPose() {
    if (rightGo) {
        rightGo->transform().SetLocalEulerAngles(vec3(0));
        rightGo->transform().SetLocalPosition(-BladeRest * kWorldForward);
        rightGoOriPos = rightGo->transform().localPosition();
    }
    if (leftGo) {
        leftGo->transform().SetLocalEulerAngles(vec3(0, 180, 0));
        leftGo->transform().SetLocalPosition(BladeRest * kWorldForward);
        leftGoOriPos = leftGo->transform().localPosition();
    }
    transform().SetEulerAngles(kSelectionEuler);
    transform().SetLocalScale(vec3(kHandScale));
}

// The move-out handler is the camera's: it outlives this instrument and unbinds what the spread bound.
void RetractorFunc::Start() {
    ToolInterface::Start();
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
        mainCam = registry->mainCamera;
        toolCam = registry->toolCamera;
        woundContainer = registry->knifeWoundContainer;
        patientBody = registry->patientBody;
        comPatientBody = registry->comPatientBody;
    }
    moveScript = gameObject().GetComponent<ToolMove>();
    auto driver = gameObject().GetComponent<ToolFunMgr>();
    OperationCamMov* camera = OperationCamMov::Current();
    if (driver && driver->enabled() && camera) {
        camera->OnMovInFinishListener.Subscribe(this, [this] { OnMoveInFinish(); });
        camera->OnMovOutFinishListener.Subscribe(camera, &RetractorFunc::OnMoveOutFinish);
    }
    isMultiTouchSupported = Platform::IsMultiTouchSupported();
}

// --- Finding and seating.

void RetractorFunc::ToolFunction() {
    if (force || world().time().frameCount % SearchEvery != 0 || Seated()) return;
    SearchWound();
    if (!curWound) return;
    if (curWound != oldWound) GetWoundInfo(curWound);
    const engine::Input& input = world().input();
    engine::RaycastHit hit;
    if (input.touchCount() == 1 && mainCam &&
        engine::Physics::Raycast(mainCam->ScreenPointToRay(input.GetTouch(0).position), hit, RayLength, kSkinMask)) {
        woundCenter.y = hit.point.y;
        if (glm::distance(hit.point, woundCenter) < SeatRadius) Seat(true);
    }
    oldWound = curWound;
}

// The incision nearest to the touched skin, if one lies within reach.
void RetractorFunc::SearchWound() {
    curWound = {};
    const engine::Input& input = world().input();
    engine::RaycastHit hit;
    if (input.touchCount() != 1 || !mainCam || !woundContainer) return;
    ray = mainCam->ScreenPointToRay(input.GetTouch(0).position);
    if (!engine::Physics::Raycast(ray, hit, RayLength, kSkinMask)) return;
    float best = SearchRadius;
    for (int i = 0; i < woundContainer->transform().childCount(); i++) {
        auto wound = woundContainer->transform().GetChild(i);
        float d = glm::distance(wound->transform().position(), hit.point);
        if (d < best) {
            best = d;
            curWound = wound;
        }
    }
}

// The strip's sections are centre, lip A, lip B; the retractor sits across the middle one.
void RetractorFunc::GetWoundInfo(const engine::Handle<engine::Object>& wound) {
    woundMesh = wound->GetComponent<engine::MeshFilter>();
    if (!woundMesh || !woundMesh->sharedMesh) return;
    const std::vector<vec3>& v = woundMesh->sharedMesh->vertices();
    size_t count = v.size();
    if (count < 6) return;
    woundWidth = glm::distance(v[0], v[1]);
    woundCenter = v[3 * (count / 6)] + wound->transform().position();
    vec3 d = Flat(v[0] - v[count - 3]);
    angle = engine::Angle(d, -kWorldForward);
    rot = glm::dot(d, kWorldRight) < 0;
    if (angle > 90) {
        rot = !rot;
        angle = std::abs(angle - 180);
    }
    angle += 90;
}

void RetractorFunc::FindOperatePos(vec3 woundPos) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry) return;
    const auto& list = registry->operatePosList;
    float best = 0;
    for (size_t i = 0; i < list.size(); i++) {
        float d = glm::distance(list[i], woundPos);
        if (i == 0 || d < best) {
            best = d;
            operatePosIndex = int(i);
        }
    }
}

void RetractorFunc::Seat(bool paid) {
    if (moveScript) moveScript->SetEnabled(false);
    t = 0;
    FindOperatePos(woundCenter);
    if (paid) CheckOperate();
    canSearch = false;
    if (UISBTutorial* advice = UISBTutorial::Instance.ifAlive()) advice->HideClickFinger();
    if (DataManager::Instance->curLevelIndex < 0) SetDragGesture();
}

void RetractorFunc::RightOptPunish() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen) return;
    screen->SetLoseHealthVal(screen->LoseHealthVal() + SeatBleeding);
    screen->SetCurHalth(screen->CurHalth() - SeatHealth);
}

// --- Every frame: the expert's seating, the spread, and the place on the wound.

void RetractorFunc::ToolSelfFunction() {
    if (!Seated() && !force) return;
    if (!Seated()) {
        if (!curWound || !mainCam) return;
        GetWoundInfo(curWound);
        vec3 from = mainCam->transform().position();
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(from, curWound->transform().position() - from, hit, RayLength, kSkinMask)) {
            woundCenter.y = hit.point.y;
            if (glm::distance(hit.point, woundCenter) < SeatRadius) Seat(false);
        }
        if (!Seated()) return;
    }
    if (doOnece) {
        doOnece = false;
        transform().SetLocalScale(vec3(1));
    }
    if (canDrag) {
        GetFingerRetract();
        if (t > 1) FinishSpread();
        if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->SetCompletePercentLabel(t);
        RetractWound(t);
    }
    HoldPosition();
}

void RetractorFunc::FinishSpread() {
    t = 1;
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    OperationCamMov* camera = OperationCamMov::Current();
    if (ExpertLink* expert = ExpertLink::Current(); expert && screen) expert->ExpertOptFinish();
    if (screen && curWound) {
        vec3 woundPos = curWound->transform().position();
        screen->camTarPos = GetCamMovInTarPos(woundPos) + vec3(0, CameraRise, 0);
        ComputeDiveRoll();
        screen->camMidPos = woundPos;
        if (camera) {
            screen->OnMovInBtnClick.Subscribe(camera, [camera](vec3 s, vec3 e, vec3 m) { camera->CanMoveIn(s, e, m); });
            screen->OnMovOutBtnClick.Subscribe(camera, [camera] { camera->CanMoveOut(); });
        }
    }
    canDrag = false;
    if (screen) screen->EnableCamMovBtn();
    UITutorial::Finish(UITutorial::SelectRetractor);
    if (curWound) {
        if (auto mgr = curWound->GetComponent<KnifeWoundMgr>()) mgr->isRetracted = true;
    }
    // The guided levels past the first two go on to the dive.
    if (screen && DataManager::Instance->curLevelIndex > 1 && Guided()) screen->adviceIndex = 4;
    int level = DataManager::Instance->curLevelIndex;
    if (level == 0 || level == 1) UISBTutorial::Advise(level == 0 ? 9 : 6);
}

// The roll that the camera takes as it dives: the incision's turn against the patient's head-to-feet axis, and
// the patient's own turn on the table.
void RetractorFunc::ComputeDiveRoll() const {
    OperationCamMov* camera = OperationCamMov::Current();
    if (!camera || !woundMesh || !woundMesh->sharedMesh || !patientBody) return;
    const std::vector<vec3>& v = woundMesh->sharedMesh->vertices();
    vec3 e = Flat(v[v.size() - 3] - v[0]);
    vec3 u = patientBody->transform().up();
    float a1 = engine::Angle(e, u), s1 = glm::cross(e, u).y;
    vec3 uf = Flat(u);
    float a2 = engine::Angle(uf, -kWorldForward), s2 = glm::cross(uf, -kWorldForward).y;
    camera->moveInZAngle = Fold(a1, s1) + Fold(a2, s2);
}

// Two fingers moving apart open the wound by their growing distance; closing them never closes it.
void RetractorFunc::GetFingerRetract() {
    OperationCamMov* camera = OperationCamMov::Current();
    if (!force && camera) camera->LockTwoFinger();
    if (force || !isMultiTouchSupported) {
        t += SelfSpreadSpeed * world().time().deltaTime;
        return;
    }
    const engine::Input& input = world().input();
    if (input.touchCount() != 2) return;
    const engine::Touch& a = input.GetTouch(0);
    const engine::Touch& b = input.GetTouch(1);
    if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began)
        startDis = std::abs(a.position.x - b.position.x);
    if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return;
    float d = glm::distance(a.position, b.position);
    if (d > startDis) {
        t += (d - startDis) / (2 * float(world().device().screenWidth));
        startDis = d;
    }
}

void RetractorFunc::RetractWound(float ceof) {
    float c = std::clamp(ceof, 0.0f, 1.0f);
    if (woundMesh && woundMesh->sharedMesh) {
        vec3 from(wound_strip::Open, 0), to(wound_strip::Retracted, 0);
        wound_strip::SetLips(*woundMesh->sharedMesh, engine::vec2(glm::mix(from, to, c)));
    }
    vec3 travel = kWorldForward * (BladeTravel * woundWidth * c);
    if (leftGo) leftGo->transform().SetLocalPosition(leftGoOriPos + travel);
    if (rightGo) rightGo->transform().SetLocalPosition(rightGoOriPos - travel);
}

void RetractorFunc::HoldPosition() {
    transform().SetPosition(woundCenter);
    transform().SetRotation(engine::AngleAxis(angle, rot ? kWorldUp : -kWorldUp));
}

// --- Where the camera dives.

// Inside the patient's organ rectangle the point is carried over onto the reference body by the two rectangles;
// elsewhere it is the reference body's operate point nearest to the wound.
vec3 RetractorFunc::GetCamMovInTarPos(vec3 p) const {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !comPatientBody || !patientBody) return p;
    const auto& r = registry->patientOrganRect;
    const auto& c = registry->comOrganRect;
    if (!IsPosInRect(r.data(), p)) {
        // Without the scene's operate points the dive goes to the middle of the reference body's organs.
        const auto& list = registry->comPatientPosList;
        if (operatePosIndex < int(list.size())) return list[size_t(operatePosIndex)];
        return comPatientBody->transform().TransformPoint(c[4]);
    }
    vec3 q = patientBody->transform().InverseTransformPoint(p);
    vec3 o = vec3(q.x, q.y, r[0].z) - r[4];
    float width = glm::distance(c[2], c[3]) / glm::distance(r[2], r[3]);
    bool below = SelectTool::IsInRect(r[4], r[1], r[3], r[2], q);
    float height = below ? glm::distance(c[4], c[1]) / glm::distance(r[4], r[1])
                         : glm::distance(c[4], c[0]) / glm::distance(r[4], r[0]);
    return comPatientBody->transform().TransformPoint(c[4] + vec3(o.x * width, o.y * height, o.z));
}

// The body's halves count as inside; elsewhere a point is inside unless all four corners lie to one side of it.
bool RetractorFunc::IsPosInRect(const vec3* rect, vec3 p) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(p + 5.0f * kWorldUp, -kWorldUp, hit, 10, kSkinMask) && hit.object) {
        const std::string& name = hit.object->name();
        if (name == "BodyLeft" || name == "BodyRight") return true;
    }
    vec3 q(p.x, rect[0].y, p.z);
    vec3 a = Flat(q - rect[0]), b = q - rect[1], c = q - rect[2], d = q - rect[3];
    for (auto [x, y] : {std::pair{a, b}, {a, c}, {a, d}, {b, c}, {b, d}, {c, d}}) {
        if (glm::dot(x, y) < 0) return true;
    }
    return false;
}

// --- The camera's moves, and putting the retractor away.

// Arrived inside with the retractor still in hand and loose: it goes back under the finger, looking for a wound.
void RetractorFunc::OnMoveInFinish() {
    if (transform().parent()) return;
    SelectionPose();
    canSearch = doOnece = true;
    if (moveScript) moveScript->SetEnabled(true);
}

void RetractorFunc::OnMoveOutFinish() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    OperationCamMov* camera = OperationCamMov::Current();
    if (!screen || !camera) return;
    screen->OnMovInBtnClick.Unsubscribe(camera);
    screen->OnMovOutBtnClick.Unsubscribe(camera);
}

// Put away outside the patient before the dive, the camera button greys again; the wound stays retracted.
void RetractorFunc::OnDisable() {
    if (UISBTutorial* advice = UISBTutorial::Instance.ifAlive()) advice->HideClickFinger();
    OperationCamMov* camera = OperationCamMov::Current();
    if (camera) camera->OnMovInFinishListener.Unsubscribe(this);
    if (camera && !camera->isIn) {
        if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->DisableCamMovBtn();
        camera->UnlockTwoFinger();
    }
    if (!Seated() || !woundMesh || !woundMesh->sharedMesh) return;
    wound_strip::SetLips(*woundMesh->sharedMesh, wound_strip::Open);
}
