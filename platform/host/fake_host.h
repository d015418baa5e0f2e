// A scripted host for tests and the windowless player: it records every call, answers methods with set values and
// may reply to a call with messages, which arrive at the start of the next frame like a real host's.
//
//     host.Answer("GetSDKVersion", int64_t(21));
//     host.ReplyTo("playRewarded", {{"VideoReceiveSuccess"}, {"VideoClosed"}});
//     host.Send("OnPurchaseSuccess", "coin_1");
//     host.script = [](FakeHost& h, const FakeHost::CallRecord& call) -> HostValue { ... };
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace engine {

class FakeHost : public Host {
public:
    struct CallRecord {
        std::string method;
        std::vector<HostValue> args;
    };

    HostValue Call(std::string_view method, const std::vector<HostValue>& args) override;

    // A phone on which every service works: a network, rewarded videos that are always watched to their end,
    // purchases that always succeed (the billing index picks the product from `products`), and the server's time
    // from `serverSeconds`.
    static std::unique_ptr<FakeHost> Phone(std::vector<std::string> products, std::function<int64_t()> serverSeconds);

    void Answer(std::string method, HostValue result) { answers_[std::move(method)] = std::move(result); }
    void ReplyTo(std::string method, std::vector<HostMessage> replies) { replies_[std::move(method)] = replies; }
    int CallCount(std::string_view method) const;
    // The most recent call of a method; a checked error when there was none.
    const CallRecord& LastCall(std::string_view method) const;

    std::vector<CallRecord> calls;
    // Runs after the set answers and replies; a result other than nothing replaces the set answer.
    std::function<HostValue(FakeHost&, const CallRecord&)> script;

private:
    std::map<std::string, HostValue, std::less<>> answers_;
    std::map<std::string, std::vector<HostMessage>, std::less<>> replies_;
};

}  // namespace engine
