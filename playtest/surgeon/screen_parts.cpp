/*
 * Finds the operation screen's widgets afresh on each call, so nothing is cached here between
 * calls. Widgets come from the handles of the live UIPlaying, except the banner's cross, which is
 * searched for by object name; the stray dialog comes from UIManager's panel stack. A missing link
 * on the way gives null, so a caller has one result to test.
 */
#include "playtest/surgeon/screen_parts.h"

#include "core/ui_manager.h"
#include "operation/ui_playing/ui_playing.h"
#include "operation/ui_playing_arrow.h"
#include "platform/scene/object.h"
#include "platform/ui/grid.h"
#include "platform/ui/sprite.h"

namespace playtest::parts {
namespace {

UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }

// The first object of that name at any depth below `root`.
engine::Object* Named(engine::Object* root, std::string_view name) {
    // Accepting null lets one search feed another, as BannerClose does.
    if (!root) return nullptr;
    for (int i = 0; i < root->transform().childCount(); i++) {
        engine::Object* child = root->transform().GetChild(i).ifAlive();
        if (!child) continue;
        if (child->name() == name) return child;
        // Depth first: a match deep under the first child wins over a direct child further on.
        // Activity is not checked, so a hidden object can be returned.
        if (engine::Object* found = Named(child, name)) return found;
    }
    return nullptr;
}

engine::Object* Below(std::string_view name) { return Screen() ? Named(&Screen()->gameObject(), name) : nullptr; }

}  // namespace

engine::Object* DrawerHandle() {
    UIPlaying* screen = Screen();
    UIPlayingArrow* arrow = screen ? screen->arrowScript.ifAlive() : nullptr;
    return arrow ? &arrow->gameObject() : nullptr;
}

engine::Object* OperatingArea() { return Screen() ? Screen()->toolUsedBtn.ifAlive() : nullptr; }
engine::Object* CancelButton() { return Screen() ? Screen()->toolCancelBtn.ifAlive() : nullptr; }
engine::Object* CameraButton() { return Screen() ? Screen()->camMovBtn.ifAlive() : nullptr; }
engine::Object* CaseButton() { return Screen() ? Screen()->caseBtn.ifAlive() : nullptr; }
engine::Object* Signature() { return Screen() ? Screen()->signName.ifAlive() : nullptr; }
engine::Object* SheetClose() { return Screen() ? Screen()->profileCrossBtn.ifAlive() : nullptr; }
// Its sprite's object, wherever a lesson has lifted it.
engine::Object* ExpertButton() {
    UIPlaying* screen = Screen();
    return screen && screen->expertBtnSprite ? &screen->expertBtnSprite->gameObject() : nullptr;
}
// Searching inside the banner keeps a "CrossBtn" elsewhere on the screen from being taken for this
// one.
engine::Object* BannerClose() { return Named(Below("Banner"), "CrossBtn"); }
UIPanelFunc* StrayDialog() {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui || ui->panelList.empty()) return nullptr;
    // Only the top panel counts: with SBConfirm over another panel the result is null, whatever
    // lies beneath.
    UIPanelFunc* top = ui->panelList.back().ifAlive();
    if (!top) return nullptr;
    switch (top->curPanelType) {
        case UIPanelType::SBTutorial:
        case UIPanelType::SBConfirm:
        case UIPanelType::SBAdvice:
        case UIPanelType::Reborn:
        case UIPanelType::Tutorial:
        case UIPanelType::GameWin:
        case UIPanelType::GameFail:
        case UIPanelType::Rating: return nullptr;
        // Types not listed above count as stray, so a new panel that the game settles itself needs
        // its own case.
        default: return top;
    }
}

engine::Object* GaugeFill() {
    return Screen() && Screen()->bedSpeedSlider ? &Screen()->bedSpeedSlider->gameObject() : nullptr;
}
engine::Object* GaugeZone() { return Screen() ? Screen()->CTGameTarArea.ifAlive() : nullptr; }
engine::Grid* ToolGrid() { return Screen() ? Screen()->toolGrid.ifAlive() : nullptr; }

}  // namespace playtest::parts
