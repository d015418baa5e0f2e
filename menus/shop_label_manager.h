// The shop's item list: a fixed set of cells in a scrolling grid, filled for the chosen tab from the text table
// "ShopTool".
//
// "ShopTool" has a line for each of the seventeen shop types, in type order: name, price and description separated
// by "#". A tab shows its run of types in shop mode; the bag shows, in bag mode, each premium consumable that is
// unlimited, in stock or already taken in this operation, then always the five basic ones. Cells left over hide.
// When the stock is marked changed (a video reward), every cell redraws its badge and button.
#pragma once

#include <string>
#include <vector>

#include "core/data_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class ShopCell;
namespace engine {
class Grid;
class ScrollView;
}  // namespace engine

class ShopLabelManager : public engine::Component {
public:
    using ShopToolType = DataManager::ShopToolType;
    enum class LabelType { Aid, Supply, Tools, Bag };
    static constexpr int ShopToolCount = 17;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    // Reads "ShopTool"; a table without all seventeen well-formed lines stops the load at the faulty line.
    void ParseShopToolText();
    void OnLabelChange(LabelType type);
    void SetBagState();
    void UpdateShopToolNum();
    engine::Routine WaitForStartEnd();

    // The table's entries of a type; empty or 0 before the table is read.
    int PriceOf(ShopToolType type) const;
    const std::string& NameOf(ShopToolType type) const;

    engine::Handle<engine::Grid> gridScript;
    engine::Handle<engine::ScrollView> scrollView;
    std::vector<engine::Handle<ShopCell>> shopCellList;
    std::vector<std::string> toolNameList, toolDescriptionList;
    std::vector<int> toolPriceList;

private:
    void Show(size_t cell, ShopToolType type, bool isBag);
    void HideFrom(size_t cell);
    void Relayout();
};
