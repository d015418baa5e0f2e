// The phone around the game: what the game asks of it by name (open a link, show a video, buy something) and what
// it answers. Answers arrive as messages at the start of a frame, never in the middle of one, so that a recorded
// run hears them in the same frame when it is replayed.
//
//     host.OnMessage.Subscribe(this, [this](const HostMessage& m) { if (m.name == "videoEnded") ... });
//     host.Send("openURL", "https://...");
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/scene/event.h"
#include "platform/scene/service.h"

namespace engine {

struct HostMessage {
    std::string name;
    std::string value;
};

class Host : public Service {
public:
    // What answers the game's requests; without one they go unanswered, as on a machine with no such services.
    using Answerer = std::function<void(Host& host, const HostMessage& request)>;
    explicit Host(Answerer answerer = {}) : answerer_(std::move(answerer)) {}

    void Send(std::string name, std::string value = {});
    // For the program around the game: a message for the start of the next frame.
    void Post(HostMessage message) { inbox_.push_back(std::move(message)); }
    Event<const HostMessage&> OnMessage;

    void BeginFrame(World& world) override;

private:
    Answerer answerer_;
    std::deque<HostMessage> inbox_;
};

}  // namespace engine
