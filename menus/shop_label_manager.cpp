/*
 * Loads the shop's item texts once and deals item types onto a fixed set of cells.
 * ParseShopToolText fills three parallel lists at Start; OnLabelChange picks a tab, Show fills one
 * cell per type from those lists, HideFrom switches off the rest and Relayout arranges the grid.
 * Types count from 1 and the lists from 0, so lookups subtract one. Stock changes take another
 * path: Update sees the dirty flag in DataManager and redraws the cells in place, without a new
 * layout.
 */
#include "menus/shop_label_manager.h"

#include "core/text_table.h"
#include "menus/shop_cell.h"
#include "platform/data/data_error.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_view.h"

ENGINE_COMPONENT(ShopLabelManager);

namespace {

using Type = DataManager::ShopToolType;
constexpr const char* kTable = "ShopTool";

struct TabRange {
    int first, count;
};
// The run of shop types that each selling tab shows.
constexpr TabRange RangeOf(ShopLabelManager::LabelType tab) {
    // Types are consecutive numbers, so a first type and a count describe a tab: Aid's {14, 4}
    // covers types 14 to 17. The bag has no single run and is built by SetBagState instead.
    switch (tab) {
        case ShopLabelManager::LabelType::Aid: return {14, 4};
        case ShopLabelManager::LabelType::Supply: return {1, 5};
        case ShopLabelManager::LabelType::Tools: return {6, 2};
        case ShopLabelManager::LabelType::Bag: break;
    }
    return {0, 0};
}

}  // namespace

void ShopLabelManager::Bind(engine::Fields& fields) {
    fields("gridScript", gridScript);
    fields("scrollView", scrollView);
    fields("shopCellList", shopCellList);
}

void ShopLabelManager::Start() {
    ParseShopToolText();
    StartRoutine(WaitForStartEnd());
    if (!shopCellList.empty() && shopCellList[0]) {
        if (DataManager* data = DataManager::Instance.ifAlive()) data->equipBtn = shopCellList[0]->buyBtn;
    }
}

void ShopLabelManager::OnEnable() {
    if (auto* view = scrollView.ifAlive()) view->ResetPosition();
}

void ShopLabelManager::Update() {
    DataManager* data = DataManager::Instance.ifAlive();
    if (!data || !data->isShopToolNumDirty()) return;
    // Cleared before the redraw, so a change marked while the cells redraw is picked up on the
    // next frame.
    data->SetisShopToolNumDirty(false);
    UpdateShopToolNum();
}

engine::Routine ShopLabelManager::WaitForStartEnd() {
    co_await engine::EndOfFrame();
    if (auto* view = scrollView.ifAlive()) view->ResetPosition();
}

void ShopLabelManager::ParseShopToolText() {
    std::vector<std::string> lines = TextTable::Lines(kTable);
    // One line too many fails as well as one too few, because a line's position is what ties it to
    // its type.
    if (lines.size() != ShopToolCount) {
        throw engine::DataError(TextTable::FileOf(kTable), int(lines.size()),
                                "a line for each of the " + std::to_string(ShopToolCount) + " shop items");
    }
    toolNameList.clear(), toolDescriptionList.clear(), toolPriceList.clear();
    // Name, price and description are pushed together for each line, so index i means the same
    // item in all three lists. Show relies on this when it checks one list's size and reads all
    // three.
    for (size_t i = 0; i < lines.size(); i++) {
        std::vector<std::string> fields = TextTable::Split(lines[i], '#');
        int line = int(i) + 1;
        if (fields.size() != 3) throw engine::DataError(TextTable::FileOf(kTable), line, "name#price#description");
        toolNameList.push_back(fields[0]);
        toolPriceList.push_back(TextTable::ParseInt(fields[1], kTable, line));
        toolDescriptionList.push_back(fields[2]);
    }
}

int ShopLabelManager::PriceOf(ShopToolType type) const {
    // A type of 0 wraps round to a huge unsigned value, so the single upper bound check also turns
    // away types below 1.
    size_t i = size_t(type) - 1;
    return i < toolPriceList.size() ? toolPriceList[i] : 0;
}

const std::string& ShopLabelManager::NameOf(ShopToolType type) const {
    // The result is a reference, so the fallback must outlive the call.
    static const std::string none;
    size_t i = size_t(type) - 1;
    return i < toolNameList.size() ? toolNameList[i] : none;
}

// A cell number past the list, or a cell that is gone, is skipped. Items beyond the number of
// cells are therefore dropped without an error.
void ShopLabelManager::Show(size_t cell, ShopToolType type, bool isBag) {
    ShopCell* shown = cell < shopCellList.size() ? shopCellList[cell].ifAlive() : nullptr;
    if (!shown) return;
    shown->gameObject().SetActive(true);
    shown->OnLabelChange(type, isBag);
    size_t i = size_t(type) - 1;
    if (i < toolPriceList.size()) shown->SetToolInfo(toolPriceList[i], toolNameList[i], toolDescriptionList[i]);
}

void ShopLabelManager::HideFrom(size_t cell) {
    for (; cell < shopCellList.size(); cell++) {
        if (auto* hidden = shopCellList[cell].ifAlive()) hidden->gameObject().SetActive(false);
    }
}

void ShopLabelManager::Relayout() {
    if (auto* grid = gridScript.ifAlive()) grid->Reposition();
}

// A new tab starts at the top of its list; an equip in the bag keeps the list where it is.
void ShopLabelManager::OnLabelChange(LabelType type) {
    if (type == LabelType::Bag) {
        SetBagState();
    } else {
        TabRange range = RangeOf(type);
        for (int i = 0; i < range.count; i++) Show(size_t(i), Type(range.first + i), false);
        HideFrom(size_t(range.count));
        Relayout();
    }
    if (auto* view = scrollView.ifAlive()) view->ResetPosition();
}

void ShopLabelManager::SetBagState() {
    const DataManager& data = *DataManager::Instance;
    // Cells are packed without gaps. With types 2 and 4 the only premium ones shown, they take
    // cells 0 and 1, types 8 to 12 take cells 2 to 6, and hiding starts at cell 7.
    size_t cell = 0;
    for (int t = 1; t <= 5; t++) {
        Type premium = Type(t);
        if (data.IsToolInfinity(premium) || data.GetToolNum(premium) > 0 || data.IsToolUsed(premium))
            Show(cell++, premium, true);
    }
    for (int t = 8; t <= 12; t++) Show(cell++, Type(t), true);
    HideFrom(cell);
    Relayout();
}

void ShopLabelManager::UpdateShopToolNum() {
    // Each cell passes back its own mode, so the redraw never switches a cell between shop and
    // bag.
    for (auto& cell : shopCellList) {
        if (auto* shown = cell.ifAlive()) shown->UpdateRemainNum(shown->IsBag);
    }
}
