// The shop over the real template and table: tabs, purchases, the bag's equip rules, the clock of an operation
// under it, the daily offer, the cash counter and the video button.
#include "menus/ui_shop.h"

#include <gtest/gtest.h>

#include "menus/shop_cell.h"
#include "menus/ui_warning.h"
#include "menus_world.h"
#include "platform/data/data_error.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

using Type = DataManager::ShopToolType;
using Tab = ShopLabelManager::LabelType;

// Each test gets its own fixture and so its own MenusWorld. The open shop is reached through the
// static UIShop::Instance, so the helpers that read it, unlike Open and Close, may run only while
// the shop is open.
class ShopTest : public ::testing::Test {
protected:
    // Members are built before the constructor's body runs, so m and its folder exist here. The
    // file has to go before the first Open; remove merely returns false if it is already absent.
    ShopTest() { std::filesystem::remove(m.folder / "templates/UIPrefabs/Shop.yaml"); }

    // Runs two frames before it reads Instance. The reference is good only until Close, after
    // which Instance is empty, so a test that reopens the shop must take the new one.
    UIShop& Open() {
        m.ui().EnableUIPanel(UIPanelType::Shop);
        m.w.Frames(2);
        return *UIShop::Instance;
    }
    void Close() {
        m.ui().DisableUIPanel(UIPanelType::Shop);
        m.w.Frames();
    }
    ShopLabelManager& Manager() { return *UIShop::Instance->shopManagerScript; }
    void ChooseTab(Tab tab) {
        UIShop& shop = *UIShop::Instance;
        // The enum's value is the index, so this order must follow LabelType: aid 0, supply 1,
        // tools 2, bag 3. A label inserted in the enum without a change here would click the wrong
        // tab.
        engine::Handle<engine::Sprite> tabs[] = {shop.aidBtn, shop.supplyBtn, shop.toolsBtn, shop.bagBtn};
        MenusWorld::Click(tabs[int(tab)]->gameObject());
    }
    // The types that the shown cells hold, top to bottom.
    std::vector<Type> Shown() {
        std::vector<Type> types;
        // The list also holds hidden cells, which a tab with fewer items leaves over, so only
        // active ones count.
        for (auto& cell : Manager().shopCellList) {
            if (cell->gameObject().activeSelf()) types.push_back(cell->curType);
        }
        return types;
    }
    // Finds the cell by what it shows now, and throws rather than return a hidden one. Cells are
    // refilled when the tab or the bag's contents change, so look the type up again instead of
    // keeping the reference across such a change.
    ShopCell& Cell(Type type) {
        for (auto& cell : Manager().shopCellList) {
            if (cell->gameObject().activeSelf() && cell->curType == type) return *cell;
        }
        throw std::runtime_error("no cell shows that type");
    }
    void Tap(ShopCell& cell) { MenusWorld::Click(*cell.buyBtn); }
    static std::string Button(ShopCell& cell) { return cell.buyBtnLabel->text(); }
    static std::string Badge(ShopCell& cell) { return cell.remainNumLabel->text(); }
    // A cell refuses taps in two ways: a power tool already bought hides the button, while an
    // equipped tool keeps it visible with its collider off. Both must be checked.
    static bool Tappable(ShopCell& cell) { return cell.buyBtn->activeSelf() && cell.buyBtnBoxCollider->enabled(); }

    MenusWorld m{true};
};

