// The operation screen's four aid buttons: blood bag, adrenaline, super styptic and expert. Each shows its stock
// or a "+" that leads to the shop; a tap takes the aid into hand (the expert starts working instead).
#include <array>

#include "camera/operation_cam_mov.h"
#include "core/button_base.h"
#include "core/ui_manager.h"
#include "guidance/expert.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "operation/ui_playing_arrow.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

namespace {

using Aid = UIPlaying::AidType;
using Shop = DataManager::ShopToolType;
using Award = Platform::AwardType;

// What belongs to each button: its stock, the flag of its running tutorial, its instrument and place in the hand,
// the video reward that the shop grants for it, and its widgets on the screen.
struct AidRow {
    Aid aid;
    Shop stock;
    bool DataManager::*tutorial;
    const char* tool;  // none for the expert, which is no instrument
    int toolIndex;
    Award award;
    const char* path;
    engine::Handle<engine::Sprite> UIPlaying::*sprite;
    engine::Handle<engine::Object> UIPlaying::*plus;
    engine::Handle<engine::Label> UIPlaying::*num;
};

const std::array<AidRow, 4> kAids{{
    {Aid::BloodBag, Shop::BloodBag, &DataManager::isShowBloodBagTutorial, "BloodBag", SelectTool::BloodBagIndex,
     Award::BloodBag, "Aids/BloodBagSlot/BloodBagBtn", &UIPlaying::bloodBagBtnSprite, &UIPlaying::bloodBagPlus,
     &UIPlaying::bloodBagNumLabel},
    {Aid::Adrenaline, Shop::NeedleB, &DataManager::isShowAdrenalineTutorial, "Adrenaline", SelectTool::AdrenalineIndex,
     Award::Adrenaline, "Aids/AdrenalineSlot/AdrenalineBtn", &UIPlaying::adrenalineBtnSprite,
     &UIPlaying::adrenalinePlus, &UIPlaying::adrenalineNumLabel},
    {Aid::SuperStypic, Shop::SuperStyptic, &DataManager::isShowSuperStypicTutorial, "SuperStypic",
     SelectTool::SuperStypicIndex, Award::SuperStypic, "Aids/SuperStypicSlot/SuperStypicBtn",
     &UIPlaying::superStypicBtnSprite, &UIPlaying::superStypicPlus, &UIPlaying::superStypicNumLabel},
    {Aid::Expert, Shop::Expert, &DataManager::isShowExpertTutorial, nullptr, -1, Award::Expert,
     "Aids/ExpertSlot/ExpertBtn", &UIPlaying::expertBtnSprite, &UIPlaying::expertPlus, &UIPlaying::expertNumLabel},
}};

constexpr engine::Color Greyed{0.4f, 0.4f, 0.4f, 1};
constexpr int FirstAidIndex = 100;  // an index above this in the hand is an aid item

const AidRow& Row(Aid aid) { return kAids[size_t(aid) - size_t(Aid::BloodBag)]; }
DataManager& Data() { return *DataManager::Instance; }
int Level() { return Data().curLevelIndex; }

// The step of the level's advice that the expert's work leads to.
int ExpertAdviceIndex(int level, int current) {
    if (level == 4 || level == 9) return 5;
    if (level >= 5 && level <= 8) return 4;
    return current;
}

}  // namespace

void UIPlaying::FindAidButtons() {
    for (const AidRow& row : kAids) {
        engine::Handle<engine::Object> button = transform().Find(row.path);
        if (!button) continue;
        this->*row.sprite = button->GetComponent<engine::Sprite>();
        engine::Handle<engine::Object> face = button->transform().GetChild(0);
        if (!face) continue;
        this->*row.plus = face->transform().Find("Plus");
        if (auto num = face->transform().Find("Num")) this->*row.num = num->GetComponent<engine::Label>();
    }
}

