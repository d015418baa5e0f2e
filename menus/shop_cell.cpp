/*
 * Shows one tool as a shop or bag cell and acts on its button. OnLabelChange sets the tool and the
 * mode, SetToolInfo the texts and the price, and both end in UpdateRemainNum, which draws the
 * badge and the button from DataManager's current state. A tap buys in the shop and equips in the
 * bag. Cells are reused for other tools, so each drawing path also restores what another one hid
 * or turned.
 */
#include "menus/shop_cell.h"

#include <array>

#include "core/button_base.h"
#include "core/playing_screen.h"
#include "core/ui_manager.h"
#include "menus/shop_label_manager.h"
#include "operation/select_tool.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

ENGINE_COMPONENT(ShopCell);

namespace {

using Type = DataManager::ShopToolType;

// Indexed by tool type minus 1, so the order has to follow the enum's values.
constexpr std::array<const char*, 17> kSprites{
    "shoushudao_01", "mazuizhen",     "haimianqian_01", "penhu",           "shabu_01",        "zhuanzuan_01",
    "dianzuan_01",   "baizhuang_dao", "jinyangzhen_01", "baizhuang_niezi", "baizhuang_penhu", "baizhuang_bengdai",
    "chuChanQi",     "xueBao",        "shenShangXian",  "zhiXueYao",       "expert"};

const engine::Color kGreen = engine::Color::FromHex(0x2E7D32);
// Also a switch: ShowButton gives a label the outline when its colour equals this one.
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGreyInk = engine::Color::FromHex(0x5B6670);

bool IsBasic(Type type) { return int(type) >= 8 && int(type) <= 12; }

}  // namespace

void ShopCell::Bind(engine::Fields& fields) {
    fields("buyBtn", buyBtn);
    fields("toolSprite", toolSprite);
    fields("remainNumLabel", remainNumLabel);
    fields("toolNameLabel", toolNameLabel);
    fields("toolDescriptionLabel", toolDescriptionLabel);
    fields("buyBtnSprite", buyBtnSprite);
    fields("buyBtnLabel", buyBtnLabel);
}

// A hidden cell is filled before it first starts, so its parts are found when it wakes.
void ShopCell::Awake() {
    // The manager is looked for on the direct parent only; if it is not there, Equip skips it.
    if (auto* parent = transform().rawParent()) shopLabelMgr = parent->GetComponent<ShopLabelManager>();
    if (auto* button = buyBtn.ifAlive()) buyBtnBoxCollider = button->GetComponent<engine::WidgetCollider>();
}

void ShopCell::Start() {
    auto* button = buyBtn.ifAlive();
    if (!button) return;
    auto behaviour = UIPanelFunc::InitSingleButton(*button);
    behaviour->Init(true, true, true);
    behaviour->OnClick = [this](ButtonBase& btn) { OnBuyBtnClick(btn); };
}

std::string ShopCell::GetSpriteName(ShopToolType type) {
    int t = int(type);
    // A type outside 1 to 17 gives an empty name instead of reading past the table.
    return t >= 1 && t <= 17 ? kSprites[size_t(t - 1)] : "";
}

// These two tools are bought once; from then on the cell has no button, in the shop or in the bag.
bool ShopCell::OwnedOnce(ShopToolType type) {
    return (type == Type::ElecSaw || type == Type::Drill) && DataManager::Instance->GetToolNum(type) > 0;
}

void ShopCell::OnLabelChange(ShopToolType type, bool isBag) {
    curType = type;
    IsBag = isBag;
    if (auto* sprite = toolSprite.ifAlive()) sprite->SetSpriteName(GetSpriteName(type));
    // The price may still be that of the previous tool at this point; SetToolInfo draws the cell
    // again once it has stored the new one.
    UpdateRemainNum(isBag);
}

void ShopCell::SetToolInfo(int price, std::string toolName, std::string toolDescription) {
    if (auto* name = toolNameLabel.ifAlive()) name->SetText(std::move(toolName));
    if (auto* description = toolDescriptionLabel.ifAlive()) description->SetText(std::move(toolDescription));
    toolPrice = price;
    UpdateRemainNum(IsBag);
}

