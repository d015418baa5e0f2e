// A value that changes with time: a pitch, a cut-off, a loudness. Points are joined by straight lines, or by
// exponential ones, which suit pitches and cut-offs; before the first point and after the last the value holds.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace art::sound {

class Curve {
public:
    enum class Join { Straight, Exponential };
    using Point = std::pair<double, double>;  // seconds, value

    Curve(double constant);  // NOLINT: a constant is the plainest curve, so numbers convert
    Curve(std::initializer_list<Point> points, Join join = Join::Straight);
    Curve(std::vector<Point> points, Join join = Join::Straight);

    double operator()(double seconds) const;
    double End() const { return points_.back().first; }

    // Loudness envelopes. Strike: up in `attack`, then down by 60 dB over `decay` and silent. Swell: up in
    // `attack`, held for `hold`, down to silence in `release`.
    static Curve Strike(double attack, double decay);
    static Curve Swell(double attack, double hold, double release);
    // A pitch or cut-off gliding exponentially from `from` to `to` over `seconds`.
    static Curve Glide(double from, double to, double seconds);

private:
    std::vector<Point> points_;
    Join join_;
};

}  // namespace art::sound
