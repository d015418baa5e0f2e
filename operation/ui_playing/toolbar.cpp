// The operation screen's tool bar, drawer and HUD: the cells of the instruments and their 3D models, selecting and
// cancelling, greyed cells, the tool-use button (the operating area), the icon and description of the instrument in
// hand, the energy clock and the cash and energy buttons and counters.
#include <algorithm>
#include <cmath>
#include <map>

#include "camera/operation_cam_mov.h"
#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "operation/ui_playing_arrow.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/atlas.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_collider.h"

namespace {

using Shop = DataManager::ShopToolType;

constexpr engine::Color Greyed{0.5f, 0.5f, 0.5f, 1};
constexpr int DrawerWidth = 150, DrawerHeight = 140;
constexpr engine::vec3 Parked{100, 100, 100};

// The training operations report which cell the player tapped, by their tutorial's order of instruments.
const std::vector<const char*> TrainingAReports{"Opt_Forceps", "Opt_Narcosis", "Opt_Scalpel", "Opt_Retractor"};
const std::vector<const char*> TrainingBReports{"Opt_Hammer", "Opt_Laser",  "Opt_Styptic",
                                                "Opt_Heart",  "Opt_Needle", "Opt_Gauze"};

// The texts of the screen's descriptions, by description value minus one.
const std::vector<std::string> DescriptionTexts{"FORCEPS",       "SCALPEL",   "RETRACTOR",   "LASER",  "NARCOSIS",
                                                "STYPTIC",       "NEEDLE",    "GAUZE",       "HAMMER", "AED",
                                                "ADRENALIN",     "POWER SAW", "POWER DRILL", "SAW",    "BLOOD BAG",
                                                "SUPER STYPTIC", "EXPERT",    "DRAG AWAY"};

std::string EnergyText(int energy) { return std::to_string(energy) + "/" + std::to_string(DataManager::MaxEnergyNum); }

}  // namespace

void UIPlaying::BindToolBar(engine::Fields& fields) {
    fields("toolGrid", toolGrid);
    fields("scrollView", scrollView);
    fields("toolSprirte", toolSprirte);
    fields("selectedTool", selectedTool);
    fields("descriptionLabel", descriptionLabel);
    fields("energyTimeLabel", energyTimeLabel);
    fields("toolUsedBtn", toolUsedBtn);
    fields("toolCancelBtn", toolCancelBtn);
    fields("pauseBtn", pauseBtn);
    fields("shopBtn", shopBtn);
    fields("energyBtn", energyBtn);
    fields("moneyBtn", moneyBtn);
    fields("arrowScript", arrowScript);
    fields("backButton", backButton);
    fields("camMovBtn", camMovBtn);
    fields("camMovBtnSprite", camMovBtnSprite);
    fields("camMovBtnPlusSprite", camMovBtnPlusSprite);
    fields("camStartPos", camStartPos);
    fields("camTarPos", camTarPos);
    fields("camMidPos", camMidPos);
    fields("lastBtnIndex", lastBtnIndex);
}

// --- Building the bar.

void UIPlaying::StartToolBar() {
    DataManager::Instance->ResetShopToolUsedState();
    operateDescription = DescriptionTexts;
    StartRoutine(BuildBarLater());
    InvokeRepeating([this] { SetEnergyTime(); }, 0, 1);
}

// The registry orders its list at the end of the first frame, so the bar is built at the end of the second.
engine::Routine UIPlaying::BuildBarLater() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    if (!toolGrid) co_return;
    toolGrid->onReposition.Subscribe(this, [this] { OnReposition(); });
    OnReposition();
}

void UIPlaying::OnReposition() {
    engine::vec3 p = toolGrid->transform().localPosition();
    toolGrid->transform().SetLocalPosition({0, p.y, p.z});
    if (!SelectTool::Instance.ifAlive()) return;
    AdaptToolNumber();
    SetToolsPos();
}

