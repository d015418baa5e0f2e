/*
 * Runs the shop page: its tabs, cash counter and video button. PanelStart reads the cash, settles
 * the video award and then wires the buttons, and a routine opens the Aid tab at the end of the
 * frame. From then on PanelUpdate watches DataManager's cash for a new total to count towards,
 * while a listener on Platform refreshes the video button. Without a DataManager, PanelStart and
 * PanelUpdate return at once.
 */
#include "menus/ui_shop.h"

#include <cmath>

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/platform.h"
#include "core/playing_screen.h"
#include "core/ui_manager.h"
#include "menus/ui_main_table.h"
#include "platform/scene/environment.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

ENGINE_COMPONENT(UIShop);

namespace {

using Type = DataManager::ShopToolType;
using Award = Platform::AwardType;

const engine::Color kChosenInk = engine::Color::FromHex(0x5B3A26);
const engine::Color kTabInk{1, 1, 1, 1};

}  // namespace

void UIShop::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("supplyBtn", supplyBtn);
    fields("toolsBtn", toolsBtn);
    fields("bagBtn", bagBtn);
    fields("aidBtn", aidBtn);
    fields("crossBtn", crossBtn);
    fields("scrollViewPanel", scrollViewPanel);
    fields("shopManagerScript", shopManagerScript);
    fields("videoBtnSprite", videoBtnSprite);
    fields("cashPlusBtn", cashPlusBtn);
    fields("cashNumLabel", cashNumLabel);
}

// Drawn on its own, without the game's services, the screen keeps its template's look.
bool UIShop::InGame() { return bool(DataManager::Instance); }

void UIShop::PanelAwake() { Instance = this; }

void UIShop::OnDestroy() {
    // The listener captures this object, so it must go before the object does. Instance is cleared
    // only while it still names this shop, which leaves a newer shop's entry alone.
    Platform::RemoveVideoStateListener(this);
    if (Instance.unchecked() == this) Instance = nullptr;
}

void UIShop::PanelStart() {
    if (!InGame()) return;
    DataManager& data = *DataManager::Instance;
    if (!data.HasSeenShop()) data.SetHasSeenShop(true);
    oldCash = data.CashNum();
    // All three totals start equal, so the first PanelUpdate finds no change and the label does
    // not count up from 0.
    startCashNum = endCashNum = float(oldCash);
    if (auto* label = cashNumLabel.ifAlive()) label->SetText(std::to_string(oldCash));
    PlayingScreen* playing = PlayingScreen::Current();
    if (playing) playing->PauseTimer();
    // Has to run before InitAllButton, which picks the video button's sprite by the award.
    ChooseVideoAward();
    InitAllButton();
    StartTweenScale(OpeningTime);
    Platform::HideFeatureView();
    CheckEquipedTool();
    if (!playing && !data.SaleTimeOver()) OpenDailyOffer();
}

// The video button promises an aid item; an opener that chose none gets the blood bag that its picture shows.
void UIShop::ChooseVideoAward() {
    Award award = Platform::vedioAward;
    if (award != Award::BloodBag && award != Award::Adrenaline && award != Award::SuperStypic && award != Award::Expert)
        Platform::vedioAward = Award::BloodBag;
}

// The offer opens from the shop once a local day; the first time the day is noted, it waits for the next save.
void UIShop::OpenDailyOffer() {
    GameStore store = GameStore::Current();
    int64_t today = DataManager::TimeSec::Today();
    bool known = store.Has(Key::ShowSaleShopDay);
    // Any other stored day opens the offer, be it earlier or later. The day is stored before the
    // dialog opens, so a second visit today returns here.
    if (known && store.GetNumber(Key::ShowSaleShopDay) == today) return;
    store.SetNumber(Key::ShowSaleShopDay, today, known);
    UIManager::Instance->EnableUIPanel(UIPanelType::Sale);
}

