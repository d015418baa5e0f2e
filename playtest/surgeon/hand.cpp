/*
 * Turns gestures into finger events and frame waits on the player, with limited speed and seeded
 * misses. Press, MoveTo, Steer and Lift share at_, the place of finger 0, so Press must come first
 * and Lift last; Stroke runs that whole sequence. Tap and Spread keep their own points and leave
 * at_ alone.
 */
#include "playtest/surgeon/hand.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "playtest/player.h"

namespace playtest {

using engine::vec2;

Hand::Hand(Player& player, uint64_t seed) : player_(player), chance_(seed) {}

vec2 Hand::screen() const { return vec2(player_.options().size); }
float Hand::pixelsPerUnit() const { return screen().y / 800.0f; }
// Rounds up and never gives less than one frame: 0.25 s at 30 frames a second is 7.5, so 8.
int Hand::Frames(float seconds) const { return std::max(1, int(std::ceil(seconds * player_.options().fps))); }
float Hand::StepPixels() const { return ScreensPerSecond * screen().y / float(player_.options().fps); }

// Each call draws twice from the seeded chance, so adding or dropping one shifts the later misses
// and rests of a run.
vec2 Hand::Aim(vec2 p) {
    std::uniform_real_distribution<float> turn(0, 6.2831853f), reach(0, MissUnits * pixelsPerUnit());
    float a = turn(chance_), r = reach(chance_);
    vec2 landed = p + vec2(std::cos(a), std::sin(a)) * r;
    return glm::clamp(landed, vec2(1), screen() - 1.0f);
}

void Hand::Rest(float seconds) {
    std::uniform_real_distribution<float> extra(0, 0.15f);
    player_.Wait(Frames(std::max(seconds, RestSeconds) + extra(chance_)));
}

void Hand::Watch(float seconds) { player_.Wait(Frames(seconds)); }

bool Hand::WatchFor(const std::function<bool()>& done, float seconds) {
    for (int i = Frames(seconds); i > 0; i--) {
        if (done()) return true;
        player_.Wait(1);
    }
    // Looks once more, since the last wait may have brought it about.
    return done();
}

void Hand::Tap(vec2 p) {
    player_.Tap(Aim(p));
    Rest();
}

void Hand::Press(vec2 p) {
    at_ = Aim(p);
    player_.Down(0, at_);
    player_.Wait(1);
    down_ = true;
}

// One frame at a time, no faster than the hand may go.
void Hand::Glide(int finger, vec2& at, vec2 to) {
    while (glm::length(to - at) > 0.01f) {
        vec2 step = to - at;
        float length = glm::length(step);
        // The last step lands exactly on the target, which ends the loop: 30 pixels at 12 a frame
        // go 12, 24, 30.
        at = length > StepPixels() ? at + step / length * StepPixels() : to;
        player_.Move(finger, at);
        player_.Wait(1);
    }
}

void Hand::MoveTo(vec2 p) { Glide(0, at_, glm::clamp(p, vec2(1), screen() - 1.0f)); }

void Hand::Keep(float seconds) {
    for (int i = Frames(seconds); i > 0; i--) player_.Wait(1);
}

bool Hand::Steer(vec2 target, const std::function<std::optional<vec2>()>& seen, float seconds) {
    for (int i = 0; i < 8; i++) {
        auto now = seen();
        if (!now) return false;
        vec2 off = target - *now;
        if (glm::length(off) < pixelsPerUnit()) break;
        // Moves by the offset seen, as the thing steered may be drawn away from the finger: seen
        // 30 pixels left of the target, the finger goes 30 right. Running out of tries is not a
        // failure in itself.
        MoveTo(at_ + off);
    }
    Keep(seconds);
    return bool(seen());
}

void Hand::Lift() {
    player_.Up(0, at_);
    player_.Wait(1);
    down_ = false;
    Rest();
}

void Hand::Stroke(const std::vector<vec2>& points, float hold) {
    if (points.empty()) return;
    Press(points.front());
    // Only the first and last points get a miss; those between are followed as given.
    for (size_t i = 1; i < points.size(); i++) MoveTo(i + 1 == points.size() ? Aim(points[i]) : points[i]);
    Keep(hold);
    Lift();
}

void Hand::Spread(vec2 centre, vec2 axis, float from, float to) {
    vec2 a = Aim(centre - axis * (from / 2)), b = Aim(centre + axis * (from / 2));
    player_.Down(0, a);
    player_.Down(1, b);
    player_.Wait(1);
    vec2 aEnd = glm::clamp(centre - axis * (to / 2), vec2(1), screen() - 1.0f);
    vec2 bEnd = glm::clamp(centre + axis * (to / 2), vec2(1), screen() - 1.0f);
    // Both fingers go together, each no faster than the hand may go.
    while (glm::length(aEnd - a) > 0.01f || glm::length(bEnd - b) > 0.01f) {
        // A finger that has arrived keeps sending its end point until the other arrives too.
        for (auto [at, end, finger] : {std::tuple<vec2*, vec2, int>{&a, aEnd, 0}, {&b, bEnd, 1}}) {
            vec2 step = end - *at;
            float length = glm::length(step);
            *at = length > StepPixels() ? *at + step / length * StepPixels() : end;
            player_.Move(finger, *at);
        }
        player_.Wait(1);
    }
    player_.Up(0, a);
    player_.Up(1, b);
    player_.Wait(1);
    Rest();
}

}  // namespace playtest
