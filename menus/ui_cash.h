// The cash dialog: six cash packs bought with real money through the host.
//
// Each pack's picture and price button carry the pack's product index; a tap asks the host to bill it and the
// dialog stays open, since the grant comes back later as a host message. Over an operation the clock waits while
// the dialog is open.
#pragma once

#include <vector>

#include "core/ui_panel_func.h"

class ButtonBase;

class UICash : public UIPanelFunc {
public:
    static constexpr float OpeningTime = 0.2f;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnCashBtnClick(ButtonBase& btn);
    void OnCrossBtnClick(ButtonBase& btn);

    engine::Handle<engine::Object> frame;  // what scales in
    std::vector<engine::Handle<engine::Object>> logoBtnList, valBtnList;
    engine::Handle<engine::Object> crossBtn;
};

// Pauses the operation clock when a dialog opens over an operation; the registry restarts it on closing.
void PauseOperationClock();
