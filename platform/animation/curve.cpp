/*
 * Evaluates an animation curve at a time, writing width numbers from keys stored flat, one key
 * after another. Outside the keyed range the nearest end key holds.
 */
#include <algorithm>

#include "platform/animation/animation_clip.h"

namespace engine {
namespace {

// The slope of a smooth curve at key i: flat at the ends, through the neighbours inside.
float Slope(const Curve& c, size_t i, int k) {
    // Keys at times 0, 1 and 3 with values 0, 2 and 6 give the middle key a slope of (6 - 0) / (3
    // - 0) = 2.
    if (i == 0 || i + 1 >= c.times.size()) return 0;
    float dv = c.values[(i + 1) * size_t(c.width) + size_t(k)] - c.values[(i - 1) * size_t(c.width) + size_t(k)];
    return dv / (c.times[i + 1] - c.times[i - 1]);
}

}  // namespace

void Curve::Evaluate(float time, float* out) const {
    size_t n = times.size();
    auto key = [&](size_t i, int k) { return values[i * size_t(width) + size_t(k)]; };
    // Times must ascend and hold at least one key. A time exactly on a key takes that key as prev,
    // so span stays above zero.
    size_t next = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    if (next == 0 || next == n) {
        size_t i = next == 0 ? 0 : n - 1;
        for (int k = 0; k < width; k++) out[k] = key(i, k);
        return;
    }
    size_t prev = next - 1;
    float span = times[next] - times[prev];
    float t = (time - times[prev]) / span;
    bool step = property == ClipProperty::Active;
    for (int k = 0; k < width; k++) {
        float a = key(prev, k), b = key(next, k);
        if (step) {
            out[k] = a;
        } else if (!smooth) {
            out[k] = a + (b - a) * t;
        } else {
            // Cubic Hermite between the two keys.
            float t2 = t * t, t3 = t2 * t;
            // Slopes are per unit of time but t runs from 0 to 1, hence the scaling by span.
            float ma = Slope(*this, prev, k) * span, mb = Slope(*this, next, k) * span;
            out[k] = (2 * t3 - 3 * t2 + 1) * a + (t3 - 2 * t2 + t) * ma + (-2 * t3 + 3 * t2) * b + (t3 - t2) * mb;
        }
    }
}

}  // namespace engine
