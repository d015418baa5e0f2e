// The operating room as the player first sees it: the patient on the table, the chest in the middle of the screen.
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "operation_world.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/scene/log.h"

namespace tests {
namespace {

TEST(OperatingRoom, TheStartingCameraShowsThePatientsChestInTheMiddleOfTheScreen) {
    engine::Log::ResetErrorCount();
    OperationWorld w(10, 1);
    engine::GlContext::Offscreen(480, 800);
    glDisable(GL_SCISSOR_TEST);
    w.world.Provide(std::make_unique<engine::RenderService>());
    w.LoadOperation();
    w.playing().OnProfileCrossBtnClick(nullptr);  // the case sheet opens over the patient at the start
    w.Frames(3);
    engine::Picture p = engine::ReadScreen(0, 0, 480, 800);
    engine::SavePng(p, (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "operating_room.png").string());
    EXPECT_EQ(engine::Log::errorCount(), 0);
    // The chest's skin, not the room's background, under the centre of the screen (the heart's incision).
    uint32_t background = p.At(2, 2) >> 8, centre = p.At(240, 400) >> 8;
    EXPECT_NE(centre, background);
    EXPECT_GT(centre >> 16 & 0xff, centre & 0xff);  // skin is redder than it is blue
    // The patient lies in the room: its floor, table and carts fill the screen around the patient, and nowhere
    // between them does the camera's clear colour show through.
    auto isClear = [](uint32_t rgba) {
        const int clear[] = {0x2E, 0x4A, 0x55};  // the camera's background, within rounding
        for (int k = 0; k < 3; k++)
            if (std::abs(int(rgba >> (24 - 8 * k) & 0xff) - clear[k]) > 3) return false;
        return true;
    };
    for (auto [x, y] : {std::pair{4, 4}, {4, 400}, {476, 400}, {476, 4}, {240, 4}})
        EXPECT_FALSE(isClear(p.At(x, y))) << x << ", " << y;
}

}  // namespace
}  // namespace tests