void ShopCell::UpdateRemainNum(bool isBag) {
    engine::Label* count = remainNumLabel.ifAlive();
    // The badge is the object that holds the count label, so hiding it hides the count as well.
    engine::Object* badge = count ? count->transform().rawParent() : nullptr;
    if (OwnedOnce(curType)) {
        if (badge) badge->SetActive(false);
        if (count) count->SetText("Owned");
        if (auto* button = buyBtn.ifAlive()) button->SetActive(false);
        return;
    }
    // The cell may have shown an owned saw or drill before, which left both the button and the
    // badge switched off.
    if (auto* button = buyBtn.ifAlive()) button->SetActive(true);
    if (badge) badge->SetActive(true);
    const DataManager& data = *DataManager::Instance;
    ShowBadge(IsBasic(curType) || data.IsToolInfinity(curType));
    // The price can be tapped even when the cash is short; Buy makes that check and opens the cash
    // panel.
    if (!isBag) return ShowButton("anniu_liang", std::to_string(toolPrice), kGreen, -44, true, true);
    // An equipped tool keeps its button, grey and without a tap area, so it cannot be equipped
    // twice from here.
    if (data.IsToolEquipped(curType)) return ShowButton("anniu_hui", "Equipped", kWhite, -32, false, false);
    ShowButton("anniu_liang", "Equip", kGreen, -22, true, false);
}

// An unlimited stock reads as an infinity sign: an "8" on its side, larger than a count. A label turns about the
// middle of its text, so the sign stays on the disc's centre where the count sits.
void ShopCell::ShowBadge(bool unlimited) {
    engine::Label* count = remainNumLabel.ifAlive();
    if (!count) return;
    engine::Transform& at = count->transform();
    if (unlimited) {
        count->SetText("8");
        at.SetLocalEulerAngles({0, 0, 90});
        at.SetLocalPosition({50, 0, 0});
        count->SetFontSize(22);
        return;
    }
    count->SetText(std::to_string(DataManager::Instance->GetToolNum(curType)));
    // The same label serves both forms, so the quarter turn of the infinity sign has to be undone,
    // or a count would lie on its side.
    at.SetLocalEulerAngles({0, 0, 0});
    at.SetLocalPosition({50, 0, 0});
    count->SetFontSize(18);
}

void ShopCell::ShowButton(const char* sprite, const std::string& text, engine::Color color, float x, bool tappable,
                          bool cashIcon) {
    if (auto* back = buyBtnSprite.ifAlive()) back->SetSpriteName(sprite);
    if (auto* area = buyBtnBoxCollider.ifAlive()) area->SetEnabled(tappable);
    engine::Label* label = buyBtnLabel.ifAlive();
    // The sprite and the tap area are set by now, so a cell without a label still reacts properly.
    if (!label) return;
    label->SetText(text);
    label->SetColor(color);
    // White on the grey button needs an outline to read.
    label->effect = color == kWhite ? engine::TextEffect::Outline : engine::TextEffect::None;
    label->effectColor = kGreyInk;
    engine::Transform& at = label->transform();
    at.SetLocalPosition({x, at.localPosition().y, 0});
    // The cash icon is the label's first child and is shown only beside a price; a label without
    // children has none to switch.
    if (at.childCount() > 0) at.GetChild(0)->SetActive(cashIcon);
}

void ShopCell::OnBuyBtnClick(ButtonBase&) { IsBag ? Equip() : Buy(); }

void ShopCell::Equip() {
    DataManager::Instance->SetToolEquipped(curType);
    // The cell does not redraw itself here, unlike in Buy, but leaves it to the manager, since
    // equipping one tool can concern the other cells.
    if (auto* manager = shopLabelMgr.ifAlive()) manager->SetBagState();
    PlayingScreen* playing = PlayingScreen::Current();
    // Outside an operation the equip ends here. During one, the tool registry is updated first and
    // then the instrument in hand is dropped.
    if (!playing) return;
    if (auto* registry = SelectTool::Instance.ifAlive()) registry->UPdateToolEquipState();
    playing->OnToolCancelBtnClick();
}

void ShopCell::Buy() {
    DataManager& data = *DataManager::Instance;
    // Cash equal to the price is enough: 50 for a price of 50 leaves 0. When it falls short,
    // nothing is charged or added.
    if (data.CashNum() < toolPrice) return UIManager::Instance->EnableUIPanel(UIPanelType::Cash);
    data.AddCashNum(-toolPrice);
    data.SetToolNum(curType, 1);
    // Drawn after the purchase is stored, so the new count shows, or a saw or drill turns to its
    // owned form at once.
    UpdateRemainNum(IsBag);
    if (PlayingScreen* playing = PlayingScreen::Current()) playing->RefreshAidButtons();
}
