#include "platform/host/fake_host.h"

#include <algorithm>

namespace engine {

HostValue FakeHost::Call(std::string_view method, const std::vector<HostValue>& args) {
    calls.push_back({std::string(method), args});
    if (auto replies = replies_.find(method); replies != replies_.end()) {
        for (const auto& message : replies->second) Send(message);
    }
    auto answer = answers_.find(method);
    return answer == answers_.end() ? HostValue{} : answer->second;
}

int FakeHost::CallCount(std::string_view method) const {
    return int(std::count_if(calls.begin(), calls.end(), [&](const CallRecord& c) { return c.method == method; }));
}

const FakeHost::CallRecord& FakeHost::LastCall(std::string_view method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->method == method) return *it;
    }
    throw CheckedError("the host was never called with " + std::string(method));
}

}  // namespace engine
