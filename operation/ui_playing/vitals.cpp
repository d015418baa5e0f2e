// Health and bleeding: the softened setters, the per-frame drain, the bar and label animations and the death
// check.
#include <cmath>

#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

bool Softened(int level) { return level >= 0 && level < UIPlaying::SoftenedLevels; }
int Level() { return DataManager::Instance->curLevelIndex; }

}  // namespace

// Only a share of a loss applies on the first levels: 10 % on level 0 up to 90 % on level 4.
float UIPlaying::SoftenLoss(float from, float to, int level) {
    if (!Softened(level) || to >= from) return to;
    float kept = float(level) * -0.2f + 0.9f;
    return to + (from - to) * kept;
}

// A rise of bleeding applies at 50 % on level 0 up to 90 % on level 4; halves round to the even neighbour.
int UIPlaying::SoftenRise(int from, int to, int level) {
    float x = float(to);
    if (Softened(level) && x > float(from)) x -= (x - float(from)) * (float(level) * -0.1f + 0.5f);
    return std::max(0, int(std::nearbyint(x)));
}

void UIPlaying::SetCurHalth(float value) {
    oldHealthVal = curHealth;
    canDisplayCurHealth = true;
    displayCurHealthCtl = 0;
    curHealth = std::clamp(SoftenLoss(curHealth, value, Level()), 0.0f, startHealth);
    AidHealthCheck();
}

void UIPlaying::SetLoseHealthVal(int value) {
    oldLoseHealthVal = loseHeathVal;
    loseHeathVal = SoftenRise(loseHeathVal, value, Level());
    loseHPCtlFloat = 0;
    canDisplayLoseHealth = true;
    if (Level() >= 0 && loseHeathVal > SuperStypicRate) OfferSuperStypic();
}

void UIPlaying::VitalsStep() {
    float dt = world().time().deltaTime;
    DataManager::Instance->finalHealth = int(curHealth);
    if (b_SingleBleeding) DrainHealth(dt);
    AnimateHealthBar(dt);
    DeathCheck();
}

// The drain bypasses the softening; at 0 it switches itself off until something starts it again.
void UIPlaying::DrainHealth(float dt) {
    curHealth -= dt * float(loseHeathVal);
    if (curHealth < 0) {
        curHealth = 0;
        b_SingleBleeding = false;
    } else if (curHealth > 2) {
        ShowLowHealthBanner(curHealth);
    }
    AidHealthCheck();
    ShowHealth(curHealth);
}

void UIPlaying::ShowHealth(float health) {
    if (healthVal) healthVal->SetText(std::to_string(int(health)));
    if (healthSlider) healthSlider->SetFillAmount(health / startHealth);
}

void UIPlaying::AnimateHealthBar(float dt) {
    if (!canDisplayCurHealth) return;
    displayCurHealthCtl = std::min(displayCurHealthCtl + dt / BarAnimationSeconds, 1.0f);
    if (displayCurHealthCtl >= 1) canDisplayCurHealth = false;
    ShowHealth(std::lerp(oldHealthVal, curHealth, displayCurHealthCtl));
}

void UIPlaying::AnimateRateLabel(float dt) {
    if (!canDisplayLoseHealth) return;
    loseHPCtlFloat = std::min(loseHPCtlFloat + dt * RateLabelSpeed, 1.0f);
    if (loseHPCtlFloat >= 1) canDisplayLoseHealth = false;
    float shown = std::lerp(float(oldLoseHealthVal), float(loseHeathVal), loseHPCtlFloat);
    if (loseHealth) loseHealth->SetText(std::to_string(int(shown)));
}

// The training operations never die by health; a settled operation does not die again.
void UIPlaying::DeathCheck() {
    if (handleFail || curHealth > 1 || Level() < 0 || IsSettled()) return;
    ReportFailOnce();
    handleFail = true;
    OpenDeathScreen();
}

void UIPlaying::ReportFailOnce() {
    if (hasSendLevelFail) return;
    hasSendLevelFail = true;
    Platform::Flurry_LevelFail(Level());
}

void UIPlaying::OpenDeathScreen() {
    if (Platform::CanShowVideoAds() && Platform::IsVideoAdsReady()) {
        UIManager::Instance->EnableUIPanel(UIPanelType::Reborn);
    } else {
        OpenResult(UIPanelType::GameFail);
    }
}
