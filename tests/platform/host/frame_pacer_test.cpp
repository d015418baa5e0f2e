#include "platform/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Frames that a loop begins in `seconds` when it may only look at the clock at each refresh of a display.
int FramesIn(double seconds, double refreshHz) {
    FramePacer pacer;
    int frames = 0;
    for (int refresh = 0; refresh < int(seconds * refreshHz); refresh++) {
        double now = refresh / refreshHz;
        if (pacer.Wait(now) > 0) continue;
        pacer.Begin(now);
        frames++;
    }
    return frames;
}

TEST(FramePacer, HoldsFastDisplaysTo60AndLetsSlowerOnesRunAtTheirRate) {
    EXPECT_EQ(FramesIn(10, 60), 600);
    EXPECT_NEAR(FramesIn(10, 144), 600, 6);
    EXPECT_NEAR(FramesIn(10, 1000), 600, 6);  // no vsync: the loop spins
    EXPECT_EQ(FramesIn(10, 30), 300);
}

TEST(FramePacer, ReportsRealTimeAndForgetsASuspension) {
    FramePacer pacer;
    EXPECT_EQ(pacer.Begin(5.0), 0);  // the first frame
    EXPECT_NEAR(pacer.Wait(5.0), 1.0 / 60 - 0.001, 1e-9);
    EXPECT_NEAR(pacer.Begin(5.02), 0.02, 1e-9);
    pacer.Reset();  // minimised for a minute
    EXPECT_EQ(pacer.Wait(65.0), 0);
    EXPECT_EQ(pacer.Begin(65.0), 0);  // the minute is not a frame's time
}

}  // namespace
}  // namespace engine
