// The CT bed: the player pushes it into the scanner with upward strokes on the operating area.
//
// Each upward stroke raises the aim `tarPos` by its time; holding still, stroking down or lifting lowers it at
// 1 / 4.5 a second. The gauge's fill follows the aim smoothly: every 5th frame of a push it starts a new one-second
// blend from where it is. Once the fill's marker enters the operation screen's swaying box, the bed travels into
// the scanner at one unit a second; if the marker then passes the box's far edge, the scan fails. At z -7 the bed
// is back at its place and the screen records the scan and opens the case sheet. On a regular level a scan that
// did not fail ends the game; a failed one, and every scan of the CT training, leaves it open for another push.
//
// The bed spawns the case's patient onto itself when it starts. Without the operation screen the fill and the
// zone test do not run.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

class UIPlaying;

class CTBedMov : public engine::Component {
public:
    static constexpr int cntFrameNum = 5;  // frames between two resamplings of the fill during a push
    static constexpr float DrainPerSecond = 1 / 4.5f;
    static constexpr float EndZ = -7;                                    // the bed's world z when it is in the scanner
    static constexpr float TrainingStart = -0.3f, RegularStart = -0.7f;  // the marker's place that starts the travel
    static constexpr engine::vec3 PatientOnBed{0, 0.97f, 0}, PatientEuler{270, 0, 0};
    static constexpr engine::vec3 BadgePos{-156, 240, 0};

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    bool canPushBed = false;
    float tarPos = 0, markPos = 0, t = 0;
    engine::vec3 oldTouchPos{0};
    bool firstTouchArea = false, b_CanMovBed = false, bedMovFinish = false;
    engine::vec3 bedPos{0}, bedOriPos{0};
    float bedMovSpeed = 1;
    engine::Handle<engine::Object> patient;

private:
    void SpawnPatient();
    bool TutorialHolds() const;
    void ReadFinger(UIPlaying* screen, float dt);
    void ZoneTest(UIPlaying& screen, float fill);
    void Travel(UIPlaying* screen, float dt);
    void Arrive(UIPlaying* screen);
};