void UIPlaying::AdaptToolNumber() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!toolGrid || !registry) return;
    if (toolSprirte) toolSprirte->SetDimensions(DrawerWidth, DrawerHeight);
    engine::Transform& grid = toolGrid->transform();
    engine::Handle<engine::Object> prototype = grid.GetChild(0);
    bool added = false;
    while (grid.childCount() < int(registry->toolList.size()) + 1) {
        // The prototype waits hidden, so that it takes no place in the grid; its copies show.
        engine::Handle<engine::Object> cell = world().Clone(*prototype, toolGrid->gameObject().handle());
        cell->SetActive(true);
        cell->transform().SetLocalScale({1, 1, 1});
        added = true;
        engine::Handle<ButtonBase> button = InitSingleButton(*cell);
        button->index = cell->transform().GetSiblingIndex() - 1;
        button->OnClick = [this](ButtonBase& b) { OnSelectToolBtnClick(b); };
        button->Init(false, true, true);
    }
    SetToolName();
    if (added) toolGrid->repositionNow = true;
}

void UIPlaying::SetToolName() {
    SelectTool& registry = *SelectTool::Instance;
    engine::Transform& grid = toolGrid->transform();
    if (auto label = grid.GetChild(0)->transform().GetChild(0)) label->SetActive(false);
    btnSpriteList.clear();
    btnLabelList.clear();
    btnFuncList.clear();
    for (int i = 1; i < grid.childCount(); i++) {
        engine::Object& cell = *grid.GetChild(i);
        engine::Handle<ButtonBase> button = InitSingleButton(cell);
        button->index = i - 1;
        button->OnClick = [this](ButtonBase& b) { OnSelectToolBtnClick(b); };
        button->Init(false, true, true);
        btnSpriteList.push_back(cell.GetComponent<engine::Sprite>());
        engine::Handle<engine::Object> labelObj = cell.transform().GetChild(0);
        btnLabelList.push_back(labelObj ? labelObj->GetComponent<engine::Label>() : engine::Handle<engine::Label>());
        btnFuncList.push_back(button);
    }
    if (btnLabelList.size() < registry.generateList.size()) return;
    for (size_t i = 0; i < registry.generateList.size(); i++) {
        engine::Label* label = btnLabelList[i].ifAlive();
        if (!label || !registry.generateList[i]) continue;
        label->SetFontSize(CellLabelSize);
        std::string name = GetToolName(registry.generateList[i]->toolName);
        // An organ's cell has no name: its picture fills the cell without an empty plate under it.
        if (auto plate = label->transform().GetChild(0)) plate->SetActive(!name.empty());
        label->SetText(std::move(name));
    }
}

std::string UIPlaying::GetToolName(const std::string& toolName) {
    const DataManager& data = *DataManager::Instance;
    auto shop = [&](Shop type, const char* fine, const char* basic) {
        return std::string(data.IsToolEquipped(type) ? fine : basic);
    };
    if (toolName == "Knife") return shop(Shop::Knife, "TITANIUM SCALPEL", "SCALPEL");
    if (toolName == "Syrine") return shop(Shop::NeedleA, "PRO NARCOSIS", "NARCOSIS");
    if (toolName == "TweezersCutton") return shop(Shop::Tweezers, "ALLOY FORCEPS", "FORCEPS");
    if (toolName == "Spray") return shop(Shop::Spray, "MIRACLE STYPTIC", "STYPTIC");
    if (toolName == "Bandage") return shop(Shop::Bandage, "SILK GAUZE", "GAUZE");
    static const std::map<std::string, std::string> plain{
        {"zhen", "NEEDLE"},         {"Needle", "NEEDLE"},       {"Saw", "SAW"},
        {"zhuanlun1", "POWER SAW"}, {"Drill", "POWER DRILL"},   {"jiguang", "LASER"},
        {"Hammer", "HAMMER"},       {"Retractor", "RETRACTOR"}, {"Tweezers", "FORCEPS"},
        {"ChuChan", "AED"},         {"Adrenaline", "ADRENALIN"}};
    auto it = plain.find(toolName);
    return it == plain.end() ? std::string() : it->second;
}

