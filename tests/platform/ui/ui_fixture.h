// A world with a widget root on a 480 × 800 screen, resources that include a small atlas and the four fonts, and
// helpers that touch the screen as a finger would.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/atlas.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget_collider.h"
#include "platform/ui/widgets.h"

namespace engine {

// Writes the test atlas "uitest" (sprites "ui_button", sliced by 16 units, and "ui_white") into `folder`.
void WriteTestAtlas(const std::filesystem::path& folder);
// Puts the four fonts into `folder`/fonts when the baked art has none.
void ProvideFonts(const std::filesystem::path& folder);

class UITest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Object& MakeRoot();
    // A sprite with a collider, `size` units at `position` under `parent`.
    Object& AddButton(Object& parent, const std::string& name, vec2 position, vec2 size, int depth);
    Object& AddPanel(Object& parent, const std::string& name, int depth);

    // Touches in screen pixels, a frame each.
    void Down(vec2 p, int finger = 0);
    void Move(vec2 p, int finger = 0);
    void Up(vec2 p, int finger = 0);
    void Frames(int n);
    // The screen point of a virtual point.
    vec2 Pixel(vec2 units) const;

    World world;
    Widgets* widgets = nullptr;
    Object* root = nullptr;
    std::filesystem::path folder;
    std::vector<std::filesystem::path> savedRoots;
};

}  // namespace engine
