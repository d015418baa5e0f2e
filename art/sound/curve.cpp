/*
 * Looks values up in lists of timed points by binary search, and builds the common envelopes from
 * such lists. Nothing sorts the points, so their times must not decrease. Where two share a time,
 * the later one counts from that moment on, which allows a jump.
 */
#include "art/sound/curve.h"

#include <algorithm>
#include <cmath>

namespace art::sound {

Curve::Curve(double constant) : points_{{0.0, constant}}, join_(Join::Straight) {}

Curve::Curve(std::initializer_list<Point> points, Join join) : Curve(std::vector<Point>(points), join) {}

Curve::Curve(std::vector<Point> points, Join join) : points_(std::move(points)), join_(join) {
    // Evaluation and `End` read the first or last point unchecked, so an empty list becomes a
    // constant 0.
    if (points_.empty()) points_.push_back({0.0, 0.0});
}

double Curve::operator()(double seconds) const {
    auto next = std::upper_bound(points_.begin(), points_.end(), seconds,
                                 [](double t, const Point& point) { return t < point.first; });
    if (next == points_.begin()) return points_.front().second;
    if (next == points_.end()) return points_.back().second;
    const Point& previous = *(next - 1);
    const double span = next->first - previous.first;
    const double f = span > 0.0 ? (seconds - previous.first) / span : 1.0;
    // The ratio needs both ends above zero; other segments run straight. Halfway from 130 to 48
    // this gives about 79, a straight join 89.
    if (join_ == Join::Exponential && previous.second > 0.0 && next->second > 0.0)
        return previous.second * std::pow(next->second / previous.second, f);
    return previous.second + (next->second - previous.second) * f;
}

Curve Curve::Strike(double attack, double decay) {
    // Sampled finely enough that the straight joins follow the exponential fall.
    std::vector<Point> points{{0.0, 0.0}, {attack, 1.0}};
    constexpr int steps = 24;
    for (int i = 1; i <= steps; ++i) {
        // The last point is 0 instead of 0.001, because the curve holds its end value from there
        // on.
        const double f = static_cast<double>(i) / steps;
        points.push_back({attack + decay * f, i == steps ? 0.0 : std::pow(10.0, -3.0 * f)});
    }
    return Curve(std::move(points));
}

Curve Curve::Swell(double attack, double hold, double release) {
    return {{0.0, 0.0}, {attack, 1.0}, {attack + hold, 1.0}, {attack + hold + release, 0.0}};
}

Curve Curve::Glide(double from, double to, double seconds) {
    return Curve({{0.0, from}, {seconds, to}}, Join::Exponential);
}

}  // namespace art::sound