// The button and its "+" both take the aid; below level 0 the buttons stay hidden and unwired.
void UIPlaying::WireAidButtons() {
    FindAidButtons();
    if (Level() < 0) return SetAidBtnActive(false);
    using Handler = void (UIPlaying::*)(ButtonBase*);
    constexpr std::array<Handler, 4> handlers{&UIPlaying::OnBloodBagBtnClick, &UIPlaying::OnAdrenalineBtnClick,
                                              &UIPlaying::OnSuperStypicBtnClick, &UIPlaying::OnExpertBtnClick};
    for (size_t i = 0; i < kAids.size(); i++) {
        engine::Sprite* sprite = (this->*kAids[i].sprite).ifAlive();
        engine::Object* plus = (this->*kAids[i].plus).ifAlive();
        for (engine::Object* obj : {sprite ? &sprite->gameObject() : nullptr, plus}) {
            if (!obj) continue;
            engine::Handle<ButtonBase> button = InitSingleButton(*obj);
            button->OnClick = [this, handler = handlers[i]](ButtonBase& b) { (this->*handler)(&b); };
            button->Init(false, true, true);
        }
    }
    if (shopBtn) {
        engine::Handle<ButtonBase> shop = InitSingleButton(*shopBtn);
        shop->OnClick = [this](ButtonBase& b) { OnShopBtnClick(&b); };
        shop->Init(true, true, true);
    }
    UpdateAidBtnState();
    SetAidBtnState(Aid::Null);
}

void UIPlaying::RefreshAidButtons() { UpdateAidBtnState(); }

// A button shows its stock ("x3", or nothing at 0 while its tutorial lends one), else the "+" on a plain face.
void UIPlaying::UpdateAidBtnState() {
    engine::Sprite* first = bloodBagBtnSprite.ifAlive();
    if (Level() < 0 || !first || !first->gameObject().activeInHierarchy()) return;
    const DataManager& data = Data();
    for (const AidRow& row : kAids) {
        int n = data.GetToolNum(row.stock);
        engine::Label* num = (this->*row.num).ifAlive();
        engine::Object* plus = (this->*row.plus).ifAlive();
        bool inStock = n > 0 || data.*row.tutorial;
        if (inStock) {
            // A lesson's lent aid shows no count: its badge would be an empty pill.
            if (num) {
                num->gameObject().SetActive(n > 0);
                num->SetText(n == 0 ? std::string() : AidStockPrefix + std::to_string(n));
            }
            if (plus) plus->SetActive(false);
            continue;
        }
        if (engine::Sprite* sprite = (this->*row.sprite).ifAlive()) sprite->SetSpriteName(OriToolBtnSpriteName);
        if (num) num->gameObject().SetActive(false);
        if (plus) plus->SetActive(true);
    }
}

// The aid in hand stands out in gold while it has stock; AED and Null highlight none.
void UIPlaying::SetAidBtnState(AidType type) {
    for (const AidRow& row : kAids) {
        engine::Sprite* sprite = (this->*row.sprite).ifAlive();
        if (!sprite) continue;
        bool chosen = row.aid == type && Data().GetToolNum(row.stock) > 0;
        sprite->SetSpriteName(chosen ? SelectedToolBtnSpriteName : OriToolBtnSpriteName);
    }
}

void UIPlaying::SetAidBtnActive(bool active) {
    for (const AidRow& row : kAids) {
        if (engine::Sprite* sprite = (this->*row.sprite).ifAlive()) sprite->gameObject().SetActiveRecursively(active);
    }
    if (active) UpdateAidBtnState();
}

// Outside the operating room the arrival scene's intro shows the buttons when it ends.
void UIPlaying::HideAidsUntilIntro() {
    if (OperationCamMov::CurrentScence() != OperationCamMov::ScenceName::Normal) SetAidBtnActive(false);
}

// After its last step the expert has nothing more to give: its button greys out and takes no taps.
void UIPlaying::DisableExpertBtn() {
    engine::Sprite* sprite = expertBtnSprite.ifAlive();
    if (!sprite) return;
    sprite->SetColor(Greyed);
    if (expertNumLabel) expertNumLabel->SetColor(Greyed);
    if (auto face = sprite->transform().GetChild(0)) {
        if (auto faceSprite = face->GetComponent<engine::Sprite>()) faceSprite->SetColor(Greyed);
    }
    if (expertPlus) expertPlus->SetActive(false);
    if (auto collider = sprite->gameObject().GetComponent<engine::WidgetCollider>()) collider->SetEnabled(false);
}