TEST_F(ShopTest, EachTabShowsItsRunOfItemsWithTheTablesNamesAndPrices) {
    Open();
    // No tab has been clicked yet, so this pins the aid tab as the one the shop opens on. The
    // cases below end with Aid to show that a click also leads back to it.
    EXPECT_EQ(Shown(), (std::vector<Type>{Type::BloodBag, Type::NeedleB, Type::SuperStyptic, Type::Expert}));
    struct Case {
        Tab tab;
        std::vector<Type> shown;
    };
    for (const Case& c : std::vector<Case>{
             {Tab::Supply, {Type::Knife, Type::NeedleA, Type::Tweezers, Type::Spray, Type::Bandage}},
             {Tab::Tools, {Type::ElecSaw, Type::Drill}},
             {Tab::Bag, {Type::LowKnife, Type::LowSyrine, Type::LowTweezers, Type::LowSpray, Type::LowBandage}},
             {Tab::Aid, {Type::BloodBag, Type::NeedleB, Type::SuperStyptic, Type::Expert}}}) {
        SCOPED_TRACE(int(c.tab));
        ChooseTab(c.tab);
        EXPECT_EQ(Shown(), c.shown);
        UIShop& shop = *UIShop::Instance;
        engine::Sprite* tabs[] = {&*shop.aidBtn, &*shop.supplyBtn, &*shop.toolsBtn, &*shop.bagBtn};
        for (int i = 0; i < 4; i++) {
            // Exactly one tab may look selected: it gets the other sprite and depth 4, above the
            // three at depth 2. Checking all four also catches a tab that keeps its highlight
            // after another is chosen.
            EXPECT_EQ(tabs[i]->spriteName(), i == int(c.tab) ? "xuanzhong" : "weixuanzhong");
            EXPECT_EQ(tabs[i]->depth(), i == int(c.tab) ? 4 : 2);
        }
        ShopCell& first = Cell(c.shown[0]);
        EXPECT_EQ(first.toolNameLabel->text(), Manager().NameOf(c.shown[0]));
        EXPECT_EQ(first.toolSprite->spriteName(), ShopCell::GetSpriteName(c.shown[0]));
    }
    // The loop compares labels with the manager's own answers, which would agree even if the table
    // were misread. This literal name ties them to the table's content.
    EXPECT_EQ(Cell(Type::BloodBag).toolNameLabel->text(), "Blood bag");
    EXPECT_EQ(Button(Cell(Type::BloodBag)), std::to_string(Manager().PriceOf(Type::BloodBag)));
}

TEST_F(ShopTest, ATapBuysOneUnitAndTooLittleCashOpensTheCashDialogInstead) {
    m.data().SetCashNum(200);
    Open();
    ChooseTab(Tab::Supply);
    ShopCell& scalpel = Cell(Type::Knife);
    int price = Manager().PriceOf(Type::Knife);
    // The test needs a price that 200 covers once but not twice. At 120, for example, the first
    // tap leaves 80 and the second must be refused.
    ASSERT_GT(price, 100);
    Tap(scalpel);
    EXPECT_EQ(m.data().CashNum(), 200 - price);
    EXPECT_EQ(m.data().GetToolNum(Type::Knife), 1);
    EXPECT_EQ(Badge(scalpel), "1");
    Tap(scalpel);
    EXPECT_TRUE(m.Open(UIPanelType::Cash));
    EXPECT_EQ(m.data().CashNum(), 200 - price);
    EXPECT_EQ(m.data().GetToolNum(Type::Knife), 1);
}

// The saw and drill are bought once; the basic tools and unlimited ones read as an infinity sign.
TEST_F(ShopTest, PowerToolsAreBoughtOnceAndUnlimitedStockShowsAnInfinitySign) {
    m.data().SetCashNum(100000);
    Open();
    ChooseTab(Tab::Tools);
    ShopCell& saw = Cell(Type::ElecSaw);
    ShopCell& drill = Cell(Type::Drill);
    // Only the drill is bought, so the saw's checks below show that one power tool's purchase
    // leaves the other on sale.
    Tap(drill);
    EXPECT_EQ(m.data().GetToolNum(Type::Drill), 1);
    EXPECT_FALSE(drill.buyBtn->activeSelf());
    EXPECT_FALSE(drill.remainNumLabel->transform().rawParent()->activeSelf());
    EXPECT_EQ(Badge(saw), "0");
    EXPECT_EQ(Button(saw), std::to_string(Manager().PriceOf(Type::ElecSaw)));
    EXPECT_TRUE(Tappable(saw));

    // Set before the Supply tab is chosen, so the cells are filled with the flag already in place.
    // The scalpel has no stock and serves as the ordinary case beside it.
    m.data().SetToolInfinity(Type::Spray);
    ChooseTab(Tab::Supply);
    for (Type type : {Type::Spray, Type::Knife}) {
        engine::Label& badge = *Cell(type).remainNumLabel;
        bool unlimited = type == Type::Spray;
        EXPECT_EQ(badge.text(), unlimited ? "8" : "0");
        // The infinity sign is an 8 turned by 90 degrees, so the text alone can't tell it from a
        // stock of eight. The tolerance absorbs the rounding of the conversion to Euler angles.
        EXPECT_NEAR(engine::EulerOf(badge.transform().localRotation()).z, unlimited ? 90 : 0, 0.01f);
    }
}