// --- The 3D models over their cells.

// A point of a widget, seen through the screen's camera, becomes the point of the tool camera at the same place on
// the screen and at the object's own depth.
void UIPlaying::SetPosWithScreenPos(engine::Camera& uiCam, engine::Camera& toolCam, engine::Object& toolObj,
                                    engine::Object& uiObj) {
    if (OperationCamMov::CurrentScence() == OperationCamMov::ScenceName::CTRoom) return;
    engine::vec3 screen = uiCam.WorldToScreenPoint(uiObj.transform().position());
    float depth = toolCam.WorldToScreenPoint(toolObj.transform().position()).z;
    toolObj.transform().SetPosition(toolCam.ScreenToWorldPoint({screen.x, screen.y, depth}));
}

void UIPlaying::SetToolsPos() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !uiCamera || !toolCamera || !toolGrid) return;
    if (toolContainer) SetPosWithScreenPos(*uiCamera, *toolCamera, *toolContainer, toolGrid->gameObject());
    for (size_t i = 0; i < registry->toolList.size() && i < btnFuncList.size(); i++) {
        if (registry->toolList[i] && btnFuncList[i]) {
            SetPosWithScreenPos(*uiCamera, *toolCamera, *registry->toolList[i], btnFuncList[i]->gameObject());
        }
    }
    ShowCellModels();
}

// The models follow the drawer and the scrolling with their container.
void UIPlaying::PlaceToolModels() {
    if (!uiCamera || !toolCamera || !toolGrid || !toolContainer) return;
    SetPosWithScreenPos(*uiCamera, *toolCamera, *toolContainer, toolGrid->gameObject());
    ShowCellModels();
}

// The tool camera draws over the widgets and knows nothing of the drawer's clip, so a model whose cell has
// scrolled out of the drawer's window is hidden with its cell.
void UIPlaying::ShowCellModels() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    engine::Panel* clip = scrollView ? scrollView->gameObject().GetComponent<engine::Panel>().ifAlive() : nullptr;
    if (!registry || !clip) return;
    engine::vec4 region = clip->clipRect();
    engine::vec3 low = uiCamera->WorldToScreenPoint(clip->transform().TransformPoint({region.x, region.y, 0}));
    engine::vec3 high = uiCamera->WorldToScreenPoint(clip->transform().TransformPoint({region.z, region.w, 0}));
    engine::vec4 window(low.x, low.y, high.x - low.x, high.y - low.y);
    for (size_t i = 0; i < registry->toolList.size() && i < btnFuncList.size(); i++) {
        engine::Object* model = registry->toolList[i].ifAlive();
        ButtonBase* cell = btnFuncList[i].ifAlive();
        if (!model || !cell) continue;
        engine::vec3 at = clip->transform().InverseTransformPoint(cell->transform().position());
        bool inside = at.y >= region.y && at.y <= region.w;
        if (inside) {
            SetPosWithScreenPos(*uiCamera, *toolCamera, *model, cell->gameObject());
        } else {
            model->transform().SetPosition(Parked);
        }
        // A model half out of the window is cut off at its edge, as its cell is, and at the aid banner's edge.
        engine::vec4 clipped = BesideBanner(window, uiCamera->WorldToScreenPoint(cell->transform().position()).y);
        for (auto& renderer : model->GetComponentsInChildren<engine::Renderer>(true)) renderer->screenClip = clipped;
    }
}

