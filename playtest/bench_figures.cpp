/*
 * Takes readings of the process's time and memory and reduces a run of drawn frames to one number.
 * No state is kept between calls, so a caller measures a stretch of work by reading before and
 * after it and subtracting.
 */
#include "playtest/bench_figures.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace playtest {

double MillisSince(BenchClock::time_point since) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - since).count();
}

double MillisFromProcessStart(BenchClock::time_point then) {
    // The 22nd field of /proc/self/stat is the start in clock ticks since boot; the command's name, second, may
    // hold spaces, so the fields are counted from its closing parenthesis.
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // Reading starts at field 3, just past the parenthesis and its space; the 19 reads of 3 to 21
    // leave the start time next.
    for (int i = 3; i < 22; i++) rest >> field;
    unsigned long long startTicks = 0;
    rest >> startTicks;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    double nowMs = boot.tv_sec * 1e3 + boot.tv_nsec / 1e6;
    double startMs = double(startTicks) * 1e3 / double(sysconf(_SC_CLK_TCK));
    // `then` is on a clock with another origin than boot time, so only its age is used: now 5900,
    // start 5000 and an age of 300 give 600.
    return nowMs - startMs - MillisSince(then);
}

double ProcessorMillis() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

namespace {

// A figure of /proc/self/status in kB ("VmHWM:"), as MiB.
double StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // stod skips the padding and stops before the unit, so "VmHWM:  204800 kB" gives 200.
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024;
    }
    return 0;
}

}  // namespace

double PeakMiB() { return StatusMiB("VmHWM:"); }
double ResidentMiB() { return StatusMiB("VmRSS:"); }

double SlowestFrame(const std::vector<Player::FrameTime>& frames) {
    double slowest = 0;
    for (const auto& f : frames) slowest = std::max(slowest, f.ms);
    return slowest;
}

double MedianFrame(const std::vector<Player::FrameTime>& frames) {
    if (frames.empty()) return 0;
    std::vector<double> ms;
    for (const auto& f : frames) ms.push_back(f.ms);
    // An even count yields the upper of the two middle frames: 10, 12, 16 and 40 give 16.
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    return ms[ms.size() / 2];
}

}  // namespace playtest
