// The energy dialog: three exchanges of cash for energy, and a rewarded video for one energy.
//
// An exchange that the cash does not cover opens the cash dialog and pays nothing; otherwise it pays and adds
// the energy at once, past the 8 that time gives back. The video button shows only when the host can play videos,
// and pulses while one is ready. Over an operation the clock waits while the dialog is open.
#pragma once

#include <array>
#include <string>

#include "core/ui_panel_func.h"

class ButtonBase;
namespace engine {
class Sprite;
}

class UIEnergey : public UIPanelFunc {
public:
    struct Exchange {
        int cash, energy;
    };
    // By button index 1 to 3.
    static constexpr std::array<Exchange, 3> exchanges{{{2000, 3}, {5000, 10}, {15000, 40}}};
    static constexpr float OpeningTime = 0.2f;
    inline static const std::string ActiveBtnSpriteName = "tiLiShiPin", InactiveBtnSpriteName = "tiLiShiPin_Hui";

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnDestroy() override;
    void UpdateBtnState();
    void SetVideoBtnTweenScaleState(engine::Object& videoBtn, bool state);
    void OnVideoBtnClick(ButtonBase& btn);
    void OnValBtnClick(ButtonBase& btn);
    void OnCrossBtnClick(ButtonBase& btn);

    engine::Handle<engine::Object> frame;  // what scales in
    engine::Handle<engine::Object> valBtn1, valBtn2, valBtn3, crossBtn;
    engine::Handle<engine::Sprite> videoBtnSprite;  // the button is its parent

private:
    engine::Object* VideoButton() const;
};
