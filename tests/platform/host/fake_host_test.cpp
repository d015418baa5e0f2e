/*
 * Checks that the fake phone host answers direct calls at once, but holds its messages until the
 * world's next frame and drops them when the receiver has gone.
 */
#include "platform/host/fake_host.h"

#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

class Receiver : public Component {};

TEST(FakeHost, APhoneGrantsPurchasesByIndexAndWatchesVideosToTheEndOnTheNextFrame) {
    World world;
    world.rethrowErrors = true;
    world.MakeCurrent();
    auto& host = world.Provide<Host>(FakeHost::Phone({"coin_1", "coin_2"}, [] { return int64_t(1234); }));
    auto owner = world.CreateObject("Bridge")->AddComponent<Receiver>();
    std::vector<std::string> heard;
    // The handle ties the callback to the component's life, so destroying its object below ends
    // delivery.
    host.SetReceiver(AnyHandle(owner->life()),
                     [&](const HostMessage& m) { heard.push_back(m.method + (m.argument ? " " + *m.argument : "")); });
    EXPECT_EQ(host.Call("internalGetServerTime", {}), HostValue(int64_t(1234)));
    EXPECT_EQ(host.Call("CheckNetworkAccess", {}), HostValue(true));
    // Products count from zero, so 1 is coin_2, while 7 lies outside the list of two.
    host.Call("internalBilling", {int64_t(1)});
    host.Call("internalBilling", {int64_t(7)});  // no such product: no answer
    host.Call("playRewarded", {});
    // Nothing may arrive during the calls themselves; the frame below delivers all three messages
    // in the order of the calls.
    EXPECT_TRUE(heard.empty());
    world.Frame(1 / 60.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"OnPurchaseSuccess coin_2", "VideoReceiveSuccess", "VideoClosed"}));
    // Messages for a receiver that has gone are dropped.
    world.Destroy(owner->gameObject());
    host.Send("VideoClosed");
    world.Frame(1 / 60.f);
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace engine
