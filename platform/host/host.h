// The application's host: the native part of the program around the game, which bills, shows adverts and rewarded
// videos, sends analytics, schedules notifications, shows toasts and knows the server's time.
//
// One narrow interface, shaped like a phone's activity: the game calls host methods by name with a few plain
// arguments and may get a plain value back; the host answers later with messages by name, which arrive on the frame
// loop at the start of a frame (never inside a call). A host that is not present stands for a build without one:
// the game then calls nothing and uses its fixed defaults. The program hands one in as the service `Host`:
//
//     world.Provide<engine::Host>(std::make_unique<engine::FakeHost>());
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/service.h"

namespace engine {

// Nothing, a flag, a whole number, a text or a list of texts.
using HostValue = std::variant<std::monostate, bool, int64_t, std::string, std::vector<std::string>>;

struct HostMessage {
    std::string method;
    std::optional<std::string> argument;
};

class Host : public Service {
public:
    using Receiver = std::function<void(const HostMessage&)>;

    virtual bool present() const { return true; }
    // Calls a method of the host. Nothing comes back from a method without a result or one the host lacks.
    virtual HostValue Call(std::string_view method, const std::vector<HostValue>& args) = 0;

    // The game's side: one receiver, which goes with its owner.
    void SetReceiver(const AnyHandle& owner, Receiver receiver);
    // The host's side: queues a message for the start of the next frame.
    void Send(HostMessage message);
    void Send(std::string method) { Send(HostMessage{std::move(method), std::nullopt}); }
    void Send(std::string method, std::string argument) { Send(HostMessage{std::move(method), std::move(argument)}); }
    size_t pendingMessages() const { return queue_.size(); }

    void BeginFrame(World&) override { Deliver(); }

protected:
    // Hands every queued message to the receiver; messages sent meanwhile wait for the next frame.
    void Deliver();

private:
    AnyHandle owner_;
    Receiver receiver_;
    std::vector<HostMessage> queue_;
};

// A build without a host.
class NoHost : public Host {
public:
    bool present() const override { return false; }
    HostValue Call(std::string_view, const std::vector<HostValue>&) override { return {}; }
};

}  // namespace engine
