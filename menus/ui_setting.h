// The settings: music and sound volume sliders, the notification switch and the way to the credits.
//
// A slider below 0.1 snaps to silence and shows its mute mark; the value it settles on becomes the volume at
// once, which the audio service stores (and, raised above silence, brings the players up if there were none).
#pragma once

#include "core/ui_panel_func.h"

class ButtonBase;
namespace engine {
class Slider;
class Toggle;
}  // namespace engine

class UISetting : public UIPanelFunc {
public:
    static constexpr float OpeningTime = 0.2f;
    static constexpr float MuteBelow = 0.1f;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnCreditsBtnClick(ButtonBase& btn);
    void OnCrossBtnClick(ButtonBase& btn);
    void OnMusicSliderValChange();
    void OnSoundSliderValChange();
    void OnNotificationChange();

    engine::Handle<engine::Object> frame;  // what scales in
    engine::Handle<engine::Object> creditsBtn, crossBtn, soundThumb, musicMuse, soundMuse;
    engine::Handle<engine::Slider> musicSlider, soundSlider;
    engine::Handle<engine::Toggle> notificationToggle;

private:
    // The slider's value, snapped to 0 below the mute line, with its mute mark shown or hidden to match.
    static float Snap(engine::Slider& slider, engine::Object* muteMark);
};
