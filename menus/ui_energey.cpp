/*
 * Sells energy for cash and offers a video as another way to get it. InitAllButton wires three
 * exchanges, whose costs and yields come from the exchanges table, and sets up the video button if
 * the host can show ads. From then on a listener calls UpdateBtnState whenever the host reports a
 * change, until OnDestroy removes it.
 */
#include "menus/ui_energey.h"

#include "core/audio_manager.h"
#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "menus/ui_cash.h"
#include "menus/ui_main_table.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"

ENGINE_COMPONENT(UIEnergey);

void UIEnergey::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("valBtn1", valBtn1);
    fields("valBtn2", valBtn2);
    fields("valBtn3", valBtn3);
    fields("crossBtn", crossBtn);
    fields("videoBtnSprite", videoBtnSprite);
}

void UIEnergey::PanelStart() {
    InitAllButton();
    PauseOperationClock();
    StartTweenScale(OpeningTime, frame.get());
}

void UIEnergey::InitAllButton() {
    WireDialogButton(crossBtn, false, [this](ButtonBase* btn) { OnCrossBtnClick(*btn); });
    int index = 1;
    for (auto* exchange : {&valBtn1, &valBtn2, &valBtn3}) {
        WireDialogButton(*exchange, false, [this](ButtonBase* btn) { OnValBtnClick(*btn); });
        if (auto* obj = exchange->ifAlive()) obj->GetComponent<ButtonBase>()->index = index;
        // The index advances even when a button is missing, so the others keep their own deal.
        index++;
    }
    engine::Object* video = VideoButton();
    if (!video) return;
    // Without video support the button is hidden and no listener is registered.
    if (!Platform::CanShowVideoAds()) {
        video->SetActive(false);
        return;
    }
    video->SetActive(true);
    WireDialogButton(video->handle(), false, [this](ButtonBase* btn) { OnVideoBtnClick(*btn); });
    UpdateBtnState();
    Platform::SetVideoStateListener(this, [this] { UpdateBtnState(); });
}

// The listener captures this panel, so it must not outlive it.
void UIEnergey::OnDestroy() { Platform::RemoveVideoStateListener(this); }

// The button is the sprite's parent. A non-null result also means that videoBtnSprite is alive,
// which lets callers use it without another check.
engine::Object* UIEnergey::VideoButton() const {
    auto* sprite = videoBtnSprite.ifAlive();
    return sprite ? sprite->transform().rawParent() : nullptr;
}

void UIEnergey::UpdateBtnState() {
    engine::Object* video = VideoButton();
    if (!video) return;
    bool ready = Platform::IsVideoAdsReady();
    videoBtnSprite->SetSpriteName(ready ? ActiveBtnSpriteName : InactiveBtnSpriteName);
    video->SetActive(ready);
    SetVideoBtnTweenScaleState(*video, ready);
}

void UIEnergey::SetVideoBtnTweenScaleState(engine::Object& videoBtn, bool state) {
    UIMainTable::SetVideoBtnTweenScaleState(videoBtn, state);
}

void UIEnergey::OnVideoBtnClick(ButtonBase&) {
    engine::Object* video = VideoButton();
    if (!video) return;
    // The button is hidden before the video is requested, so it cannot be tapped twice.
    // UpdateBtnState brings it back when a video is ready.
    videoBtnSprite->SetSpriteName(InactiveBtnSpriteName);
    video->SetActive(false);
    SetVideoBtnTweenScaleState(*video, false);
    Platform::DisplayVideoAds(Platform::AwardType::Energy, true);
}

void UIEnergey::OnValBtnClick(ButtonBase& btn) {
    if (btn.index < 1 || btn.index > int(exchanges.size())) return;
    const Exchange& deal = exchanges[size_t(btn.index - 1)];
    DataManager& data = *DataManager::Instance;
    // Cash equal to the price is enough. With less, the cash dialog opens and neither balance
    // changes.
    if (data.CashNum() < deal.cash) {
        UIManager::Instance->EnableUIPanel(UIPanelType::Cash);
        return;
    }
    data.AddCashNum(-deal.cash);
    data.AddEnergyNum(deal.energy);
    AudioManager::Play(AudioManager::AudioType::S_Energy);
}

void UIEnergey::OnCrossBtnClick(ButtonBase&) { OnEscapeKeyBtnClick(); }
