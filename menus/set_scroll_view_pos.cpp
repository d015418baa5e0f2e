/*
 * Turns the end of a swipe into a page change and eases the panel to it. Update passes the touch
 * on: its start notes the container in view, its end picks the page, has the containers refilled,
 * shifts the view to match and starts the snap that ScrollAuto carries on frame by frame. The
 * steps share curPos, tarPos, t and oldIndex, so their order in OnTouchEnded matters. While
 * canSetPos is false, Update does nothing.
 */
#include "menus/set_scroll_view_pos.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/game_store.h"
#include "menus/level_cell.h"
#include "menus/ui_level_select.h"
#include "platform/input/input.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/panel.h"

ENGINE_COMPONENT(SetScrollViewPos);

void SetScrollViewPos::Bind(engine::Fields& fields) {
    fields("scrollView", scrollView);
    fields("levelSelect", levelSelect);
}

void SetScrollViewPos::Start() {
    canMovAuto = false;
    // -2 means that no touch start has been seen; CalculateTarPos turns a page forward only when
    // this is 0 or more.
    curNum = -2;
    canSetPos = false;
}

engine::Panel* SetScrollViewPos::Panel() {
    if (!scrollView) scrollView = gameObject().GetComponent<engine::Panel>();
    return scrollView.ifAlive();
}

float SetScrollViewPos::ClipOffset() {
    engine::Panel* panel = Panel();
    return panel ? panel->clipOffset.x : 0;
}

// The panel moves one way and its clip the other, so the region stays on the screen while the pages slide.
void SetScrollViewPos::ShowOffset(float x) {
    engine::Panel* panel = Panel();
    if (!panel) return;
    panel->clipOffset.x = x;
    engine::vec3 p = panel->transform().localPosition();
    panel->transform().SetLocalPosition({-x, p.y, p.z});
}

void SetScrollViewPos::Update() {
    if (!canSetPos) return;
    const engine::Input& input = world().input();
    // Only a single finger counts; with two or more down, neither end of a touch is handled.
    if (input.touchCount() == 1) {
        engine::TouchPhase phase = input.GetTouch(0).phase;
        if (engine::Ends(phase)) OnTouchEnded();
        if (phase == engine::TouchPhase::Began) OnTouchBegan();
    }
    if (canMovAuto) ScrollAuto();
}

void SetScrollViewPos::OnTouchBegan() {
    // A new touch stops a running snap, so the view does not pull against the finger.
    canMovAuto = false;
    // Whole division gives the container: at rest the offsets 9, 459 and 909 yield 0, 1 and 2.
    curNum = int(ClipOffset()) / containerWidth;
}

void SetScrollViewPos::OnTouchEnded() {
    curPos = int(ClipOffset());
    tarPos = CalculateTarPos(curPos, containerWidth, scrollviewOffset, PageCount);
    ReplaceCellInfoOnTouchEnd();
    canMovAuto = true;
    PlayAudio();
}

// Splits the offset into a container a and a rest r, and compares with the container where the
// touch began. Starting from container 1 (459): lifting at 520 gives a 1, r 61, over the tenth of
// 45, so the next page; 480 gives r 21 and returns to 459; 430 gives a 0, r 421, over 405, so it
// also returns; 400 gives r 391 and goes one page back.
int SetScrollViewPos::CalculateTarPos(int curpos, int width, int offset, int maxNum) {
    UILevelSelect& select = *levelSelect;
    // Restarts the easing for the snap that follows.
    t = 0;
    int d = curpos - offset;
    int a = d / width;
    int r = d - a * width;
    int tenth = width / 10;
    if (curNum >= 0 && a < curNum && r > width - tenth) {
        // On each path oldIndex takes the page before any change; the view shift and the page
        // sound both compare against it.
        oldIndex = select.CurIndex();
        return offset + width * curNum;
    }
    if (curNum >= 0 && a >= curNum && r > tenth && select.CurIndex() + 1 < maxNum) {
        oldIndex = select.CurIndex();
        select.SetCurIndex(select.CurIndex() + 1);
        return offset + width * (a + 1);
    }
    oldIndex = select.CurIndex();
    if (a < curNum) select.SetCurIndex(select.CurIndex() - 1);
    return offset + width * a;
}

// Whatever the decision, the snap ends on the container that now holds the current page.
void SetScrollViewPos::ReplaceCellInfoOnTouchEnd() {
    UILevelSelect& select = *levelSelect;
    // From here the page alone decides the target, replacing the one CalculateTarPos returned: 9
    // for the first page, 909 for the last, 459 for those between.
    int page = select.CurIndex();
    if (page == LevelCell::TrainingPage) {
        select.SetMainContainer(0);
        tarPos = scrollviewOffset;
    } else if (page == LevelCell::LastPage) {
        select.SetMainContainer(2);
        tarPos = scrollviewOffset + 2 * containerWidth;
    } else {
        select.SetMainContainer(1);
        ResetScrollPanelPos();
        tarPos = scrollviewOffset + containerWidth;
    }
    DataManager& data = *DataManager::Instance;
    if (!data.HasShowChangePageTutorial() && page >= 0) data.SetHasShowChangePageTutorial(true);
}

// The containers were handed on by one page; moving the view by one container keeps the picture in view.
void SetScrollViewPos::ResetScrollPanelPos() {
    // Leaving the first or last page is a real slide from an outer container to the middle one, so
    // no shift is made.
    if (oldIndex == LevelCell::TrainingPage || oldIndex == LevelCell::LastPage) return;
    int page = levelSelect->CurIndex();
    if (page == oldIndex) return;
    // A forward swipe lifted at 520 becomes 70, and the snap then runs from 70 to 459. curPos has
    // to take the shifted value, or the snap would jump back to its old start.
    float x = ClipOffset() + (page < oldIndex ? containerWidth : -containerWidth);
    ShowOffset(x);
    curPos = int(x);
}

void SetScrollViewPos::SetScrollPanelPos(int index) {
    ShowOffset(float(containerWidth * std::clamp(index, 0, 3) + scrollviewOffset));
}

void SetScrollViewPos::ScrollAuto() {
    t += world().time().deltaTime * SnapSpeed;
    // Holding t at 1 makes the last step land exactly on tarPos instead of past it.
    if (t > 1) {
        canMovAuto = false;
        t = 1;
        UILevelSelect& select = *levelSelect;
        bool later = false;
        // The finger is shown only on page 0, once some slot from 4 to 62 has its unlock key; the
        // search stops at the first one found.
        for (int slot = 4; slot <= 62 && !later; slot++) later = GameStore::Current().Has(key_family::Unlock(slot));
        select.SetFingerShown(select.CurIndex() == 0 && later);
    }
    // Squaring t makes the start slow: halfway through the time, a quarter of the distance is
    // covered.
    ShowOffset(float(curPos) + float(tarPos - curPos) * t * t);
}

void SetScrollViewPos::PlayAudio() {
    AudioManager* audio = AudioManager::Instance.ifAlive();
    if (audio && oldIndex != levelSelect->CurIndex()) audio->PlaySound(AudioManager::AudioType::S_Page);
}
