// The daily bonus: a week of seven rewards, one claim a server day.
//
// The chain position (the last day claimed, 0 to 7) and the server day of the last claim are stored. Once a
// second the dialog asks the host for its network and server time: without either every cell is locked under a
// notice; when the network comes back the cells stay locked two more seconds while fresh server time arrives.
// While the stored claim day is not today, the cell at the chain position is the one that can be tapped. Missed
// days never break the chain; after day 7 the week starts over on the next server day.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ui_panel_func.h"
#include "platform/scene/routine.h"

class ButtonBase;
namespace engine {
class Sprite;
class TweenColor;
class TweenScale;
class WidgetCollider;
}  // namespace engine

class UIDailyBonus : public UIPanelFunc {
public:
    static constexpr int Days = 7;
    static constexpr float OpeningTime = 0.2f;
    static constexpr int CellSize = 86, TodayCellSize = 96;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void UpdateDailyBtnState();
    // True: nothing can be claimed (claimed today, or no network); false: the cell at the chain position is due.
    void SetDailyBonusState(bool isCurDay);
    engine::Routine WaitToGetNewServerTime();
    void OnDailyBtnClick(ButtonBase& btn);
    void OnCrossBtnClick(ButtonBase& btn);

    engine::Handle<engine::Object> frame;                                 // what scales in
    std::vector<engine::Handle<engine::Sprite>> dailyBtnList;             // the day cells
    std::vector<engine::Handle<engine::WidgetCollider>> boxColliderList;  // their tap areas
    std::vector<engine::Handle<engine::TweenScale>> tweenScaleList;       // their claimed marks
    std::vector<engine::Handle<ButtonBase>> dailyBtnBaseList;
    engine::Handle<engine::TweenColor> noNetWork;
    engine::Handle<engine::Object> crossBtn;
    std::array<int, Days> dailyRewardVal{200, 2000, 500, 3, 1200, 5, 2500};
    bool hasNoNetwork = false;
    bool canGetServerTime = true;

private:
    void ShowNoNetwork(bool shown);
    void DrawCell(int i, const char* spriteName, int size, bool tappable);
    void GiveReward(int day);
};
