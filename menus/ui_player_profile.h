// The player's profile: lifetime statistics over the operations started, and the achievements with their
// progress and claim buttons in a scrolling list (`ProfileHornorManager`).
//
// The main table brings the achievements up to date just before it opens the profile; the rows are filled once,
// when it opens, and keep their order until it opens again.
#pragma once

#include "core/ui_panel_func.h"

class ButtonBase;
namespace engine {
class Label;
class Panel;
class ScrollView;
}  // namespace engine

class UIPlayerProfile : public UIPanelFunc {
public:
    static constexpr float OpeningTime = 0.2f;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void UpdateData();
    // The list's clipping panel sits just above the dialog.
    void OnPanelDepthSet() override;
    void OnCrossBtnClick(ButtonBase& btn);

    engine::Handle<engine::Object> frame;  // what scales in
    engine::Handle<engine::Object> crossBtn;
    engine::Handle<engine::Label> operationCompletLabel, rescueCompleteLabel, deathLabel;
    engine::Handle<engine::Panel> scrollViewPanel;
    engine::Handle<engine::ScrollView> scrollView;
};