void UIPlaying::OnBloodBagBtnClick(ButtonBase*) { TakeAid(Aid::BloodBag); }
void UIPlaying::OnAdrenalineBtnClick(ButtonBase*) { TakeAid(Aid::Adrenaline); }
void UIPlaying::OnSuperStypicBtnClick(ButtonBase*) { TakeAid(Aid::SuperStypic); }
void UIPlaying::OnExpertBtnClick(ButtonBase*) { TakeAid(Aid::Expert); }

// One aid at a time, never over the case sheet, the defibrillator's tutorial, the observation or a dive; out of stock
// the tap leads to the shop, unless the aid's tutorial lends one.
void UIPlaying::TakeAid(AidType aid) {
    const AidRow& row = Row(aid);
    DataManager& data = Data();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!canResponse || CaseSheetOpen() || data.isShowAEDTutorial || isObserving || Level() < 0) return;
    if (registry && registry->toolIndex > FirstAidIndex) return;
    // During a dive the camera is not the aid's to take: the dive's end would give it a pose from half-way.
    OperationCamMov* camera = OperationCamMov::Current();
    if (camera && camera->camMoveClass && camera->camMoveClass->isMoving) return;
    if (data.GetToolNum(row.stock) <= 0 && !(data.*row.tutorial)) return OnShopBtnClick(nullptr, row.award);
    if (aid == Aid::Expert) HideStepAdvice();  // the expert's work leads the steps from here
    if (OperationCamMov::CurrentScence() == OperationCamMov::ScenceName::Ambulance) StopAmbulanceRide();
    if (aid == Aid::Expert) adviceIndex = ExpertAdviceIndex(Level(), adviceIndex);
    OnToolCancelBtnClick();
    if (row.tool && registry) {
        SetAidBtnState(aid);
        registry->GenerateSelectedTool(row.tool);
        registry->toolIndex = row.toolIndex;
    } else if (!row.tool) {
        StartExpert();
        SetAidBtnState(Aid::Expert);
    }
    if (toolCancelBtn) {
        if (auto group = toolCancelBtn->transform().parent()) group->SetActiveRecursively(true);
    }
    HideDrawer();
    UpdateAidBtnState();
}

// The expert lives on this object from its first use on and performs one step a use.
void UIPlaying::StartExpert() {
    Expert* expert = dynamic_cast<Expert*>(expertScript.ifAlive());
    if (!expert) {
        engine::Handle<Expert> added = gameObject().AddComponent<Expert>();
        expertScript = added;
        expert = added.ifAlive();
    }
    expert->ToolBegin();
}

// An aid taken in the ambulance ends the ride's shaking: the rig's clip rests at the start of its braking.
void UIPlaying::StopAmbulanceRide() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    engine::Camera* camera = registry ? registry->mainCamera.ifAlive() : nullptr;
    engine::Handle<engine::Object> rig = camera ? camera->transform().parent() : engine::Handle<engine::Object>();
    engine::Animation* clip = rig ? rig->GetComponent<engine::Animation>().ifAlive() : nullptr;
    if (!clip) return;
    clip->Stop();
    if (engine::AnimationState* brake = clip->Find("Brake")) {
        brake->time = 0;
        clip->Sample("Brake");
    }
}

// The shop opens with the reward that a video watched there grants: the aid that sent the player.
void UIPlaying::OnShopBtnClick(ButtonBase*, Platform::AwardType awardType) {
    if (!canResponse) return;
    Platform::vedioAward = awardType;
    OnToolCancelBtnClick();
    HideDrawer();
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->EnableUIPanel(UIPanelType::Shop);
    CloseCaseSheet();
}

void UIPlaying::OnShopBtnClick(ButtonBase* btnBase) { OnShopBtnClick(btnBase, Platform::AwardType::BloodBag); }