// The banner slides in over the drawer, but the tool camera draws over every widget: a model keeps to the side
// of the banner on which its cell's middle lies, above it or below it.
engine::vec4 UIPlaying::BesideBanner(engine::vec4 window, float cellY) const {
    engine::Object* banner = bannerTween ? &bannerTween->gameObject() : nullptr;
    engine::Object* face = banner ? banner->transform().GetChild(0).ifAlive() : nullptr;
    auto* sprite = face ? face->GetComponent<engine::Sprite>().ifAlive() : nullptr;
    if (!sprite || !banner->activeInHierarchy() || banner->transform().localPosition().x >= BannerOut.x) return window;
    float half = float(sprite->height()) / 2;
    float low = uiCamera->WorldToScreenPoint(face->transform().TransformPoint({0, -half, 0})).y;
    float high = uiCamera->WorldToScreenPoint(face->transform().TransformPoint({0, half, 0})).y;
    float top = window.y + window.w;
    if (high <= window.y || low >= top) return window;
    if (cellY >= (low + high) / 2) {
        float bottom = std::max(window.y, high);
        return {window.x, bottom, window.z, std::max(0.f, top - bottom)};
    }
    return {window.x, window.y, window.z, std::max(0.f, std::min(top, low) - window.y)};
}

// --- Selecting, cancelling and greying cells.

void UIPlaying::OnSelectToolBtnClick(ButtonBase& btnBase) {
    SetAidBtnState(AidType::Null);
    if (toolCancelBtn) {
        if (auto parent = toolCancelBtn->transform().parent()) parent->SetActive(true);
    }
    auto shift = [this](int index, float x) {
        if (index < 0 || size_t(index) >= btnFuncList.size() || !btnFuncList[size_t(index)]) return;
        engine::Transform& cell = btnFuncList[size_t(index)]->transform();
        engine::vec3 p = cell.localPosition();
        cell.SetLocalPosition({x, p.y, p.z});
    };
    if (lastBtnIndex >= 0) {
        if (size_t(lastBtnIndex) < btnSpriteList.size() && btnSpriteList[size_t(lastBtnIndex)]) {
            btnSpriteList[size_t(lastBtnIndex)]->SetSpriteName(OriToolBtnSpriteName);
        }
        shift(lastBtnIndex, 0);
    }
    shift(btnBase.index, CellShift);
    // The cell of the instrument in hand shows in gold, as in the picture the cells are drawn for.
    if (size_t(btnBase.index) < btnSpriteList.size() && btnSpriteList[size_t(btnBase.index)]) {
        btnSpriteList[size_t(btnBase.index)]->SetSpriteName(SelectedToolBtnSpriteName);
    }
    lastBtnIndex = btnBase.index;
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
        registry->SetToolIndex(btnBase.index);
        SendFlurryInfo(btnBase.index);
    }
    if (auto* overlay = dynamic_cast<UISBTutorial*>(sbTutorial.ifAlive())) overlay->isShown = false;
    HideDrawer();
}

void UIPlaying::SendFlurryInfo(int index) const {
    int level = DataManager::Instance->curLevelIndex;
    const std::vector<const char*>* reports = level == TrainingLevelA   ? &TrainingAReports
                                              : level == TrainingLevelB ? &TrainingBReports
                                                                        : nullptr;
    if (reports && index >= 0 && size_t(index) < reports->size())
        Platform::Flurry_TutorialStep((*reports)[size_t(index)]);
}

void UIPlaying::OnToolCancelBtnClick() {
    if (!canResponse) return;
    SetAidBtnState(AidType::Null);
    AdviseToolCancel();
    if (lastBtnIndex >= 0 && size_t(lastBtnIndex) < btnFuncList.size() && btnFuncList[size_t(lastBtnIndex)]) {
        engine::Transform& cell = btnFuncList[size_t(lastBtnIndex)]->transform();
        engine::vec3 p = cell.localPosition();
        cell.SetLocalPosition({0, p.y, p.z});
    }
    if (toolCancelBtn) {
        // A tutorial may have lifted the cancel button elsewhere; then it stays.
        engine::Handle<engine::Object> parent = toolCancelBtn->transform().parent();
        if (parent && parent->transform().parent() == gameObject().handle()) parent->SetActive(false);
    }
    SetSelectedToolName("nothing");
    // An empty hand shows no instrument's name either.
    if (descriptionLabel) descriptionLabel->SetText("");
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->curTool) return;
    for (auto& sprite : btnSpriteList) {
        if (sprite) sprite->SetSpriteName(OriToolBtnSpriteName);
    }
    registry->PutAwayTool();
}

