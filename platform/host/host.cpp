#include "platform/host/host.h"

#include "platform/scene/log.h"

namespace engine {

void Host::Send(std::string name, std::string value) {
    Log::Debug("host: asked {} {}", name, value);
    if (answerer_) answerer_(*this, {std::move(name), std::move(value)});
}

void Host::BeginFrame(World&) {
    std::deque<HostMessage> messages;
    messages.swap(inbox_);  // what a handler posts waits for the next frame
    for (auto& m : messages) OnMessage.Raise(m);
}

}  // namespace engine
