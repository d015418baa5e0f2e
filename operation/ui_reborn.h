// The revive offer, opened when the patient dies on a regular level and a rewarded video can be shown. For five
// seconds the surgeon may watch a video to revive the patient; the cross, the back key or the end of the countdown
// open the fail screen instead. Asking for the video stops the countdown, so only the cross is left if it fails.
// A video watched to its end for this offer brings health back to 4000 and lets the operation go on.
#pragma once

#include "core/ui_panel_func.h"

namespace engine {
class ProgressBar;
}

class UIReborn : public UIPanelFunc {
public:
    static constexpr float OfferSeconds = 5;
    static constexpr float RevivedHealth = 4000;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnEscapeKeyBtnClick() override { OnCrossBtnClick(nullptr); }
    void PanelUpdate() override;
    void OnDestroy() override;

    void OnCrossBtnClick(ButtonBase* btn);
    void OnVideoBtnClick(ButtonBase* btn);
    void OnVideoFinish();

    engine::Handle<engine::Object> frame, crossBtn, videoBtn;
    engine::Handle<engine::ProgressBar> slider;
    float remainTime = OfferSeconds;
    bool timerActive = true;

private:
    bool videoAsked_ = false;
};
