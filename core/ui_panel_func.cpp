/*
 * Turns the engine's callbacks into the hooks that screens override, and gives them shared
 * handling of width, depth, buttons and the back key. On start a screen is widened before its own
 * hook runs; on each update the back key is handled before the screen's hook. A screen does not
 * destroy itself but asks the registry to close its type, so the stack and the blocker stay in
 * step.
 */
#include "core/ui_panel_func.h"

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/panel.h"
#include "platform/ui/tween.h"

void UIPanelFunc::Bind(engine::Fields& fields) { fields("curPanelType", curPanelType); }

void UIPanelFunc::Start() {
    Widen(gameObject());
    PanelStart();
}

void UIPanelFunc::Update() {
    DataManager* data = DataManager::Instance.ifAlive();
    bool firstPlay = data && data->IsFirstPlay();
    // `PanelUpdate` still runs in this frame after the back key has asked for the screen to close,
    // so overrides must cope with that.
    if (GetEscapeKey() && OwnsBackKey() && !firstPlay) OnEscapeKeyBtnClick();
    PanelUpdate();
}

void UIPanelFunc::Widen(engine::Object& obj) {
    const auto& device = obj.world().device();
    // The casts keep the division from being done in integers. A 480 x 800 screen gives scale 1; a
    // 3:4 screen gives 0.75 / 0.6 = 1.25.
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

// A screen without a panel of its own ignores depths and reports -1.
int UIPanelFunc::Depth() const {
    auto* panel = curPanelScript.ifAlive();
    return depthSet_ && panel ? panel->depth() : -1;
}

void UIPanelFunc::SetDepth(int depth) {
    // The lookup happens once, on the first call, even if it finds nothing. The hook below runs
    // with or without a panel.
    if (!depthSet_) curPanelScript = gameObject().GetComponent<engine::Panel>();
    depthSet_ = true;
    if (auto* panel = curPanelScript.ifAlive()) panel->SetDepth(depth);
    OnPanelDepthSet();
}

engine::Handle<ButtonBase> UIPanelFunc::InitSingleButton(engine::Object& obj) {
    auto button = obj.GetComponent<ButtonBase>();
    return button ? button : obj.AddComponent<ButtonBase>();
}

void WireDialogButton(const engine::Handle<engine::Object>& obj, bool newPage,
                      std::function<void(ButtonBase*)> onClick) {
    if (!obj) return;
    auto button = UIPanelFunc::InitSingleButton(*obj);
    button->Init(newPage, true, true);
    button->OnClick = [onClick = std::move(onClick)](ButtonBase& btn) { onClick(&btn); };
}

void UIPanelFunc::StartTweenScale(float duration, engine::Object* obj) {
    if (!obj) {
        if (transform().childCount() == 0) return;
        // Reached only with at least one child, as the count is tested first.
        obj = transform().GetChild(0).get();
    }
    auto tween = obj->GetComponent<engine::TweenScale>();
    if (!tween) return;
    tween->from = engine::vec3(OpeningScale);
    tween->to = engine::vec3(1);
    tween->duration = duration;
    // The reset comes after the new start value, so that a repeated opening begins at 0.8 again.
    tween->ResetToBeginning();
    tween->PlayForward();
}
