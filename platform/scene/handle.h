// Weak handles to scene things (objects and components).
//
// A handle tests true while its target is in play. Destroying a target takes it out of play at once, but its memory
// lasts until the end-of-frame sweep, so code that destroyed something may still go through a handle to it in the
// same call. Going through a handle that was never set, or whose target has been swept, is a checked error: the
// engine ends the handler that did it and logs the object's path.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Thrown by the engine for a checked error; the frame loop catches it around every handler it calls.
class CheckedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record that a scene thing and all handles to it share. Single-threaded by design: the counts are plain.
struct Life {
    void* thing = nullptr;  // cleared by the sweep
    uint32_t refs = 1;      // handles, plus one held by the thing while it exists
    bool destroyed = false;
    bool isObject = false;  // an Object rather than a Component

    static Life* Make(void* thing) { return new Life{thing}; }
    static void Acquire(Life* life) {
        if (life) life->refs++;
    }
    static void Release(Life* life) {
        if (life && --life->refs == 0) delete life;
    }
};

// Type-erased part of a handle: enough to test it, compare it and keep it as an event's owner.
class AnyHandle {
public:
    AnyHandle() = default;
    explicit AnyHandle(Life* life) : life_(life) { Life::Acquire(life_); }
    AnyHandle(const AnyHandle& other) : life_(other.life_) { Life::Acquire(life_); }
    AnyHandle(AnyHandle&& other) noexcept : life_(other.life_) { other.life_ = nullptr; }
    AnyHandle& operator=(const AnyHandle& other) {
        Life::Acquire(other.life_);
        Life::Release(life_);
        life_ = other.life_;
        return *this;
    }
    AnyHandle& operator=(AnyHandle&& other) noexcept {
        if (this != &other) {
            Life::Release(life_);
            life_ = other.life_;
            other.life_ = nullptr;
        }
        return *this;
    }
    ~AnyHandle() { Life::Release(life_); }

    // True while the target is in play.
    bool alive() const { return life_ && !life_->destroyed && life_->thing; }
    explicit operator bool() const { return alive(); }
    // True once the target has been swept, or when the handle was never set.
    bool swept() const { return !life_ || !life_->thing; }
    bool isSet() const { return life_ != nullptr; }
    Life* life() const { return life_; }

    friend bool operator==(const AnyHandle& a, const AnyHandle& b) { return a.life_ == b.life_; }
    friend bool operator==(const AnyHandle& a, std::nullptr_t) { return !a.alive(); }

protected:
    void* Through() const {
        if (!life_) throw CheckedError("went through a handle that was never set");
        if (!life_->thing) throw CheckedError("went through a handle to something already swept");
        return life_->thing;
    }

private:
    Life* life_ = nullptr;
};

template <class T>
class Handle : public AnyHandle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* thing) : AnyHandle(thing ? thing->life() : nullptr), ptr_(thing) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : AnyHandle(other), ptr_(other.unchecked()) {}

    T* operator->() const {
        Through();
        return ptr_;
    }
    T& operator*() const {
        Through();
        return *ptr_;
    }
    // The target, or a checked error when there is none to go through.
    T* get() const {
        Through();
        return ptr_;
    }
    // The target while it is in play, otherwise null: for code that tests before it goes through.
    T* ifAlive() const { return alive() ? ptr_ : nullptr; }
    // Only for the engine: the pointer whatever its state.
    T* unchecked() const { return swept() ? nullptr : ptr_; }

    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(unchecked()));
    }

private:
    T* ptr_ = nullptr;
};

}  // namespace engine
