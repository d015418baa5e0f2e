/*
 * Answers the game's host calls by method name and plays out the slow ones over several frames.
 * Call asks Query for a value first, and an empty one sends the call on to Act, which may set the
 * pending purchase, the video countdown or the toast queue. BeginFrame ages that state, lets the
 * overlay show it and then delivers messages. The overlay's buttons come back through
 * ConfirmPurchase and CancelPurchase.
 */
#include "app/desktop_activity.h"

#include <chrono>

#include <fmt/format.h>

#include "platform/scene/log.h"
#include "platform/scene/world.h"

namespace {

using engine::HostValue;

// Joins the arguments for a log line: the text "level", the number 3 and true give "level, 3,
// true". A list of texts shows just its length.
std::string Describe(const std::vector<HostValue>& args) {
    std::string text;
    for (const HostValue& a : args) {
        if (!text.empty()) text += ", ";
        if (auto* s = std::get_if<std::string>(&a)) text += *s;
        if (auto* n = std::get_if<int64_t>(&a)) text += std::to_string(*n);
        if (auto* b = std::get_if<bool>(&a)) text += *b ? "true" : "false";
        if (auto* list = std::get_if<std::vector<std::string>>(&a)) text += fmt::format("{} texts", list->size());
    }
    return text;
}

int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The overlay takes a reference to this object while it is still being constructed. That works
// because its constructor stores the reference and reads nothing through it.
DesktopActivity::DesktopActivity(engine::World& world, std::vector<std::string> products)
    : world_(world), products_(std::move(products)), overlay_(*this) {}

HostValue DesktopActivity::Call(std::string_view method, const std::vector<HostValue>& args) {
    HostValue answer = Query(method);
    // A false from Query still holds a bool, so only a method without any answer gets as far as
    // Act.
    if (std::holds_alternative<std::monostate>(answer)) Act(method, args);
    return answer;
}

// Methods with a result.
HostValue DesktopActivity::Query(std::string_view m) const {
    if (m == "internalGetServerTime") return SystemSeconds();
    if (m == "CheckNetworkAccess" || m == "isAdReadyToDisplay" || m == "internalIsAdsFree") return true;
    if (m == "internalIsFullScreenSmallShowing" || m == "internalIsFulScreenSmallReady") return false;
    if (m == "GetSDKVersion") return SdkVersion;
    if (m == "internalGetTimeLeft") return int64_t(-1);  // there is no start-up cover to wait for
    if (m == "IsMultiTouchAvailable") return world_.input().multiTouch;
    if (m == "getModel") return std::string("desktop");
    return {};
}

void DesktopActivity::Act(std::string_view m, const std::vector<HostValue>& args) {
    if (m == "internalBilling") return StartPurchase(args);
    if (m == "playRewarded") {
        // A second request while the card is up leaves the running countdown alone.
        if (!videoLeft_) videoLeft_ = VideoSeconds;
        return;
    }
    // Stays null unless the first argument is text; a toast call without text then falls through
    // to the plain debug line at the end.
    auto* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    if (m == "showToastShort" && text) return ShowToast(*text, ShortToastSeconds);
    if (m == "showToastLong" && text) return ShowToast(*text, LongToastSeconds);
    if (m == "internalRating") return ShowToast("Rating opens the store's page on a phone", LongToastSeconds);
    if (m == "internalMoreGames") return ShowToast("More games open the store on a phone", LongToastSeconds);
    if (m == "flurryLogEventMap" || m == "flurryLogEvent") {
        engine::Log::Debug("analytics: {}", Describe(args));
        return;
    }
    if (m == "internalSetNotification" || m == "internalCancelNotification") {
        engine::Log::Debug("notifications: {} {}", m, Describe(args));
        return;
    }
    engine::Log::Debug("host: {} {}", m, Describe(args));
}

void DesktopActivity::ShowToast(std::string text, float seconds) {
    engine::Log::Debug("toast: {}", text);
    toasts_.push_back({std::move(text), seconds});
}

void DesktopActivity::StartPurchase(const std::vector<HostValue>& args) {
    auto* index = args.empty() ? nullptr : std::get_if<int64_t>(&args[0]);
    // With three products the indices 0 to 2 pass. A rejected index leaves a purchase that is
    // already pending as it was, and an accepted one replaces it.
    if (!index || *index < 0 || size_t(*index) >= products_.size()) {
        engine::Log::Warning("host: no product with the billing index {}", Describe(args));
        return;
    }
    purchase_ = products_[size_t(*index)];
}

void DesktopActivity::ConfirmPurchase() {
    // With nothing pending no message goes out, so a second confirm does not report the same
    // purchase twice.
    if (!purchase_) return;
    Send("OnPurchaseSuccess", *purchase_);
    purchase_.reset();
}

void DesktopActivity::CancelPurchase() { purchase_.reset(); }

// Toasts show one after another; the video card counts down on real time, since the game may be paused.
void DesktopActivity::Tick(float seconds) {
    // Only the front toast ages, so two toasts of 2 seconds take about 4 seconds together.
    if (!toasts_.empty() && (toasts_.front().secondsLeft -= seconds) <= 0) toasts_.pop_front();
    if (!videoLeft_) return;
    *videoLeft_ -= seconds;
    if (*videoLeft_ > 0) return;
    videoLeft_.reset();
    Send("VideoReceiveSuccess");
    Send("VideoClosed");
}

void DesktopActivity::BeginFrame(engine::World& world) {
    // Tick runs before Sync so that a toast or video that ends now is hidden in this same frame.
    Tick(world.time().unscaledDeltaTime);
    overlay_.Sync(world);
    Deliver();
}