void UIShop::CheckEquipedTool() {
    DataManager& data = *DataManager::Instance;
    // Types 1 to 5 are the premium consumables and each basic variant lies 7 above: 1 gives way to
    // 8, 5 to 12. One already taken in this operation stays equipped even at zero stock.
    for (int t = 1; t <= 5; t++) {
        Type premium = Type(t);
        if (data.IsToolEquipped(premium) && data.GetToolNum(premium) <= 0 && !data.IsToolUsed(premium))
            data.SetToolEquipped(Type(t + 7));
    }
}

void UIShop::InitAllButton() {
    auto wire = [this](engine::Object* obj, void (UIShop::*handler)(ButtonBase&)) {
        if (!obj) return;
        auto button = InitSingleButton(*obj);
        button->Init(false, true, true);
        button->OnClick = [this, handler](ButtonBase& btn) { (this->*handler)(btn); };
    };
    auto object = [](const engine::Handle<engine::Sprite>& s) { return s ? &s->gameObject() : nullptr; };
    wire(object(aidBtn), &UIShop::OnAidBtnClick);
    wire(object(supplyBtn), &UIShop::OnSupplyBtnClick);
    wire(object(toolsBtn), &UIShop::OnToolsBtnClick);
    wire(object(bagBtn), &UIShop::OnBagBtnClick);
    wire(crossBtn.ifAlive(), &UIShop::OnCrossBtnClick);
    wire(cashPlusBtn.ifAlive(), &UIShop::OnCashPlusBtnClick);
    // With no video ads available the button stays hidden and no listener is set. Otherwise
    // UpdateBtnState may hide it again at once, and the listener brings it back when a video
    // becomes ready.
    if (engine::Object* video = VideoButton()) {
        if (!Platform::CanShowVideoAds()) {
            video->SetActive(false);
        } else {
            video->SetActive(true);
            wire(video, &UIShop::OnVideoBtnClick);
            UpdateBtnState();
            Platform::SetVideoStateListener(this, [this] { UpdateBtnState(); });
        }
    }
    if (bagBtn) DataManager::Instance->bagBtn = &bagBtn->gameObject();
    StartRoutine(ClickSupplyBtn());
}

// Opens the Aid tab, not Supply. Waiting for the end of the frame lets the frame's other work run
// before the list is told of its first tab.
engine::Routine UIShop::ClickSupplyBtn() {
    co_await engine::EndOfFrame();
    ChangeTab(LabelType::Aid);
}

void UIShop::OnPanelDepthSet() {
    // Keeps the list one above the shop's own panel whenever that depth is set.
    if (auto* panel = scrollViewPanel.ifAlive()) panel->SetDepth(Depth() + 1);
}

// --- Tabs.

void UIShop::ChangeTab(LabelType tab) {
    if (auto* manager = shopManagerScript.ifAlive()) manager->OnLabelChange(tab);
    SetLabelBtnState(int(tab));
}

void UIShop::OnAidBtnClick(ButtonBase&) { ChangeTab(LabelType::Aid); }
void UIShop::OnSupplyBtnClick(ButtonBase&) { ChangeTab(LabelType::Supply); }
void UIShop::OnToolsBtnClick(ButtonBase&) { ChangeTab(LabelType::Tools); }
void UIShop::OnBagBtnClick(ButtonBase&) { ChangeTab(LabelType::Bag); }

// The chosen tab comes to the front of the page; its title takes the page's ink.
void UIShop::SetLabelBtnState(int index) {
    // index is a LabelType cast to int, so this order has to match the enum's values: Aid 0,
    // Supply 1, Tools 2, Bag 3.
    const engine::Handle<engine::Sprite>* tabs[] = {&aidBtn, &supplyBtn, &toolsBtn, &bagBtn};
    for (int i = 0; i < 4; i++) {
        engine::Sprite* tab = tabs[i]->ifAlive();
        if (!tab) continue;
        bool chosen = i == index;
        tab->SetSpriteName(chosen ? "xuanzhong" : "weixuanzhong");
        tab->SetDepth(chosen ? 4 : 2);
        if (tab->transform().childCount() == 0) continue;
        if (auto title = tab->transform().GetChild(0)->GetComponent<engine::Label>()) {
            title->SetColor(chosen ? kChosenInk : kTabInk);
            title->effect = chosen ? engine::TextEffect::None : engine::TextEffect::Outline;
        }
    }
}

