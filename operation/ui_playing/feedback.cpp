// The small feedback widgets that instruments and body parts show: the progress badge, the check mark and the
// pulses of the bleeding label and the health bar.
#include <algorithm>

#include "core/audio_manager.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "tools/tweezers_cutton.h"

namespace {

// The badge is laid out on the 480 x 800 virtual screen, a little above the point it reports on.
constexpr engine::vec2 kVirtualScreen{480, 800};
constexpr float kBadgeLift = 50;
constexpr engine::vec3 kBadgeDefaultPoint{0.5f, 0.7f, 0};
constexpr float kBadgeSeconds = 1;
constexpr float kHookSeconds = 0.5f, kHookRise = 100, kHookStartScale = 0.5f;
constexpr float kPulseSeconds = 0.3f;
// The home points must match the widgets' resting layout, because a pulse returns to these
// constants and not to where it began.
constexpr engine::vec3 kBleedingOut{0, -86, 0}, kBleedingHome{177, -25, 0};
constexpr float kBleedingScale = 1.5f, kBleedingHold = 1;
constexpr engine::vec3 kSliderOut{13, -50, 0}, kSliderHome{13, -27, 0};
constexpr float kSliderScale = 1.2f, kSliderHold = 1.5f;

void PlayRight() {
    if (AudioManager* audio = AudioManager::Instance.ifAlive()) audio->PlaySound(AudioManager::AudioType::S_Right);
}

}  // namespace

// With isScreenPos the point is a fraction of the screen, 0 to 1 from the bottom left; otherwise
// it is used unchanged as the badge's local position.
void UIPlaying::SetCompletePercentLabel(engine::vec3 screenPos, float percent, bool isScreenPos) {
    if (!completePercentGo) return;
    if (!completePercentGo->activeSelf()) completePercentGo->SetActiveRecursively(true);
    percent = std::clamp(percent, 0.0f, 1.0f);
    // Each update restarts the second that BadgeExpiry measures.
    completePerResetTime = world().time().time;
    engine::vec3 local = screenPos;
    if (isScreenPos) {
        // Local coordinates count from the screen's centre, hence the half sizes. The default
        // point (0.5, 0.7) lands at x = 240 - 240 = 0 and y = 560 - 400 + 50 = 210.
        local = engine::vec3(screenPos.x * kVirtualScreen.x - kVirtualScreen.x / 2,
                             screenPos.y * kVirtualScreen.y - kVirtualScreen.y / 2 + kBadgeLift, 0);
    }
    completePercentGo->transform().SetLocalPosition(local);
    if (completePercetnSprite) completePercetnSprite->SetFillAmount(percent);
    // The cast rounds down, so 0.996 reads 99%.
    if (completePercentLabel) completePercentLabel->SetText(std::to_string(int(percent * 100)) + "%");
}

void UIPlaying::SetCompletePercentLabel(float percent) {
    SetCompletePercentLabel(kBadgeDefaultPoint, percent, true);
    // The sound depends on the argument alone: every call above 0.99 plays it, even when there is
    // no badge to show.
    if (percent > 0.99f) PlayRight();
}

// A badge that has not been updated for a second, or a two-finger touch, hides it.
void UIPlaying::BadgeExpiry() {
    if (!completePercentGo || !completePercentGo->activeSelf()) return;
    bool stale = world().time().time - completePerResetTime > kBadgeSeconds;
    if (stale || world().input().touchCount() == 2) completePercentGo->SetActiveRecursively(false);
}

void UIPlaying::PlayHookAnimation(engine::vec3 screenPos) {
    // The swab's target strip has done its work once a tick shows.
    if (TweezersCutton::tarArea) TweezersCutton::tarArea->SetActive(false);
    if (!hookSprite) return;
    engine::Object& hook = hookSprite->gameObject();
    hook.SetActive(true);
    // HideHook disables only the sprite and leaves its object active, so a repeated tick has to
    // enable it again.
    hookSprite->SetEnabled(true);
    engine::vec3 local = hook.transform().localPosition();
    auto parent = hook.transform().parent();
    // The tweens work in the parent's space, so the screen point goes through the world into it.
    // Without a camera or a parent the tick rises from where it already is.
    if (uiCamera && parent) local = parent->transform().InverseTransformPoint(uiCamera->ScreenToWorldPoint(screenPos));
    local.z = 0;
    hook.transform().SetLocalPosition(local);
    auto& scale = engine::TweenScale::Begin(hook, kHookSeconds, engine::vec3(1));
    // Begin is given only the target, so the start is set by hand: each tick grows from half size
    // to full while it climbs 100 units.
    scale.from = engine::vec3(kHookStartScale);
    auto& rise = engine::TweenPosition::Begin(hook, kHookSeconds, local + engine::vec3(0, kHookRise, 0));
    rise.from = local;
    hookTweenScale = &scale;
    hookTweeenPosition = &rise;
    PlayRight();
    StartRoutine(HideHook(kHookSeconds));
}

engine::Routine UIPlaying::HideHook(float delay) {
    co_await engine::Seconds(delay);
    if (hookSprite) hookSprite->SetEnabled(false);
}

void UIPlaying::ShowBleedingAnimaiton() {
    if (!loseHealth) return;
    auto parent = loseHealth->transform().parent();
    if (!parent) return;
    // The label's parent is what moves, so everything under it pulses along.
    bleedingTweenPos = &engine::TweenPosition::Begin(*parent, kPulseSeconds, kBleedingOut);
    bleedingTweenScale = &engine::TweenScale::Begin(*parent, kPulseSeconds, engine::vec3(kBleedingScale));
    // The hold counts from the start of the pulse: 0.3 s going out, then about 0.7 s at rest
    // before the way back.
    StartRoutine(ReturnPulse(bleedingTweenPos, bleedingTweenScale, kBleedingHome, kBleedingHold));
}

void UIPlaying::ShowHpSliderAnimation() {
    if (!hpSlider) return;
    sliderTweenPos = &engine::TweenPosition::Begin(*hpSlider, kPulseSeconds, kSliderOut);
    sliderTweenScale = &engine::TweenScale::Begin(*hpSlider, kPulseSeconds, engine::vec3(kSliderScale));
    StartRoutine(ReturnPulse(sliderTweenPos, sliderTweenScale, kSliderHome, kSliderHold));
}

// The arguments are taken by value because the routine outlives its caller's frame.
engine::Routine UIPlaying::ReturnPulse(engine::Handle<engine::TweenPosition> pos,
                                       engine::Handle<engine::TweenScale> scale, engine::vec3 home, float delay) {
    co_await engine::Seconds(delay);
    // Either tween may have gone during the wait, so the handles are tested after it and not
    // before.
    if (!pos || !scale) co_return;
    // The way back begins new tweens on the same objects, ending at home and at scale 1.
    engine::TweenPosition::Begin(pos->gameObject(), kPulseSeconds, home);
    engine::TweenScale::Begin(scale->gameObject(), kPulseSeconds, engine::vec3(1));
}
