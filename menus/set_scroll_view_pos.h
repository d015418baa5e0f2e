// The level select's paging: the scroll panel follows a finger, and when the finger lifts it snaps to a whole page
// and the three page containers are handed pages again, so that the current page always sits in a container with
// a neighbour on each side (or at the row's end for the first and last page).
//
// Container k is in view at clip offset 9 + 450 k. A swipe of more than a tenth of a page turns it; the snap eases
// in over a third of a second from the picture in view.
#pragma once

#include "platform/scene/component.h"

class UILevelSelect;
namespace engine {
class Panel;
}

class SetScrollViewPos : public engine::Component {
public:
    static constexpr int containerWidth = 450;
    static constexpr int scrollviewOffset = 9;
    static constexpr int PageCount = 16;
    static constexpr float SnapSpeed = 3;  // of the way a second, before easing

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    // The clip offset that the snap goes to, from the offset where the finger lifted; moves the current page.
    int CalculateTarPos(int curpos, int width, int offset, int maxNum);
    void ReplaceCellInfoOnTouchEnd();
    void ResetScrollPanelPos();
    // Puts container `index` in view at once.
    void SetScrollPanelPos(int index);
    void ScrollAuto();
    void PlayAudio();

    // The finger's two ends, as the frame step sees them.
    void OnTouchBegan();
    void OnTouchEnded();

    engine::Handle<engine::Panel> scrollView;
    engine::Handle<UILevelSelect> levelSelect;
    bool canMovAuto = false;
    int curPos = 0, tarPos = 0;
    float t = 0;
    int curNum = -2;
    bool canSetPos = false;
    int oldIndex = 0;

private:
    engine::Panel* Panel();
    float ClipOffset();
    void ShowOffset(float x);
};
