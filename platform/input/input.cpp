/*
 * Queues raw finger and key events as they come in and turns them into touches frame by frame. A
 * finger has its own queue, from which BeginFrame reports at most one event per frame, so events
 * that arrive together spread over later frames. The live and reported flags decide what may be
 * taken next. BeginFrame rebuilds the touch list, so a reference from GetTouch lasts until the
 * next one.
 */
#include "platform/input/input.h"

#include <fmt/format.h>

#include "platform/scene/handle.h"

namespace engine {

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= int(touches_.size())) {
        throw CheckedError(fmt::format("touch {} asked for, {} down", index, touches_.size()));
    }
    return touches_[size_t(index)];
}

void Input::FingerDown(int id, vec2 p) { fingers_[id].queue.push_back({Event::Down, p}); }
void Input::FingerMove(int id, vec2 p) {
    auto& f = fingers_[id];
    // Moves between two frames fold into one.
    if (!f.queue.empty() && f.queue.back().first == Event::Move) {
        // The folded move keeps the whole travel, because the delta is taken from the last
        // reported position: from 10, moves to 14 and 20 give one delta of 10.
        f.queue.back().second = p;
    } else {
        f.queue.push_back({Event::Move, p});
    }
}
void Input::FingerUp(int id, vec2 p) { fingers_[id].queue.push_back({Event::Up, p}); }
void Input::BackKey(bool down) { keyQueue_.push_back(down); }

void Input::CancelAll() {
    for (auto& [id, f] : fingers_) {
        f.queue.clear();
        // A finger that has not reported Began is simply forgotten, so the game gets no Canceled
        // for a touch it never saw.
        if (f.live) f.queue.push_back({Event::Cancel, f.position});
    }
}

bool Input::idle() const {
    for (auto& [id, f] : fingers_) {
        if (f.live || !f.queue.empty()) return false;
    }
    return true;
}

void Input::BeginFrame() {
    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        int id = it->first;
        Finger& f = it->second;
        if (!f.live) {
            // Anything before a down (a stray move or up) means nothing.
            while (!f.queue.empty() && f.queue.front().first != Event::Down) f.queue.pop_front();
            if (f.queue.empty()) {
                it = fingers_.erase(it);
                continue;
            }
            f.position = f.queue.front().second;
            f.queue.pop_front();
            f.live = true;
            f.reported = false;
            touches_.push_back({id, f.position, {0, 0}, TouchPhase::Began});
            ++it;
            continue;
        }
        // Ended only once the touch has had a frame between Began and Ended; a cancel needs none.
        bool upNext = !f.queue.empty() && f.queue.front().first == Event::Up;
        bool cancelNext = !f.queue.empty() && f.queue.front().first == Event::Cancel;
        // For a tap whose down and up arrive together, frame 1 reports Began, frame 2 Stationary,
        // since reported is still false and the up stays queued, and frame 3 Ended.
        if ((upNext && f.reported) || cancelNext) {
            vec2 p = f.queue.front().second;
            f.queue.pop_front();
            touches_.push_back({id, p, p - f.position, upNext ? TouchPhase::Ended : TouchPhase::Canceled});
            f.position = p;
            f.live = false;
            ++it;
            continue;
        }
        vec2 p = f.position;
        if (!f.queue.empty() && f.queue.front().first == Event::Move) {
            p = f.queue.front().second;
            f.queue.pop_front();
        } else if (!f.queue.empty() && f.queue.front().first == Event::Down) {
            f.queue.pop_front();  // a second down of a finger that is already down
        }
        vec2 delta = p - f.position;
        f.position = p;
        f.reported = true;
        touches_.push_back({id, p, delta, delta == vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved});
        ++it;
    }
    backDown_ = backUp_ = false;
    // One key event is taken per frame, so a press and release that arrive together show in two
    // successive frames.
    if (!keyQueue_.empty()) {
        (keyQueue_.front() ? backDown_ : backUp_) = true;
        keyQueue_.pop_front();
    }
}

}  // namespace engine
