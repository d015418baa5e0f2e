// Sizing helpers for widgets laid out for a 480 x 800 screen.
#pragma once

namespace engine {
class Object;
}

class UICommon {
public:
    static constexpr float DesignWidth = 480, DesignHeight = 800;
    static constexpr float DesignHeightOverWidth = 1.6667f;

    // Widens sprites (or, failing a sprite, textures) by how much wider the screen is than the design.
    void WidthAdapting(engine::Object& obj, bool IsRecrusive);
    // Sizes sprites by their atlas size times the screen's ratio to the design.
    void SizeAdapting(engine::Object& obj, bool IsRecursive);
    // Switches widgets off or on; without recursion the object must carry a widget.
    void HideUI(engine::Object& obj, bool IsRecursive) { SetShown(obj, IsRecursive, false); }
    void ShowUI(engine::Object& obj, bool IsRecursive) { SetShown(obj, IsRecursive, true); }

    float widthRate = 1, heightRate = 1, heightWidthRate = 1;

private:
    void TakeRates(const engine::Object& obj);
    void SetShown(engine::Object& obj, bool recursive, bool shown);
};