void UIShop::OnCrossBtnClick(ButtonBase&) { UIManager::Instance->DisableUIPanel(curPanelType); }
void UIShop::OnCashPlusBtnClick(ButtonBase&) { UIManager::Instance->EnableUIPanel(UIPanelType::Cash); }

// --- The cash counter: a second from the last settled total to the new one.

void UIShop::PanelUpdate() {
    if (!InGame()) return;
    int cash = DataManager::Instance->CashNum();
    if (cash != oldCash) {
        // A change during a running count starts it afresh from the last settled total, not from
        // the number on show: settled at 100 and halfway to 200, a new total of 300 counts from
        // 100 again.
        oldCash = cash;
        endCashNum = float(cash);
        ceof = 0;
        startScroll = true;
    }
    if (startScroll) StepCashCount();
}

void UIShop::StepCashCount() {
    // Unscaled time keeps the count moving while the game's time scale is 0. From 100 to 200, a
    // quarter of a second in shows 125.
    ceof += world().time().unscaledDeltaTime;
    if (ceof >= 1) {
        ceof = 1;
        startScroll = false;
        // Start now equals end, so the formula below gives the exact total and the next count
        // begins from it.
        startCashNum = float(oldCash);
    }
    float shown = startCashNum + (endCashNum - startCashNum) * ceof;
    if (auto* label = cashNumLabel.ifAlive()) label->SetText(std::to_string(std::lround(shown)));
}

// --- The video button: a rewarded video for the aid item that the shop's opener chose.

engine::Object* UIShop::VideoButton() const {
    auto* sprite = videoBtnSprite.ifAlive();
    return sprite ? sprite->transform().rawParent() : nullptr;
}

// Runs at wiring and on each video state change. At the daily cap, or with no ads, the button
// goes; otherwise it shows exactly while a video is ready.
void UIShop::UpdateBtnState() {
    engine::Object* video = VideoButton();
    if (!video) return;
    if (!Platform::CanShowVideoAds() || Platform::awardAdrenalineNum >= MaxAidVideosADay) {
        video->SetActive(false);
        return;
    }
    bool ready = Platform::IsVideoAdsReady();
    SetVideoBtnSpriteName(ready);
    video->SetActive(ready);
    SetVideoBtnTweenScaleState(*video, ready);
}

void UIShop::SetVideoBtnSpriteName(bool isReady) {
    auto* sprite = videoBtnSprite.ifAlive();
    if (!sprite) return;
    const char* name = Platform::vedioAward == Award::Expert        ? "Expert"
                       : Platform::vedioAward == Award::SuperStypic ? "SuperStypic"
                       : Platform::vedioAward == Award::Adrenaline  ? "Adrenaline"
                                                                    : "BloodBag";
    sprite->SetSpriteName(std::string(name) + (isReady ? "" : "Inactive"));
}

void UIShop::SetVideoBtnTweenScaleState(engine::Object& videoBtn, bool state) {
    UIMainTable::SetVideoBtnTweenScaleState(videoBtn, state);
}

// The award stays the one the opener set, so the video pays out that aid item.
void UIShop::OnVideoBtnClick(ButtonBase&) {
    engine::Object* video = VideoButton();
    if (!video) return;
    // The button goes away before the video is asked for, so a second tap cannot ask for another;
    // UpdateBtnState can show it again once one is ready.
    SetVideoBtnSpriteName(false);
    video->SetActive(false);
    SetVideoBtnTweenScaleState(*video, false);
    Platform::DisplayVideoAds(Platform::vedioAward, false);
}