void UIPlaying::EnableSelectToolBtn(int index) {
    if (index < 0 || size_t(index) >= btnFuncList.size()) return;
    if (auto& sprite = btnSpriteList[size_t(index)]) sprite->SetColor({1, 1, 1, 1});
    if (auto& label = btnLabelList[size_t(index)]) label->SetColor({1, 1, 1, 1});
    if (auto& button = btnFuncList[size_t(index)]) button->isActive = true;
}

void UIPlaying::DisableSelectToolBtn(int index) {
    if (index < 0 || size_t(index) >= btnFuncList.size()) {
        // Before the bar is built a greyed instrument still leaves the hand.
        SelectTool* registry = SelectTool::Instance.ifAlive();
        if (registry && registry->ToolIndex() == index && index >= 0) OnToolCancelBtnClick();
        return;
    }
    if (auto& sprite = btnSpriteList[size_t(index)]) sprite->SetColor(Greyed);
    if (auto& label = btnLabelList[size_t(index)]) label->SetColor(Greyed);
    if (auto& button = btnFuncList[size_t(index)]) button->isActive = false;
    if (index == lastBtnIndex) OnToolCancelBtnClick();
}

// --- The tool-use button and the HUD.

void UIPlaying::OnToolUseBtnClick() { HideDrawer(); }

void UIPlaying::HideDrawer() {
    if (UIPlayingArrow* arrow = arrowScript.ifAlive()) arrow->HideToolAuto();
}

void UIPlaying::SetSelectedToolName(std::string name) {
    selectedToolName_ = std::move(name);
    engine::Sprite* icon = selectedTool.ifAlive();
    if (!icon) return;
    const engine::AtlasSprite* sprite = engine::Atlases::Find(selectedToolName_);
    if (!sprite) return;
    icon->SetSpriteName(selectedToolName_);
    icon->SetDimensions(HudIconWidth, int(float(HudIconWidth) / sprite->size.x * sprite->size.y));
    // A hand without an instrument has no name strip: an empty hand shows a faint palm ("nothing"), a hand that
    // carries something without a picture of its own a gloved one ("Nothing").
    engine::Handle<engine::Object> box = icon->transform().parent()
                                             ? icon->transform().parent()->transform().Find("Box")
                                             : engine::Handle<engine::Object>();
    if (engine::Sprite* frame = box ? box->GetComponent<engine::Sprite>().ifAlive() : nullptr)
        frame->SetSpriteName(selectedToolName_ == "nothing" || selectedToolName_ == "Nothing" ? "hand_box_empty"
                                                                                              : "hand_box");
}

void UIPlaying::SetDescription(OperateDescriptin description) {
    description_ = description;
    size_t at = size_t(int(description)) - 1;
    if (descriptionLabel && at < operateDescription.size()) descriptionLabel->SetText(operateDescription[at]);
}

void UIPlaying::OnEnergyBtnClick() {
    OnToolCancelBtnClick();
    HideDrawer();
    CloseCaseSheet();
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->EnableUIPanel(UIPanelType::Energy);
}

void UIPlaying::OnCashBtnClick() {
    OnToolCancelBtnClick();
    HideDrawer();
    CloseCaseSheet();
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->EnableUIPanel(UIPanelType::Cash);
}

// --- Energy clock and counters.

// A clock set back restarts the period, so the countdown never shows more than ten minutes.
void UIPlaying::SetEnergyTime() {
    DataManager& data = *DataManager::Instance;
    int before = data.EnergyNum();
    int left = data.TickEnergyClock(false);
    if (engine::Label* label = energyTimeLabel.ifAlive()) {
        label->SetText(DataManager::CountdownText(left > 0 ? left : DataManager::EnergyInterval));
        label->gameObject().SetActive(left > 0);
    }
    if (data.EnergyNum() != before && energyNumLabel) energyNumLabel->SetText(EnergyText(data.EnergyNum()));
}