TEST_F(ShopTest, TheBagListsPremiumToolsInStockOrUsedThenTheBasicOnesAndEquipsOneOfEachPair) {
    m.data().SetToolNum(Type::Knife, 2);
    // Stock stays at zero here, so the bandage can appear in the list below only through its used
    // mark.
    m.data().SetToolUsed(Type::Bandage);  // taken in this operation; its last unit is gone
    Open();
    ChooseTab(Tab::Bag);
    EXPECT_EQ(Shown(), (std::vector<Type>{Type::Knife, Type::Bandage, Type::LowKnife, Type::LowSyrine,
                                          Type::LowTweezers, Type::LowSpray, Type::LowBandage}));
    EXPECT_EQ(Badge(Cell(Type::LowKnife)), "8");
    EXPECT_EQ(Button(Cell(Type::Knife)), "Equip");
    EXPECT_EQ(Button(Cell(Type::LowKnife)), "Equipped");
    EXPECT_FALSE(Tappable(Cell(Type::LowKnife)));
    EXPECT_FALSE(Tappable(Cell(Type::LowTweezers)));  // a cell the template keeps hidden until it is needed

    Tap(Cell(Type::Knife));
    EXPECT_TRUE(m.data().IsToolEquipped(Type::Knife));
    EXPECT_FALSE(m.data().IsToolEquipped(Type::LowKnife));
    EXPECT_EQ(Button(Cell(Type::Knife)), "Equipped");
    EXPECT_EQ(Button(Cell(Type::LowKnife)), "Equip");
    EXPECT_TRUE(Tappable(Cell(Type::LowKnife)));
    // The choice must reach the store at the tap itself, not when the shop closes.
    EXPECT_EQ(m.store().GetInt(Key::EquippedTool), m.data().equippedTool);

    Tap(Cell(Type::LowKnife));
    EXPECT_TRUE(m.data().IsToolEquipped(Type::LowKnife));
    EXPECT_FALSE(m.data().IsToolEquipped(Type::Knife));
}

// Over an operation the shop holds the clock until it closes. An equipped premium tool that ran out falls back to
// its basic variant on opening, unless it was taken in this operation, which paid for it.
TEST_F(ShopTest, OverAnOperationItHoldsTheClockAndUsedUpPremiumToolsFallBack) {
    FakeOperation& operation = m.Operation();
    m.w.Frames();
    // Neither premium tool has stock. The scalpel is not marked as used and must fall back to
    // LowKnife; NeedleA is marked and must stay equipped.
    m.data().SetToolEquipped(Type::Knife);
    m.data().SetToolEquipped(Type::NeedleA);
    m.data().SetToolUsed(Type::NeedleA);
    m.data().SetCashNum(5000);
    int pauses = operation.pauses;
    Open();
    // Opening may pause more than once, so only a rise is required. Closing is stricter and must
    // start the timer exactly once.
    EXPECT_GT(operation.pauses, pauses);
    EXPECT_TRUE(m.data().IsToolEquipped(Type::LowKnife));
    EXPECT_TRUE(m.data().IsToolEquipped(Type::NeedleA));
    EXPECT_FALSE(m.Open(UIPanelType::Sale));  // the offer waits for the menus

    Tap(Cell(Type::BloodBag));
    EXPECT_EQ(operation.aidRefreshes, 1);
    ChooseTab(Tab::Bag);
    // NeedleA is still equipped, so this tap really changes the pair, and the operation must drop
    // the tool in the hand.
    Tap(Cell(Type::LowSyrine));
    EXPECT_EQ(operation.toolsDropped, 1);

    int starts = operation.timerStarts;
    Close();
    EXPECT_EQ(operation.timerStarts, starts + 1);
    EXPECT_FALSE(UIShop::Instance);
}

TEST_F(ShopTest, OutsideOperationsTheShopOpensTheOfferOnceALocalDay) {
    Open();
    EXPECT_TRUE(m.Open(UIPanelType::Sale));
    // Opening the offer stores the day at once, which is what keeps the second opening quiet.
    EXPECT_EQ(m.store().GetNumber(Key::ShowSaleShopDay), DataManager::TimeSec::Today());
    m.ui().DisableUIPanel(UIPanelType::Sale);
    Close();
    Open();
    EXPECT_FALSE(m.Open(UIPanelType::Sale));
    Close();
    // A full day's seconds move the clock to the next local day whatever the hour, so the stored
    // day no longer matches.
    m.w.seconds += DataManager::SecOfOneDay;
    Open();
    EXPECT_TRUE(m.Open(UIPanelType::Sale));
}

