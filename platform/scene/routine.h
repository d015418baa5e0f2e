// Routines: C++20 coroutines that a component owns and the world resumes.
//
//     Routine Blink() {
//         co_await Seconds(0.5f);      // scaled game time
//         co_await EndOfFrame();       // after this frame is drawn
//         co_await NextFrame();        // in the next frame's routine step
//         co_await Until([&] { return ready; });
//     }
//     StartRoutine(Blink());
//
// A routine runs at once up to its first wait. It ends with its owner: when the component is destroyed or its object
// becomes inactive. Widget tweens use `RealSeconds`, since dialogs animate while the game is paused.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Routine };

struct RoutineState;

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;  // for Seconds and RealSeconds: the time at which to go on
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;  // for a routine waited on
        std::exception_ptr error;
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

    // Waiting on another routine runs it as a child: the parent goes on once the child has finished.
    bool await_ready() const noexcept { return !h_; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// The clock that the awaitables read; the world sets it before resuming routines.
struct RoutineClock {
    static double scaledTime;
    static double realTime;
};

struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Seconds;
        h.promise().until = RoutineClock::scaledTime + seconds;
    }
    void await_resume() const noexcept {}
};

struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealSeconds;
        h.promise().until = RoutineClock::realTime + seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::Until;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
