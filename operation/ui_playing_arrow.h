// The handle of the operation screen's tool drawer.
//
// Dragging the handle slides the drawer with it between its closed and open places; releasing snaps it to one of
// them (it opens once pulled more than 10 units out, and closes once pushed more than 10 units in), and a tap
// toggles it. A slide takes 9 frames. The handle points the way the drawer will go: turned while closed. The back
// panel and the content (the scroll view with the cells) follow the handle.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

class ButtonBase;

class UIPlayingArrow : public engine::Component {
public:
    static constexpr int leftLimit = -326, rightLimit = -156;  // the back panel's x, closed and open
    static constexpr float SlideStep = 0.12f;                  // of the way, a frame
    static constexpr float SnapMargin = 10;
    static constexpr float DesignWidth = 480;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    void HideToolAuto();
    void OnBtnPressed();
    void OnBtnLeave();
    void OnBtnClick();
    void OnArrowDrag();
    void MoveAllThings(engine::vec3 p);

    engine::Handle<engine::Object> toolBackUI, toolContainerUI;
    float offset = 0, arrowLeftLimit = 0, arrowRightLimit = 0;
    bool isOpen = false, wantOpen = false, canMovAuto = false;
    engine::vec3 btnStartPos{0}, btnTargetPos{0};
    float t = 0;
    engine::vec3 clickPosOffset{35, -30, 0};
    engine::Handle<ButtonBase> btnBase;

private:
    void SlideTo(bool open);
    void SlideStepOnce();
    void StockPass() const;
    void AdviseAfterSlide() const;
};
