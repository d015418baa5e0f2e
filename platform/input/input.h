// Touches and the back key, as the game reads them in a frame.
//
// The host feeds raw finger and key events at any time; `BeginFrame` turns them into this frame's touches. A touch
// reports Began, then Moved or Stationary, then Ended, each in a frame of its own even for the quickest tap, and is
// still counted in the frame in which it ends. `CancelAll` (focus lost) ends every touch down with Canceled in the
// next frame instead, where it was last seen, and forgets what was queued: what the host reports later of those
// fingers means nothing until they come down again. Readers that only need to know a touch is over use `Ends`.
// Positions are pixels of the drawn area from its bottom left.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/scene/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The touch's last frame: lifted, or cancelled.
inline bool Ends(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

struct Touch {
    int fingerId = 0;
    vec2 position{0};
    vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    int touchCount() const { return int(touches_.size()); }
    // A checked error past the end, as for any table.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool backKeyDown() const { return backDown_; }  // pressed in this frame
    bool backKeyUp() const { return backUp_; }      // released in this frame
    // Whether the device reports several fingers; a mouse reports one.
    bool multiTouch = false;

    // For the host.
    void FingerDown(int id, vec2 position);
    void FingerMove(int id, vec2 position);
    void FingerUp(int id, vec2 position);
    void BackKey(bool down);
    // Cancels every touch at once, as losing focus does.
    void CancelAll();
    void BeginFrame();
    bool idle() const;  // no finger down and nothing queued

private:
    enum class Event { Down, Move, Up, Cancel };
    struct Finger {
        bool live = false;      // has reported Began
        bool reported = false;  // has reported a frame after Began
        vec2 position{0};
        std::deque<std::pair<Event, vec2>> queue;
    };
    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    std::deque<bool> keyQueue_;
    bool backDown_ = false, backUp_ = false;
};

}  // namespace engine
