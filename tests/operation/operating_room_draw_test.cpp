// The operating room as the player first sees it: the patient on the table, the chest in the middle of the screen.
#include <filesystem>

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
}

}  // namespace
}  // namespace tests
