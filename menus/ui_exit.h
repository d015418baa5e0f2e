// The quit dialog that the back key opens on the main table.
//
// It asks the host for its exit interstitial and lays itself out around it: while one shows, the question sits
// high and the buttons low; without one both sit in the middle. The layout follows the host in every fixed step
// until the dialog starts closing. Yes quits, No (or the host closing its interstitial) closes the dialog.
#pragma once

#include "core/ui_panel_func.h"

class ButtonBase;

class UIExit : public UIPanelFunc {
public:
    static constexpr float OpeningTime = 0.2f;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void FixedUpdate() override;
    void SetPos();
    void SetShowAdsPos();
    void SetClosePos();
    void OnHideFullScreenSmall();
    void OnYesBtnClick(ButtonBase& btn);
    void OnNoBtnClick(ButtonBase& btn);
    void OnMoreGameBtnClick(ButtonBase& btn);

    engine::Handle<engine::Object> frame;  // what scales in
    engine::Handle<engine::Object> moreGameBtn, yesBtn, noBtn, label;
    float labelAdsPosY = 280, btnAdsPosY = 0;
    float labelNoAdsPosY = 104, btnNoAdsPosY = 197;
    bool escapeClick = false;

private:
    void Place(float labelY, float buttonsY);
    void Close();
};
