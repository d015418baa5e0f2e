// What the bench reads off the process and off a run of drawn frames: wall and processor time, the process's age
// and its peak memory.
#pragma once

#include <chrono>
#include <vector>

#include "playtest/player.h"

namespace playtest {

using BenchClock = std::chrono::steady_clock;

double MillisSince(BenchClock::time_point since);
// Milliseconds from the process's start (to the kernel's tick, 10 ms here) to `then`.
double MillisFromProcessStart(BenchClock::time_point then);
// Processor time of every thread of the process so far, user and system.
double ProcessorMillis();
// The process's peak resident memory, and what it holds now.
double PeakMiB();
double ResidentMiB();

// Drawn frames' wall times: the slowest and the median.
double SlowestFrame(const std::vector<Player::FrameTime>& frames);
double MedianFrame(const std::vector<Player::FrameTime>& frames);

}  // namespace playtest
