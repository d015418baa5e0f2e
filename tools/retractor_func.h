// The retractor. It rides under the finger until the finger brings it within reach of an incision's middle, where
// it seats itself (that costs 10 health and 5 bleeding, once). Two fingers spread apart then pull the incision open
// (without multi-touch, or driven by the expert, it opens by itself over two seconds). Fully open, the wound is
// marked retracted, the camera gets the point inside the patient that it will dive to and the roll of the dive,
// and the camera button comes alive.
//
// The bindings of the camera button to the camera, made when the spread ends, go away when the camera has next
// moved out. That happens after this instrument is put away (the camera puts it away when it arrives inside), so
// the move-out handler belongs to the camera and uses nothing of the retractor.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/scene/ray.h"
#include "tools/tool_interface.h"

namespace engine {
class Camera;
class MeshFilter;
}  // namespace engine
class ToolMove;

class RetractorFunc : public ToolInterface {
public:
    static constexpr float BladeRest = 1.026f;      // each blade from the middle, along the model's forward
    static constexpr float SearchRadius = 2.0f;     // an incision's position from the touched skin
    static constexpr float SeatRadius = 0.4f;       // the touched skin from the incision's middle
    static constexpr int SearchEvery = 3;           // frames
    static constexpr float SelfSpreadSpeed = 0.5f;  // of the spread a second, without a second finger
    static constexpr float BladeTravel = 0.6f;      // of the wound's half-width, each blade
    static constexpr float CameraRise = 14;         // the dive's target above the point inside
    static constexpr int SeatBleeding = 5;
    static constexpr float SeatHealth = 10;
    static constexpr float RayLength = 100;
    static constexpr float SpreadHintReach = 80;  // overlay units the training hint's fingers spread

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void OnDisable() override;

    void ToolBegin() override;
    void ToolFunction() override;
    void ToolSelfFunction() override;

    void SearchWound();
    void GetWoundInfo(const engine::Handle<engine::Object>& wound);
    void FindOperatePos(engine::vec3 woundPos);
    void GetFingerRetract();
    void RetractWound(float ceof);
    void HoldPosition();
    engine::vec3 GetCamMovInTarPos(engine::vec3 woundPos) const;
    static bool IsPosInRect(const engine::vec3* rect, engine::vec3 pos);
    void OnMoveInFinish();
    static void OnMoveOutFinish();

    engine::Handle<engine::Camera> mainCam, toolCam;
    engine::Handle<engine::Object> woundContainer, patientBody, comPatientBody, rightGo, leftGo, curWound, oldWound;
    engine::Ray ray;
    engine::Handle<ToolMove> moveScript;
    engine::vec3 rightGoOriPos{0}, leftGoOriPos{0};
    int operatePosIndex = 0;
    bool isMultiTouchSupported = true;
    bool canDrag = true;
    float t = 0;
    bool force = false;  // the expert opens the wound without touch
    bool doOnece = true;
    float startDis = 0;
    bool canSearch = true;
    float woundWidth = 0;
    engine::vec3 woundCenter{0};
    engine::Handle<engine::MeshFilter> woundMesh;
    float angle = 90;
    bool rot = true;
    engine::vec3 gestureLocalPos{0};  // the training wound in the tutorial overlay's space

protected:
    bool IsRightOperate() override { return true; }
    void RightOptPunish() override;

private:
    void SelectionPose();
    void Seat(bool paid);
    void PrepareTutorial();
    void SetDragGesture() const;
    void FinishSpread();
    void ComputeDiveRoll() const;
    bool Seated() const { return !canSearch; }
};
