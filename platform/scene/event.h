// Events hold an owner with each handler and drop handlers whose owner is gone. Handlers may be added and removed
// while the event is raised: a handler added meanwhile waits for the next raise, one removed is not called.
//
//     Event<float> OnEnergyChange;
//     OnEnergyChange.Subscribe(this, [this](float before) { ... });   // owner: this component
//     OnEnergyChange.Raise(8);
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Unsubscribe.
    int Subscribe(const AnyHandle& owner, Handler handler) {
        entries_.push_back({owner, std::move(handler), ++lastId_, true});
        return lastId_;
    }
    int Subscribe(const Component* owner, Handler handler) { return Subscribe(AnyHandle(owner->life()), handler); }
    void Unsubscribe(int id) {
        for (auto& e : entries_) {
            if (e.id == id) e.live = false;
        }
    }
    // Removes every handler of an owner.
    void Unsubscribe(const AnyHandle& owner) {
        for (auto& e : entries_) {
            if (e.owner == owner) e.live = false;
        }
    }
    void Unsubscribe(const Component* owner) { Unsubscribe(AnyHandle(owner->life())); }
    bool hasSubscribers() const {
        for (auto& e : entries_) {
            if (e.live && e.owner.alive()) return true;
        }
        return false;
    }
    void Clear() { entries_.clear(); }

    void Raise(Args... args) {
        struct Raising {
            Event& e;
            explicit Raising(Event& event) : e(event) { e.raising_++; }
            ~Raising() {
                if (--e.raising_ == 0) {
                    std::erase_if(e.entries_, [](const Entry& x) { return !x.live || !x.owner.alive(); });
                }
            }
        } raising(*this);
        size_t count = entries_.size();
        for (size_t i = 0; i < count; i++) {
            if (!entries_[i].live || !entries_[i].owner.alive()) continue;
            Handler h = entries_[i].handler;  // the handler may change the list
            h(args...);
        }
    }

private:
    struct Entry {
        AnyHandle owner;
        Handler handler;
        int id;
        bool live;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
