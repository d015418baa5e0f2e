// The shop: consumable instruments, the two power tools and the aid items for cash, a unit a tap, and the bag
// where the premium or basic variant of each of the five consumables is equipped.
//
// It opens from the main table, the used-up tools warning and the operation screen. Over an operation it pauses
// the clock (closing it lets the operation go on). On opening, an equipped premium consumable that ran out and was
// not taken in this operation gives way to its basic variant; outside operations, while the offer runs, the shop
// opens the offer once a local day. The cash label counts up or down over a second to each new total. The video
// button plays a rewarded video for the aid item that whoever opened the shop chose, while fewer than three aid
// videos have paid out today.
#pragma once

#include "core/ui_panel_func.h"
#include "menus/shop_label_manager.h"
#include "platform/scene/routine.h"

class ButtonBase;
namespace engine {
class Label;
class Panel;
class Sprite;
}  // namespace engine

class UIShop : public UIPanelFunc {
public:
    using LabelType = ShopLabelManager::LabelType;
    static constexpr float OpeningTime = 0.2f;
    static constexpr int MaxAidVideosADay = 3;

    // The open shop; none while no shop is open.
    static inline engine::Handle<UIShop> Instance;

    void Bind(engine::Fields& fields) override;
    void PanelAwake() override;
    void PanelStart() override;
    void InitAllButton() override;
    void PanelUpdate() override;
    void OnPanelDepthSet() override;
    void OnDestroy() override;

    void CheckEquipedTool();
    void SetLabelBtnState(int index);
    void OnAidBtnClick(ButtonBase& btn);
    void OnSupplyBtnClick(ButtonBase& btn);
    void OnToolsBtnClick(ButtonBase& btn);
    void OnBagBtnClick(ButtonBase& btn);
    void OnCrossBtnClick(ButtonBase& btn);
    void OnCashPlusBtnClick(ButtonBase& btn);
    engine::Routine ClickSupplyBtn();

    void UpdateBtnState();
    void SetVideoBtnSpriteName(bool isReady);
    static void SetVideoBtnTweenScaleState(engine::Object& videoBtn, bool state);
    void OnVideoBtnClick(ButtonBase& btn);

    engine::Handle<engine::Sprite> supplyBtn, toolsBtn, bagBtn, aidBtn;
    engine::Handle<engine::Object> crossBtn, cashPlusBtn;
    engine::Handle<engine::Panel> scrollViewPanel;
    engine::Handle<ShopLabelManager> shopManagerScript;
    engine::Handle<engine::Sprite> videoBtnSprite;  // the video button is its parent object
    engine::Handle<engine::Label> cashNumLabel;

    int oldCash = 0;
    float startCashNum = 0, endCashNum = 0;
    bool startScroll = false;
    float ceof = 0;

private:
    static bool InGame();
    engine::Object* VideoButton() const;
    void ChangeTab(LabelType tab);
    void OpenDailyOffer();
    static void ChooseVideoAward();
    void StepCashCount();
};
