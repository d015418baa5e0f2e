#include "playtest/surgeon/instruments.h"

#include <gtest/gtest.h>

#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "platform/scene/object.h"
#include "platform/ui/grid.h"
#include "playtest/level_setup.h"
#include "playtest/player.h"
#include "playtest/surgeon/screen_parts.h"

namespace playtest {
namespace {

// The operating room of level 10 (no advice there), its bar built, with the surgeon's eyes and hand.
struct Table {
    Player player{Options{}};
    Eyes eyes{player.world()};
    Hand hand{player, 1};
    Instruments instruments{eyes, hand};
    Table() {
        EXPECT_TRUE(StartAtLevel(player, {10, DiseaseMgr::DiseaseType::Heart_Change, false}));
        hand.Watch(2);
        if (auto close = eyes.Button(parts::SheetClose())) hand.Tap(*close);
    }
};

TEST(Instruments, TakesOneFromTheDrawerByTouchAndPutsItAway) {
    Table t;
    std::string why;
    ASSERT_TRUE(t.instruments.TakeUp(ToolType::Knife, why)) << why;
    EXPECT_TRUE(t.instruments.Holding(ToolType::Knife));
    EXPECT_TRUE(t.instruments.PutAway(why)) << why;
    EXPECT_EQ(t.instruments.InHand(), nullptr);
}

TEST(Instruments, ScrollsTheDrawerToACellBelowItsWindow) {
    Table t;
    // The last cell that shows lies below the drawer's window until the list is dragged up.
    SelectTool& tools = *SelectTool::Instance;
    auto cells = Eyes::ChildrenOf(&parts::ToolGrid()->gameObject());
    ASSERT_GT(cells.size(), 6u);
    engine::Object* last = cells.back();
    auto kind =
        tools.toolList[size_t(last->transform().GetSiblingIndex() - 1)]->GetComponent<GenerateToolByName>()->toolType;
    std::string why;
    ASSERT_TRUE(t.instruments.Show(ToolType::Knife, why)) << why;
    EXPECT_FALSE(t.eyes.Button(last));
    ASSERT_TRUE(t.instruments.Show(kind, why)) << why;
    EXPECT_TRUE(t.eyes.Button(last));
}

}  // namespace
}  // namespace playtest
