/*
 * Sizes the target box for a level, moves the box and the charge with time, and tests where the
 * fill lies against the box. A height from BoxHeight goes through MakeBox, whose half and swing
 * feed SwayX and the two tests. No state is kept here; callers hold the Box and Charge values.
 */
#include "operation/ui_playing/gauge.h"

#include <algorithm>
#include <cmath>

namespace gauge {

namespace {
constexpr int kMaxSwing = 50;
constexpr int kSmallestBox = 64, kShrinkingPart = 156, kLastShrinkingLevel = 17;
constexpr double kShrinkPerLevel = -0.0625;
}  // namespace

float Box::SwayX(double time) const { return float(std::sin(time) * amplitude + offset); }

int BoxHeight(int level) {
    int steps = std::clamp(level, 1, kLastShrinkingLevel) - 1;
    // Level 2 is one step: 146 of the 156 remain, plus 64, making 210.
    return int((steps * kShrinkPerLevel + 1) * kShrinkingPart) + kSmallestBox;
}

// The box swings at most 50 either way and never past the bar's reach on the right.
Box MakeBox(int height) {
    Box box;
    box.height = height;
    box.half = height / 2;
    box.amplitude = std::min(kMaxSwing, BoxReach - box.half);
    // Height 220 gives amplitude 22 and offset 0; height 64 gives 50 and 50, so its centre sways
    // from 0 to 100.
    box.offset = BoxReach - box.amplitude - box.half;
    return box;
}

float ZoneCoefficient(float fill, float boxX, int half) {
    return (fill * BarWidth - BarWidth / 2 - boxX) / float(std::max(half, 1));
}

void Charge::Step(float dt) {
    value += rising ? dt * Speed : -dt * Speed;
    // Overshoot is dropped at either end, so a long frame turns the charge once.
    if (value > 1) {
        value = 1;
        rising = !rising;
    } else if (value < 0) {
        value = 0;
        rising = !rising;
    }
}

float Charge::Fill() const { return std::clamp(value * value * value, 0.0f, 1.0f); }

bool ShockHits(float fill, float barWidth, float boxX, int half) {
    int halfBar = int(barWidth) / 2;
    return std::abs(fill * barWidth - boxX - float(halfBar)) < float(half);
}

}  // namespace gauge
