/*
 * Copies the stored volumes and notification flag into two sliders and a toggle, then writes each
 * change back the moment it happens, with no confirm step. Both sliders pass through Snap, which
 * settles near-silent values at 0 and keeps the mute mark in step before the volume reaches
 * AudioManager. Missing widgets are skipped.
 */
#include "menus/ui_setting.h"

#include "core/audio_manager.h"
#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/toggle.h"

ENGINE_COMPONENT(UISetting);

void UISetting::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("creditsBtn", creditsBtn);
    fields("crossBtn", crossBtn);
    fields("soundThumb", soundThumb);
    fields("musicMuse", musicMuse);
    fields("soundMuse", soundMuse);
    fields("musicSlider", musicSlider);
    fields("soundSlider", soundSlider);
    fields("notificationToggle", notificationToggle);
}

// The widgets show the stored values first and only then listen, so opening the dialog changes nothing.
void UISetting::PanelStart() {
    InitAllButton();
    StartTweenScale(OpeningTime, frame.get());
    AudioManager* audio = AudioManager::Instance.ifAlive();
    if (auto* music = musicSlider.ifAlive()) {
        // Without an audio service the slider stands at 0 with its mute mark on. A stored value
        // under the line, say 0.05, is shown unsnapped until the player moves the slider.
        music->SetValue(audio ? audio->MusicVolum() : 0);
        if (auto* mark = musicMuse.ifAlive()) mark->SetActive(music->value() < MuteBelow);
        music->onChange.Subscribe(this, [this] { OnMusicSliderValChange(); });
    }
    if (auto* sound = soundSlider.ifAlive()) {
        sound->SetValue(audio ? audio->SoundVolum() : 0);
        if (auto* mark = soundMuse.ifAlive()) mark->SetActive(sound->value() < MuteBelow);
        sound->onChange.Subscribe(this, [this] { OnSoundSliderValChange(); });
    }
    if (auto* toggle = notificationToggle.ifAlive()) {
        toggle->startsActive = DataManager::Instance->Notification();
        toggle->SetValue(toggle->startsActive);
        toggle->onChange.Subscribe(this, [this] { OnNotificationChange(); });
    }
}

void UISetting::InitAllButton() {
    WireDialogButton(creditsBtn, true, [this](ButtonBase* btn) { OnCreditsBtnClick(*btn); });
    WireDialogButton(crossBtn, false, [this](ButtonBase* btn) { OnCrossBtnClick(*btn); });
    // The thumb gets button behaviour but no click handler; the slider's change event does the
    // work.
    if (auto* thumb = soundThumb.ifAlive()) InitSingleButton(*thumb)->Init(false, true, true);
}

void UISetting::OnCreditsBtnClick(ButtonBase&) { UIManager::Instance->EnableUIPanel(UIPanelType::Credits); }

void UISetting::OnCrossBtnClick(ButtonBase&) { OnEscapeKeyBtnClick(); }

float UISetting::Snap(engine::Slider& slider, engine::Object* muteMark) {
    bool mute = slider.value() < MuteBelow;
    // If SetValue raises the change event again from inside the handler, the test for 0 ends it
    // there, since the second pass finds nothing to snap. A drag to 0.07 becomes 0 with the mark
    // on, while 0.1 stays.
    if (mute && slider.value() != 0) slider.SetValue(0);
    if (muteMark) muteMark->SetActive(mute);
    return mute ? 0 : slider.value();
}

void UISetting::OnMusicSliderValChange() {
    auto* slider = musicSlider.ifAlive();
    AudioManager* audio = AudioManager::Instance.ifAlive();
    if (slider && audio) audio->SetMusicVolum(Snap(*slider, musicMuse.ifAlive()));
}

void UISetting::OnSoundSliderValChange() {
    auto* slider = soundSlider.ifAlive();
    AudioManager* audio = AudioManager::Instance.ifAlive();
    if (slider && audio) audio->SetSoundVolum(Snap(*slider, soundMuse.ifAlive()));
}

void UISetting::OnNotificationChange() {
    auto* toggle = notificationToggle.ifAlive();
    if (!toggle) return;
    DataManager& data = *DataManager::Instance;
    // The click plays only for a real change, so the comparison has to come before the new value
    // is stored.
    if (toggle->value() != data.Notification()) {
        AudioManager::Play(AudioManager::AudioType::S_Button);
    }
    data.SetNotification(toggle->value());
}
