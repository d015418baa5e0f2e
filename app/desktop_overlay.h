// What the desktop host draws over the game: toasts, the purchase sheet and the video card. They live under a widget
// root of their own, above every screen of the game, and outlive scene changes; the sheet and the card take every
// touch while they show.
#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class World;
class Object;
class Label;
}  // namespace engine

class DesktopActivity;

class DesktopOverlay {
public:
    static constexpr int Depth = 1000;  // the purchase sheet's panel, above every panel of the game

    explicit DesktopOverlay(DesktopActivity& activity) : activity_(activity) {}
    // Shows what the host shows now; builds the widgets the first time.
    void Sync(engine::World& world);

private:
    void Build(engine::World& world);
    engine::Handle<engine::Object> Card(engine::World& world, const std::string& name, engine::vec2 size,
                                        engine::vec2 at, engine::Color color, int panelDepth);
    engine::Handle<engine::Label> Text(engine::Object& parent, engine::vec2 at, int width, int fontSize);
    engine::Handle<engine::Object> Button(engine::Object& parent, const std::string& text, engine::vec2 at,
                                          void (DesktopActivity::*onClick)());

    DesktopActivity& activity_;
    engine::Handle<engine::Object> root_, toast_, sheet_, video_;
    engine::Handle<engine::Label> toastText_, productText_, videoText_;
};
