#include "platform/host/frame_pacer.h"

#include <algorithm>

namespace engine {
namespace {
// A display at exactly 60 Hz presents a hair early or late; waiting for the last millisecond would miss every
// other refresh.
constexpr double kSlack = 0.001;
}  // namespace

double FramePacer::Wait(double now) const {
    if (!started_) return 0;
    return std::max(0.0, next_ - kSlack - now);
}

double FramePacer::Begin(double now) {
    double elapsed = started_ ? now - last_ : 0;
    // The next slot follows this one's, so the average holds at the limit; a late frame does not earn a burst.
    next_ = started_ ? std::max(next_ + interval_, now) : now + interval_;
    last_ = now;
    started_ = true;
    return elapsed;
}

}  // namespace engine