void UIPlaying::OnCashChange(float startVal) {
    cashCeof = 0;
    isCashChange = true;
    startCash = startVal;
}

void UIPlaying::OnEnergyChange(float startVal) {
    energyCeof = 0;
    isEnergyChange = true;
    startEnergy = startVal;
}

// Cash and energy count up from their old values by a fixed share a frame.
void UIPlaying::CountUpCash() {
    const DataManager& data = *DataManager::Instance;
    if (isCashChange) {
        cashCeof = std::min(cashCeof + CounterStep, 1.0f);
        isCashChange = cashCeof < 1;
        if (cashNum) cashNum->SetText(std::to_string(int(std::lerp(startCash, float(data.CashNum()), cashCeof))));
    }
    if (isEnergyChange) {
        energyCeof = std::min(energyCeof + CounterStep, 1.0f);
        isEnergyChange = energyCeof < 1;
        int shown = int(std::lerp(startEnergy, float(data.EnergyNum()), energyCeof));
        if (energyNumLabel) energyNumLabel->SetText(EnergyText(shown));
    }
}

// --- Wiring.

void UIPlaying::InitToolBarButtons() {
    int level = DataManager::Instance->curLevelIndex;
    auto wire = [this](engine::Object* obj, bool newPage, auto handler) {
        if (!obj) return;
        engine::Handle<ButtonBase> button = InitSingleButton(*obj);
        button->OnClick = [this, handler](ButtonBase&) { (this->*handler)(); };
        button->Init(newPage, true, true);
    };
    if (toolUsedBtn) {
        toolUsedBtnScript = InitSingleButton(*toolUsedBtn);
        toolUsedBtnScript->OnPress = [this](ButtonBase&) {
            CanToolUsed = true;
            OnToolUseBtnClick();
        };
        toolUsedBtnScript->OnLeave = [this](ButtonBase&) { CanToolUsed = false; };
        toolUsedBtnScript->Init(false, false, true);
    }
    if (pauseBtn) {
        engine::Handle<ButtonBase> pause = InitSingleButton(*pauseBtn);
        pause->OnClick = [this](ButtonBase& b) { OnPauseBtnClick(&b); };
        pause->Init(true, true, true);
    }
    if (toolCancelBtn && (level == TrainingLevelB || level >= 0)) {
        wire(toolCancelBtn.ifAlive(), false, &UIPlaying::OnToolCancelBtnClick);
        toolCancelBoxCollider = toolCancelBtn->GetComponent<engine::WidgetCollider>();
        if (level == TrainingLevelB && toolCancelBoxCollider) toolCancelBoxCollider->SetEnabled(false);
    }
    if (level >= 0) {
        wire(energyBtn.ifAlive(), true, &UIPlaying::OnEnergyBtnClick);
        wire(moneyBtn.ifAlive(), true, &UIPlaying::OnCashBtnClick);
    }
    if (arrowScript) arrowBoxCollider = arrowScript->gameObject().GetComponent<engine::WidgetCollider>();
    lastBtnIndex = -1;
    btnSpriteList.clear();
    btnLabelList.clear();
    btnFuncList.clear();
    DataManager& data = *DataManager::Instance;
    data.OnCashChange.Subscribe(this, [this](float v) { OnCashChange(v); });
    data.OnEnergyChange.Subscribe(this, [this](float v) { OnEnergyChange(v); });
    if (energyNumLabel) energyNumLabel->SetText(EnergyText(data.EnergyNum()));
    if (cashNum) cashNum->SetText(std::to_string(data.CashNum()));
}

void UIPlaying::ShowAfterIntro() {
    if (arrowScript) arrowScript->gameObject().SetActiveRecursively(true);
    ShowCaseButton();
    SetAidBtnActive(true);
}
