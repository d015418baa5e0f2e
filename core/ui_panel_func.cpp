#include "core/ui_panel_func.h"

#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

void UIPanelFunc::Bind(engine::Fields& fields) { fields("curPanelType", curPanelType); }

void UIPanelFunc::Start() {
    Widen(gameObject());
    PanelStart();
}

void UIPanelFunc::Update() {
    DataManager* data = DataManager::Instance.ifAlive();
    bool firstPlay = data && data->IsFirstPlay();
    if (GetEscapeKey() && OwnsBackKey() && !firstPlay) OnEscapeKeyBtnClick();
    PanelUpdate();
}

void UIPanelFunc::Widen(engine::Object& obj) {
    const auto& device = obj.world().device();
    float aspect = float(device.screenWidth) / float(device.screenHeight);
    obj.transform().SetLocalScale(engine::vec3(aspect / DesignAspect, 1, 1));
}

bool UIPanelFunc::GetEscapeKey() const { return world().input().backKeyUp(); }

// The menus of a scene take the back key only when nothing is stacked over them; a dialog only when it is on top.
bool UIPanelFunc::OwnsBackKey() const {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui) return false;
    if (curPanelType == UIPanelType::MainTable || curPanelType == UIPanelType::Playing) return ui->PanelNum() == 0;
    return ui->PanelNum() > 0 && ui->TopPanelType() == curPanelType;
}

void UIPanelFunc::OnEscapeKeyBtnClick() {
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->DisableUIPanel(curPanelType);
}

int UIPanelFunc::Depth() const { return depth_; }

void UIPanelFunc::SetDepth(int depth) {
    depth_ = depth;
    OnPanelDepthSet();
}

void UIPanelFunc::StartTweenScale(float, engine::Object*) {}
