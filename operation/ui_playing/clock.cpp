// The operation clock: elapsed time, or the time left in a battlefield rescue, and its switches.
#include <algorithm>
#include <cstdio>

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"

namespace {

constexpr const char* kWhite = "[ffffff]";
constexpr const char* kYellow = "[ffff58]";
constexpr const char* kRed = "[ff0000]";

// Both limits are exclusive and red is tested first: exactly AlarmMillis left is no longer red,
// and exactly WarnMillis is white.
const char* CountdownColour(int64_t left) {
    if (left < UIPlaying::AlarmMillis) return kRed;
    return left < UIPlaying::WarnMillis ? kYellow : kWhite;
}

}  // namespace

// The two flags move together here; InitClock clears only b_SinglerTimer on a training operation.
void UIPlaying::StartTimer() { canTimerWork = b_SinglerTimer = true; }
void UIPlaying::PauseTimer() { canTimerWork = b_SinglerTimer = false; }

bool UIPlaying::IsBattlefield() const {
    return OperationCamMov::CurrentScence() == OperationCamMov::ScenceName::BattlefiledHospital;
}

// The "LevelTime" seconds of the level, in milliseconds.
int64_t UIPlaying::LevelMillis() const {
    const DataManager& data = *DataManager::Instance;
    // Widened before the multiplication, so the product is computed in 64 bits.
    return int64_t(data.levelTimeList.at(size_t(data.curLevelIndex))) * 1000;
}

// On a regular level every stacked screen stops the clock and the drain, and an empty stack starts them again.
void UIPlaying::InitClock() {
    DataManager& data = *DataManager::Instance;
    // A battlefield rescue starts from the full level time and counts down; elsewhere the count
    // resumes from the stored milliSecPast.
    milliSecFromStart = IsBattlefield() ? LevelMillis() : data.milliSecPast;
    if (data.curLevelIndex >= 0) {
        if (UIManager* ui = UIManager::Instance.ifAlive()) {
            ui->OnGeneratePanel.Subscribe(this, [this] { PauseTimer(); });
            ui->OnDisablePanel.Subscribe(this, [this] { StartTimer(); });
            timersSubscribed_ = true;
        }
        canTimerWork = b_SinglerTimer = true;
        return;
    }
    // A negative level index means training: one step of each draws the first values, then the
    // switch goes off.
    ClockStep();
    VitalsStep();
    b_SinglerTimer = false;
}

void UIPlaying::ClockStep() {
    DataManager& data = *DataManager::Instance;
    // Whole milliseconds only: a frame of 0.0167 s counts as 16.
    int64_t dt = int64_t(world().time().deltaTime * 1000);
    const char* colour = kWhite;
    if (IsBattlefield()) {
        milliSecFromStart -= dt;
        // The stored value is time spent in both modes: with 300000 ms allowed and 120000 left it
        // is 180000.
        data.milliSecPast = LevelMillis() - milliSecFromStart;
        if (milliSecFromStart <= 0) {
            // Pinned at zero so that the time spent equals the level time exactly. Later steps may
            // come here again; OpenResult ignores them once the operation is settled.
            milliSecFromStart = 0;
            data.milliSecPast = LevelMillis();
            ReportFailOnce();
            OpenResult(UIPanelType::GameFail);
            return;
        }
        colour = CountdownColour(milliSecFromStart);
    } else {
        milliSecFromStart += dt;
        data.milliSecPast = milliSecFromStart;
    }
    if (timeFromStartLabel) timeFromStartLabel->SetText(ClockText(milliSecFromStart, colour));
}

// From 100 minutes on the label stops at 99:59:999.
std::string UIPlaying::ClockText(int64_t millis, const char* colour) {
    // Stopping one below the limit keeps the minutes at two digits.
    millis = std::clamp<int64_t>(millis, 0, LabelLimitMillis - 1);
    char text[32];
    // 61005 ms gives 01:01:005 after the colour tag. Tag, time and terminator take 18 of the 32
    // bytes.
    std::snprintf(text, sizeof text, "%s%02d:%02d:%03d", colour, int(millis / 60000), int(millis / 1000 % 60),
                  int(millis % 1000));
    return text;
}
