/*
 * Moves the tool drawer by its handle. A drag places handle, back panel and content directly
 * through MoveAllThings, while a release, a tap or HideToolAuto picks an end with SlideTo, and
 * Update then advances the slide once a frame until it lands and the advice is updated. `isOpen`
 * holds the end last reached and `wantOpen` the end being headed for, so the two can differ during
 * a slide. Start has to run first, because it derives the limits that every move is measured
 * against.
 */
#include "operation/ui_playing_arrow.h"

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/ui_panel_func.h"
#include "guidance/ui_sb_tutorial.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(UIPlayingArrow);

void UIPlayingArrow::Bind(engine::Fields& fields) {
    fields("toolBackUI", toolBackUI);
    fields("toolContainerUI", toolContainerUI);
}

void UIPlayingArrow::Start() {
    canMovAuto = isOpen = false;
    // The handle's starting place becomes the closed end: with the handle at -200 and a leftLimit
    // of -300, offset is 100 and arrowLeftLimit comes out at -200 again.
    if (toolBackUI) {
        engine::vec3 back = toolBackUI->transform().localPosition();
        toolBackUI->transform().SetLocalPosition({float(leftLimit), back.y, back.z});
        offset = transform().localPosition().x - float(leftLimit);
    }
    arrowLeftLimit = offset + float(leftLimit);
    arrowRightLimit = offset + float(rightLimit);
    btnBase = UIPanelFunc::InitSingleButton(gameObject());
    btnBase->Init(false, true, true);
    btnBase->OnPress = [this](ButtonBase&) { OnBtnPressed(); };
    btnBase->OnLeave = [this](ButtonBase&) { OnBtnLeave(); };
    btnBase->OnClick = [this](ButtonBase&) { OnBtnClick(); };
    btnBase->OnDrag = [this](ButtonBase&, engine::vec2) { OnArrowDrag(); };
    MoveAllThings(transform().localPosition());
    clickPosOffset = {35, -30, 0};
}

// The back panel and the content keep their places relative to the handle; the handle turns to point the way the
// drawer will go next.
void UIPlayingArrow::MoveAllThings(engine::vec3 p) {
    transform().SetLocalPosition(p);
    // Between the two 2-unit zones isOpen keeps its value, which lets OnBtnLeave tell which end a
    // drag came from.
    if (p.x > arrowRightLimit - 2) {
        transform().SetLocalEulerAngles({0, 0, 0});
        isOpen = true;
    } else if (p.x < arrowLeftLimit + 2) {
        transform().SetLocalEulerAngles({0, 0, 180});
        isOpen = false;
    }
    // The content runs from 0 when closed to rightLimit - leftLimit when open, the back panel from
    // leftLimit to rightLimit.
    if (toolContainerUI) toolContainerUI->transform().SetLocalPosition({p.x - arrowLeftLimit, p.y, p.z});
    if (toolBackUI) toolBackUI->transform().SetLocalPosition({p.x - offset, p.y, p.z});
}

void UIPlayingArrow::OnArrowDrag() {
    engine::World& w = world();
    float x = -DesignWidth / 2;
    if (w.input().touchCount() == 1) {
        x = w.input().GetTouch(0).position.x / float(w.device().screenWidth) * DesignWidth - DesignWidth / 2;
    }
    // A position beyond either end is ignored, not clamped, so the handle stays at the last
    // accepted x.
    if (x < arrowLeftLimit || x > arrowRightLimit) return;
    engine::vec3 p = transform().localPosition();
    MoveAllThings({x, p.y, p.z});
}

// The tutorial's drawer hints come with the tutorial overlay; a press always stops a slide where it is.
void UIPlayingArrow::OnBtnPressed() {
    canMovAuto = false;
    UITutorial::OnDrawerPressed();
}

void UIPlayingArrow::OnBtnLeave() {
    btnStartPos = transform().localPosition();
    StockPass();
    float x = btnStartPos.x;
    // A short pull past SnapMargin is enough to change ends. With limits -200 and 100 and a margin
    // of 30, an open drawer let go at 60 closes (60 < 70) and a closed one let go at -160 opens
    // (-160 > -170).
    bool open = isOpen ? x >= arrowRightLimit - SnapMargin : x > arrowLeftLimit + SnapMargin;
    SlideTo(open);
}

// While the training has the surgeon flick the broken ribs away, a tap leaves the drawer as it is.
void UIPlayingArrow::OnBtnClick() {
    bool training = DataManager::Instance->curLevelIndex < 0;
    if (training && UITutorial::StepNow() == UITutorial::RemoveBone) return;
    StockPass();
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    if (training && overlay) overlay->HideGesture();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen && !screen->canResponse) return;
    // The drawer and the case sheet share the left of the screen: the sheet makes way.
    if (screen) screen->OnProfileCrossBtnClick(nullptr);
    if (screen && isOpen) screen->HideStepAdvice();
    SlideTo(!isOpen);
}

// Leaves btnStartPos alone, so the slide begins at the position stored last.
void UIPlayingArrow::SlideTo(bool open) {
    wantOpen = open;
    engine::vec3 p = transform().localPosition();
    btnTargetPos = {open ? arrowRightLimit : arrowLeftLimit, p.y, p.z};
    t = 0;
    canMovAuto = true;
}

void UIPlayingArrow::HideToolAuto() {
    if (!isOpen) return;
    if (UISBTutorial* overlay = UISBTutorial::Instance.ifAlive(); overlay && overlay->IsShown()) return;
    btnStartPos = transform().localPosition();
    SlideTo(false);
}

void UIPlayingArrow::Update() {
    UITutorial::DrawerStepCheck(*this);
    if (canMovAuto) SlideStepOnce();
}

void UIPlayingArrow::SlideStepOnce() {
    // The step is per frame, not per second: a step of 0.3 would land on the fourth frame, when
    // 1.2 is cut to 1.
    t += SlideStep;
    if (t > 1) {
        t = 1;
        canMovAuto = false;
        isOpen = wantOpen;
    }
    MoveAllThings(engine::Lerp(btnStartPos, btnTargetPos, t));
    if (!canMovAuto) isOpen = wantOpen;
    if (!canMovAuto) UITutorial::OnDrawerSlideEnd(*this);
    if (!canMovAuto) {
        isOpen = wantOpen;
        AdviseAfterSlide();
    }
}

// An opened drawer names the step's tool; a closed one puts the advice away.
void UIPlayingArrow::AdviseAfterSlide() const {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen) return;
    const DataManager& data = *DataManager::Instance;
    // Reads isOpen, so the slide must have settled it first.
    if (!isOpen || data.isShowAEDTutorial) return screen->HideStepAdvice();
    screen->ShowAdvice();
    if (data.IsTutorialLevel() && data.curLevelIndex > 1) screen->ShowNextAdvice(true);
}

void UIPlayingArrow::StockPass() const {
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) registry->UpdateToolNum();
}
