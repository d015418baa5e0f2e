// An operation with the real aid items in the hand: the scene, a heart case on patient 1, and taps on the
// operation screen's widgets where the player sees them.
#pragma once

#include "../tools/instrument_world.h"
#include "guidance/ui_tutorial.h"
#include "operation/generate_tool_by_name.h"
#include "platform/animation/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

namespace tests {

struct AidWorld : InstrumentWorld {
    explicit AidWorld(int level = 10, bool inside = false) : InstrumentWorld(level, 1, D::Heart_Change, inside) {}

    using Shop = DataManager::ShopToolType;
    void Stock(Shop type, int n) { data().SetToolNum(type, n - data().GetToolNum(type)); }
    int Stock(Shop type) { return data().GetToolNum(type); }

    engine::vec2 ScreenPoint(engine::Object& target) {
        auto* root = engine::UIRoot::Of(target);
        engine::vec4 at = root->FromObject(target) * engine::vec4(0, 0, 0, 1);
        return root->VirtualToScreen(engine::vec2(at));
    }
    void TapOn(engine::Object& target) {
        engine::vec2 px = ScreenPoint(target);
        world.input().FingerDown(0, px);
        Frames(2);
        world.input().FingerUp(0, px);
        Frames(2);
    }
    void TapOn(engine::Component& widget) { TapOn(widget.gameObject()); }

    engine::Transform& rig() { return OperationCamMov::Current()->transform(); }
    bool InHand() { return bool(registry().curTool); }
};

// Whether the tutorial overlay's finger circles: its group shown and its clip playing.
inline bool Circling(UITutorial& overlay) {
    auto group = overlay.movAroundGesture->transform().parent();
    auto clip = overlay.movAroundGesture->GetComponent<engine::Animation>();
    return group && group->activeInHierarchy() && clip && clip->IsPlaying("MovAroundGesture");
}

}  // namespace tests
