// The notice that offers to buy a locked slot: 200 cash for each missing star, plus 500.
//
// Yes pays and unlocks the slot (or opens the cash dialog when the cash is short, staying open); No closes it.
// A bought slot needs no stars on its predecessor.
#pragma once

#include <string>

#include "core/ui_panel_func.h"

class ButtonBase;
namespace engine {
class Label;
}

class UINotice : public UIPanelFunc {
public:
    static constexpr int starPrice = 200;
    static constexpr int BasePrice = 500;
    static constexpr float OpeningTime = 0.1f;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnYesBtnClick(ButtonBase& btn);
    void OnNoBtnClick(ButtonBase& btn);

    engine::Handle<engine::Object> yesBtn, noBtn;
    engine::Handle<engine::Label> noticeLabel;
    std::string ahead = "[000000]Your stars are not enough to unlock the stage.\nDo you want to spend [00ff00]";
    std::string behind = "[-] to unlock it right now?";
    int starNumNeedToBuy = 0;
    int totalPrice = 0;
};