TEST_F(ShopTest, TheCashLabelCountsToANewTotalOverASecond) {
    m.data().SetCashNum(1000);
    UIShop& shop = Open();
    // On opening the label stands at the total straight away; it counts only when the total
    // changes while the shop is open.
    EXPECT_EQ(shop.cashNumLabel->text(), "1000");
    m.data().SetCashNum(1234567);
    // Thirty frames are half a second. An even count from 1000 to 1234567 would stand near 617800,
    // and the wide bounds leave room for easing. With the 32 frames below, 62 have passed, just
    // over the second.
    m.w.Frames(30);
    int halfway = std::stoi(shop.cashNumLabel->text());
    EXPECT_GT(halfway, 400000);
    EXPECT_LT(halfway, 900000);
    m.w.Frames(32);
    EXPECT_EQ(shop.cashNumLabel->text(), "1234567");
}

// The video pays the aid item its opener chose, and the shop offers no more after three aid videos in a day.
TEST_F(ShopTest, TheVideoButtonShowsTheOpenersAwardUntilThreeAidVideosHavePaidToday) {
    m.w.host->Answer("GetSDKVersion", int64_t(21));
    m.w.host->Answer("isAdReadyToDisplay", true);
    Platform::vedioAward = Platform::AwardType::SuperStypic;
    // After two paid videos a third is still offered; after three the button is gone. The award
    // stays SuperStypic in both passes, so only the count can hide it.
    for (int paid : {2, 3}) {
        SCOPED_TRACE(paid);
        Platform::awardAdrenalineNum = paid;
        UIShop& shop = Open();
        engine::Object& video = *shop.videoBtnSprite->transform().rawParent();
        EXPECT_EQ(video.activeSelf(), paid < 3);
        if (paid < 3) {
            EXPECT_EQ(shop.videoBtnSprite->spriteName(), "SuperStypic");
            MenusWorld::Click(video);
            EXPECT_FALSE(video.activeSelf());
            EXPECT_EQ(m.w.host->CallCount("playRewarded"), 1);
            EXPECT_EQ(Platform::vedioAward, Platform::AwardType::SuperStypic);
        }
        m.ui().DisableUIPanel(UIPanelType::Sale);
        Close();
    }
    // The count is static and outlives the shop, so it must go back to zero or the button would
    // stay hidden below.
    Platform::awardAdrenalineNum = 0;
    // An opener that chose no aid item, such as the used-up tools warning, gets the blood bag the picture shows.
    Platform::vedioAward = Platform::AwardType::Reborn;
    UIShop& shop = Open();
    // Opening only picks the picture; the award is checked after the click, so that what is paid
    // matches what was shown.
    EXPECT_EQ(shop.videoBtnSprite->spriteName(), "BloodBag");
    MenusWorld::Click(*shop.videoBtnSprite->transform().rawParent());
    EXPECT_EQ(Platform::vedioAward, Platform::AwardType::BloodBag);
}

// The warning about used-up tools shows them in the shop's pictures and leads to the shop.
TEST_F(ShopTest, TheUsedUpToolsWarningShowsTheShopsPicturesAndOpensTheShop) {
    m.data().SetToolEquipped(Type::Knife);
    m.data().SetToolEquipped(Type::Bandage);
    m.ui().EnableUIPanel(UIPanelType::Warning);
    m.w.Frames(2);
    auto warning = m.w.world.FindObjectOfType<UIWarning>();
    ASSERT_TRUE(warning);
    // Both tools are equipped without stock, and the slots fill from index 0, the scalpel before
    // the bandage.
    EXPECT_EQ(warning->unavailableSprite[0]->spriteName(), "shoushudao_01");
    EXPECT_EQ(warning->unavailableSprite[1]->spriteName(), "shabu_01");
    MenusWorld::Click(*warning->shopBtn);
    m.w.Frames(2);
    EXPECT_TRUE(UIShop::Instance);
    EXPECT_FALSE(m.Open(UIPanelType::Warning));
}

TEST_F(ShopTest, AShopTableWithoutSeventeenWellFormedLinesStopsAtTheFaultyLine) {
    std::filesystem::create_directories(m.folder / "tables");
    // The first table has one good line and then ends, the second has a price that is no number,
    // and the third lacks a field. Each must throw instead of leaving a partly filled list.
    for (const char* table : {"Knife#1#a", "Knife#x#a\nB#1#b", "Knife#1"}) {
        SCOPED_TRACE(table);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the parse. Opening it also truncates the previous pass's table.
        std::ofstream(m.folder / "tables/ShopTool.txt") << table;
        auto obj = m.w.world.CreateObject("Items");
        EXPECT_THROW(obj->AddComponent<ShopLabelManager>()->ParseShopToolText(), engine::DataError);
        m.w.world.Destroy(*obj);
    }
}

}  // namespace
}  // namespace tests
