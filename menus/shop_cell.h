// One item cell of the shop: the item's picture with its stock badge, its name and description, and a button that
// buys one unit (shop mode) or equips the item (bag mode).
//
// The power saw and drill are bought once: owned, they show neither badge nor button. The basic instruments and
// unlimited items show an infinity sign for their stock. Buying with too little cash opens the cash dialog and
// takes nothing; during an operation a purchase refreshes the aid buttons, and an equip re-skins the instruments
// and drops the one in hand.
#pragma once

#include <string>

#include "core/data_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

class ButtonBase;
class ShopLabelManager;
namespace engine {
class Label;
class Sprite;
class WidgetCollider;
}  // namespace engine

class ShopCell : public engine::Component {
public:
    using ShopToolType = DataManager::ShopToolType;

    void Bind(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    // Shows the item of `type` in shop or bag mode.
    void OnLabelChange(ShopToolType type, bool isBag);
    void SetToolInfo(int price, std::string toolName, std::string toolDescription);
    // Redraws the badge and the button for the stock and equipped state as they are now.
    void UpdateRemainNum(bool isBag);
    void OnBuyBtnClick(ButtonBase& btn);

    // The picture of a shop item; empty outside the seventeen types.
    static std::string GetSpriteName(ShopToolType type);

    engine::Handle<engine::Object> buyBtn;  // its first child holds the button's label
    engine::Handle<engine::Sprite> toolSprite, buyBtnSprite;
    engine::Handle<engine::Label> remainNumLabel, toolNameLabel, toolDescriptionLabel, buyBtnLabel;
    engine::Handle<engine::WidgetCollider> buyBtnBoxCollider;
    engine::Handle<ShopLabelManager> shopLabelMgr;
    ShopToolType curType = ShopToolType::Knife;
    bool IsBag = false;
    int toolPrice = 0;

private:
    static bool OwnedOnce(ShopToolType type);
    void ShowBadge(bool unlimited);
    void ShowButton(const char* sprite, const std::string& text, engine::Color color, float x, bool tappable,
                    bool cashIcon);
    void Buy();
    void Equip();
};
