/*
 * Turns finger strokes into a gauge level and moves the CT bed once that level is right. An update
 * first lets the finger change the aim, then blends the gauge's fill towards it, tests the fill
 * against the screen's target box and last moves the bed, so a start takes effect in the same
 * frame. The zone test hands over to the travel through b_CanMovBed; arrival clears that flag and
 * puts the bed back.
 */
#include "camera/ct_bed_mov.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/data/templates.h"
#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(CTBedMov);

namespace {

using Sound = AudioManager::AudioType;
constexpr const char* kPatientTemplate = "PatientPrefab/patient";

bool Training() { return DataManager::Instance->curLevelIndex < 0; }
UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }

}  // namespace

void CTBedMov::Bind(engine::Fields& fields) {
    fields("canPushBed", canPushBed);
    fields("tarPos", tarPos);
    fields("markPos", markPos);
    fields("t", t);
    fields("firstTouchArea", firstTouchArea);
    fields("b_CanMovBed", b_CanMovBed);
    fields("bedMovFinish", bedMovFinish);
    fields("bedMovSpeed", bedMovSpeed);
}

void CTBedMov::Start() {
    canPushBed = bedMovFinish = b_CanMovBed = firstTouchArea = false;
    t = tarPos = 0;
    bedMovSpeed = 1;
    if (UIPlaying* screen = Screen()) screen->SetBedSpeedSlider(0);
    bedOriPos = bedPos = transform().position();
    SpawnPatient();
}

void CTBedMov::SpawnPatient() {
    DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive();
    if (!disease) return;
    patient = engine::Templates::Instantiate(kPatientTemplate + std::to_string(disease->patientIndex), world());
    patient->transform().SetParent(gameObject().handle(), false);
    // This pose is relative to the bed, so the patient rides along when the bed travels.
    patient->transform().SetLocalPosition(PatientOnBed);
    patient->transform().SetLocalEulerAngles(PatientEuler);
}

// The CT training waits while its tutorial shows the continue button; the tutorial comes with its own work.
bool CTBedMov::TutorialHolds() const {
    UIManager* ui = UIManager::Instance.ifAlive();
    auto* overlay = ui ? dynamic_cast<const TutorialOverlay*>(ui->tutorialPanel.ifAlive()) : nullptr;
    return overlay && overlay->ContinueButtonShown();
}

void CTBedMov::Update() {
    float dt = world().time().deltaTime;
    UIPlaying* screen = Screen();
    if (Training()) {
        // Returning here freezes the aim, the fill and the travel together, so a bed already under
        // way waits too.
        if (TutorialHolds()) return;
        if (screen) screen->StartCTBedGame();
    }
    ReadFinger(screen, dt);
    tarPos = std::clamp(tarPos, 0.0f, 1.0f);
    // During a push the fill starts a fresh blend towards the aim every few frames, so it follows smoothly.
    if (screen && canPushBed && world().time().frameCount % cntFrameNum == 0) {
        // At 50 frames a second t gets to 0.1 before the next restart, so with a steady aim each
        // five frames close a tenth of the remaining gap.
        t = 0;
        markPos = screen->GaugeFill();
    }
    t += dt;
    if (screen) {
        float fill = std::clamp(std::lerp(markPos, tarPos, std::min(t, 1.0f)), 0.0f, 1.0f);
        screen->SetBedSpeedSlider(fill);
        ZoneTest(*screen, fill);
    }
    Travel(screen, dt);
}

// Only an upward stroke of the one finger on the operating area raises the aim; anything else lowers it.
void CTBedMov::ReadFinger(UIPlaying* screen, float dt) {
    const engine::Input& input = world().input();
    if (input.touchCount() != 1) {
        tarPos -= dt * DrainPerSecond;
        return;
    }
    const engine::Touch& touch = input.GetTouch(0);
    engine::vec3 at(touch.position, 0);
    if (touch.phase == engine::TouchPhase::Began && !bedMovFinish) {
        canPushBed = true;
        oldTouchPos = at;
        if (screen) screen->StartCTBedGame();
    } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        canPushBed = false;
        // The restarts end with the push, so one last blend runs from the fill shown now; after a
        // second without a new push the fill equals the aim.
        if (screen) markPos = screen->GaugeFill();
        t = 0;
    }
    bool stroke = screen && screen->CanToolUsed && touch.phase == engine::TouchPhase::Moved && canPushBed;
    if (!stroke) {
        tarPos -= dt * DrainPerSecond;
        return;
    }
    // Time counts, not distance: half a second of upward movement adds 0.5, the same time
    // downwards takes off about 0.11.
    tarPos += at.y > oldTouchPos.y ? dt : -dt * DrainPerSecond;
    oldTouchPos = at;
}

void CTBedMov::ZoneTest(UIPlaying& screen, float fill) {
    if (bedMovFinish || !screen.CTGameTarArea) return;
    float boxX = screen.CTGameTarArea->transform().localPosition().x;
    float c = gauge::ZoneCoefficient(fill, boxX, screen.CTGameTarAreaHeight);
    engine::Log::Debug("AreaCeof:{}", c);
    // A coefficient of -0.5 starts the bed on a regular level (above -0.7) but not in training
    // (above -0.3). firstTouchArea latches the start, so the sounds play once per scan.
    if (c > (Training() ? TrainingStart : RegularStart) && !firstTouchArea) {
        // A fill that enters the box after the finger has lifted must not start the bed.
        if (!canPushBed) return;
        firstTouchArea = true;
        screen.b_CTBedGameFail = false;
        b_CanMovBed = true;
        bedPos = transform().position();
        // The CT training's nurse stops the first start here to explain the gauge.
        if (Training()) UITutorial::CTBedEntered();
        AudioManager::Play(Sound::S_CTMachine);
        AudioManager::Play(Sound::S_CTStart);
    }
    // The failure sticks: a marker that drops back into the box does not clear it, the next start
    // does.
    if (firstTouchArea && c > 1) screen.b_CTBedGameFail = true;
}

void CTBedMov::Travel(UIPlaying* screen, float dt) {
    if (!b_CanMovBed || bedMovFinish) return;
    bedPos.z -= dt * bedMovSpeed;
    if (bedPos.z < EndZ) return Arrive(screen);
    transform().SetPosition(bedPos);
    // With a start at z 3 and the end at -7, a bed at z -2 has 5 of 10 units left and shows 0.5.
    if (screen) screen->SetCompletePercentLabel(BadgePos, 1 - (bedPos.z - EndZ) / (bedOriPos.z - EndZ), false);
}

void CTBedMov::Arrive(UIPlaying* screen) {
    // Once set, bedMovFinish blocks new pushes, the zone test and the travel; left false, it lets
    // the next push start another scan.
    if (!Training() && screen && !screen->b_CTBedGameFail) {
        bedMovFinish = true;
        screen->StopCTBedGame();
    }
    AudioManager::Stop(Sound::S_CTMachine);
    canPushBed = false;
    tarPos = t = 0;
    bedPos = bedOriPos;
    transform().SetPosition(bedOriPos);
    if (screen) screen->CTBedGameFinish();
    b_CanMovBed = firstTouchArea = false;
}
