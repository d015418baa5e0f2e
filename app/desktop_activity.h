// The desktop's stand-in for the phone's host activity: it answers the game's host calls as a computer can, makes
// everything that depends on a host reachable and pretends nothing.
//
// - Server time is the system clock and the network counts as present. There are no adverts.
// - A purchase opens a sheet that names the product and says that no money is charged; only its confirm sends
//   the success message, and cancelling sends nothing, as a phone's cancelled purchase does.
// - A rewarded video is a five-second card; only its end sends the video messages.
// - Toasts are drawn over the game. Rating and more games answer with a toast.
// - Analytics and notifications go to the debug log; nothing leaves the machine.
// - Several fingers are reported only where there is a touch screen, so that a mouse can work two-finger tools.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop_overlay.h"
#include "platform/host/host.h"

class DesktopActivity : public engine::Host {
public:
    static constexpr float VideoSeconds = 5;
    static constexpr float ShortToastSeconds = 2, LongToastSeconds = 3.5f;
    static constexpr int64_t SdkVersion = 21;  // new enough for rewarded videos

    struct Toast {
        std::string text;
        float secondsLeft;
    };

    // `products` are the store's identifiers in billing order.
    DesktopActivity(engine::World& world, std::vector<std::string> products);

    engine::HostValue Call(std::string_view method, const std::vector<engine::HostValue>& args) override;
    void BeginFrame(engine::World& world) override;

    void ConfirmPurchase();
    void CancelPurchase();

    const std::optional<std::string>& purchase() const { return purchase_; }
    std::optional<float> videoLeft() const { return videoLeft_; }
    const std::deque<Toast>& toasts() const { return toasts_; }

private:
    engine::HostValue Query(std::string_view method) const;
    void Act(std::string_view method, const std::vector<engine::HostValue>& args);
    void ShowToast(std::string text, float seconds);
    void StartPurchase(const std::vector<engine::HostValue>& args);
    void Tick(float seconds);

    engine::World& world_;
    std::vector<std::string> products_;
    std::optional<std::string> purchase_;
    std::optional<float> videoLeft_;
    std::deque<Toast> toasts_;
    DesktopOverlay overlay_;
};
