#include "platform/host/host.h"

#include "platform/scene/log.h"

namespace engine {

void Host::SetReceiver(const AnyHandle& owner, Receiver receiver) {
    owner_ = owner;
    receiver_ = std::move(receiver);
}

void Host::Send(HostMessage message) { queue_.push_back(std::move(message)); }

void Host::Deliver() {
    std::vector<HostMessage> messages;
    messages.swap(queue_);
    for (auto& message : messages) {
        // A message without anyone to take it is lost, as it would be on a phone.
        if (!owner_.alive() || !receiver_) {
            Log::Debug("host: no one receives \"{}\"", message.method);
            continue;
        }
        Receiver receiver = receiver_;  // the receiver may replace itself
        receiver(message);
    }
}

}  // namespace engine
