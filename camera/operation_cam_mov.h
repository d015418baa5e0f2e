// The camera component of every operation scene, on the camera rig that carries the main camera.
//
// It knows which kind of scene it is in (`curScence`, scene data), holds the camera still until the arrival intro
// has ended, runs its touch controller late in every frame, turns the camera button's requests into the dive into
// the opened wound and the move back out (a request waits for the next late frame), and keeps `isIn`, which tools,
// body, screens and tutorials read. Inside, the outside-only layer is hidden and the inside mask shown; the
// ambulance bumps now and then. In the elevator and on the battlefield the component starts disabled and the
// arrival scene enables it when its intro ends. Without a controller every wrapper does nothing.
//
// Until a component has woken (and in scenes without one) `Current()` is null and the scene counts as the
// operating room with the camera outside.
#pragma once

#include <memory>
#include <vector>

#include "camera/camera_move_interface.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class Animation;
}

class TestMask;

class OperationCamMov : public engine::Component {
public:
    enum class ScenceName { Ambulance, BattlefiledHospital, CTRoom, Normal, Elevator };
    using OnCameraMove = engine::Event<float>;
    using EventListener = engine::Event<>;

    static constexpr int OutsideOnlyLayer = 27;  // hidden while the camera is inside the patient
    static constexpr int AmbulanceShownLayers[2] = {20, 30};
    static constexpr float BumpInterval = 10;  // seconds between two ambulance bumps
    static constexpr int InsideTool = 3;       // the instrument at this place of the list holds the bumps

    static inline engine::Handle<OperationCamMov> Instance;
    static OperationCamMov* Current() { return Instance.ifAlive(); }
    static ScenceName CurrentScence() { return Current() ? Current()->curScence : ScenceName::Normal; }
    static bool IsIn() { return Current() && Current()->isIn; }

    void Bind(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    void CanMoveIn(engine::vec3 startPos, engine::vec3 tarPos, engine::vec3 midPos);
    void CanMoveOut();
    void OnMovInFinish(bool showNurse);
    void OnMovOutFinish(bool isExpertOpt);
    bool isMoving() const;
    void LockFinger();
    void UnlockFinger();
    void LockTwoFinger();
    void UnlockTwoFinger();
    void SetMovBackState(bool canMovBack);
    void SetStartMovInAngle(engine::vec3 angle);
    void SetTarMovOutPos(engine::vec3 pos, bool useEuler);
    void SetMaskAvalaible();
    void SetScence(bool isActive);
    void StartAniFinish();
    engine::vec3 GetGestureEndPos(engine::vec3 screenPoint) const;
    void OnCamScaleChange(float coef);

    std::vector<float> camPosLimit{-1000, 1000, -1000, 1000, -1000, 1000};
    std::unique_ptr<CameraMoveInterface> camMoveClass;
    ScenceName curScence = ScenceName::Normal;
    bool isIn = false;
    bool isStartAniFinish = false;
    bool stopAniPlay = true;
    bool canMoveIn = false, canMoveOut = false;
    engine::vec3 moveInStartPos{0}, moveInTargetPos{0}, movInMidPos{0};
    float moveInZAngle = 0;
    engine::Handle<engine::Object> maskGo;
    engine::Handle<TestMask> testMaskScript;  // the main camera's, looked up on first use
    engine::Handle<engine::Object> ambulanceCar, organ, throwCon, road;
    double startTime = 0;

    OnCameraMove OnScaleChange;
    EventListener OnMovInFinishListener, OnMovOutFinishListener;

private:
    void MakeController();
    void PlaceAtStart();
    void StartInside();
    void BumpCheck();
    bool AmbulanceAniIsPlaying() const;
    void ShowLayer(int layer, bool shown) const;
    bool Sees(int layer) const;
    void InsideAdvice(bool showNurse) const;
    void OutsideAdvice(bool isExpertOpt) const;
    void AdrenalHint() const;
    engine::Routine TrainingArrival();

    bool outsideShownBeforeDive_ = true;
};
