/*
 * Logs the calls made and answers them from tables set beforehand, with an optional script that
 * has the last word. Call logs first, then queues the replies, looks up the answer and runs the
 * script. Phone fills the same tables and script for a working device; CallCount and LastCall
 * search the log.
 */
#include "platform/host/fake_host.h"

#include <algorithm>

namespace engine {

HostValue FakeHost::Call(std::string_view method, const std::vector<HostValue>& args) {
    calls.push_back({std::string(method), args});
    if (auto replies = replies_.find(method); replies != replies_.end()) {
        for (const auto& message : replies->second) Send(message);
    }
    auto answer = answers_.find(method);
    HostValue result = answer == answers_.end() ? HostValue{} : answer->second;
    if (script) {
        HostValue scripted = script(*this, calls.back());
        // An empty result keeps the set answer, so the script cannot turn a set answer into
        // nothing.
        if (!std::holds_alternative<std::monostate>(scripted)) result = scripted;
    }
    return result;
}

std::unique_ptr<FakeHost> FakeHost::Phone(std::vector<std::string> products, std::function<int64_t()> serverSeconds) {
    auto host = std::make_unique<FakeHost>();
    host->Answer("CheckNetworkAccess", true);
    host->Answer("GetSDKVersion", int64_t(21));
    host->Answer("isAdReadyToDisplay", true);
    host->Answer("IsMultiTouchAvailable", true);
    host->ReplyTo("playRewarded", {{"VideoReceiveSuccess", std::nullopt}, {"VideoClosed", std::nullopt}});
    host->script = [products = std::move(products), serverSeconds = std::move(serverSeconds)](
                       FakeHost& h, const CallRecord& call) -> HostValue {
        if (call.method == "internalGetServerTime") return serverSeconds();
        if (call.method != "internalBilling" || call.args.empty()) return {};
        auto* index = std::get_if<int64_t>(&call.args[0]);
        // The sign is checked before the cast, since -1 as a size_t would be huge. With two
        // products, index 1 sends the second and index 2 sends nothing.
        if (index && *index >= 0 && size_t(*index) < products.size()) {
            h.Send("OnPurchaseSuccess", products[size_t(*index)]);
        }
        return {};
    };
    return host;
}

int FakeHost::CallCount(std::string_view method) const {
    return int(std::count_if(calls.begin(), calls.end(), [&](const CallRecord& c) { return c.method == method; }));
}

// Searches from the newest call back. The reference points into calls, so a later Call may
// invalidate it.
const FakeHost::CallRecord& FakeHost::LastCall(std::string_view method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->method == method) return *it;
    }
    throw CheckedError("the host was never called with " + std::string(method));
}

}  // namespace engine
