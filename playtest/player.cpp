#include "playtest/player.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <unistd.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "app/start_game.h"
#include "core/platform.h"
#include "platform/audio/audio.h"
#include "platform/host/fake_host.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/ui/widgets.h"
#include "playtest/game_state.h"
#include "playtest/lesson_shots.h"
#include "playtest/locate.h"
#include "playtest/save_journal.h"

namespace playtest {
namespace {

using namespace engine;

// Numbers as the script had them, or in the shortest form that reads back the same.
std::string Point(vec2 p) { return fmt::format("{} {}", p.x, p.y); }

// The process's offscreen context, for pictures; why there is none otherwise.
std::string OpenContext(const Options& o) {
    try {
        GlContext::Offscreen(o.size.x, o.size.y);
        return {};
    } catch (const CheckedError& e) {
        return e.what();
    }
}

// A folder that no other run has used: one left behind by a killed run must never be taken for a fresh save.
std::filesystem::path NewSaveFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a save folder in " + name);
    return name;
}

constexpr int64_t kUnixEpochTicks = 621355968000000000;  // 1970-01-01 in ticks since the year 1

// The fake host answers as a phone whose every service works; without one the game runs on its fixed defaults.
std::unique_ptr<Host> MakeHost(const std::string& kind, World& world) {
    if (kind != "fake") return std::make_unique<NoHost>();
    std::vector<std::string> products(Platform::coinSkus.begin(), Platform::coinSkus.end());
    return FakeHost::Phone(products, [&world] { return (world.localTicks() - kUnixEpochTicks) / 10'000'000; });
}

// The showing objects that the last part of `path` names, whose parents bear the parts before it, in tree order;
// "NAME#N" keeps only the N-th of them (from 1).
std::vector<Object*> Named(World& world, std::string_view path) {
    int nth = 0;
    if (size_t hash = path.rfind('#'); hash != std::string_view::npos && hash > path.rfind('/') + 1) {
        auto digits = path.substr(hash + 1);
        std::from_chars(digits.data(), digits.data() + digits.size(), nth);
        path = path.substr(0, hash);
    }
    std::vector<std::string_view> parts;
    for (size_t at = 0; at <= path.size();) {
        size_t slash = std::min(path.find('/', at), path.size());
        parts.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    auto bears = [&](Object& object) {
        Object* o = &object;
        for (auto part = parts.rbegin(); part != parts.rend(); ++part, o = o->transform().parent().ifAlive()) {
            if (!o || o->name() != *part) return false;
        }
        return true;
    };
    std::vector<Object*> found;
    for (Object* root : world.roots()) {
        root->ForEachInTree([&](Object& o) {
            if (!o.destroyed() && o.activeInHierarchy() && bears(o)) found.push_back(&o);
        });
    }
    if (nth == 0) return found;
    if (nth > int(found.size())) return {};
    return {found[size_t(nth - 1)]};
}

// A touch at `p` would press the object or something on it.
bool Reaches(World& world, Object& object, vec2 p) {
    auto* widgets = world.Find<Widgets>();
    for (Object* hit = widgets ? widgets->HitTest(world, p).ifAlive() : nullptr; hit;
         hit = hit->transform().parent().ifAlive()) {
        if (hit == &object) return true;
    }
    return false;
}

}  // namespace

Player::Player(Options options) : options_(std::move(options)), noPictures_(OpenContext(options_)) {
    Log::ResetErrorCount();
    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = NewSaveFolder();
        ownsDataDir_ = true;
    }
    world_.MakeCurrent();
    world_.random().Seed(options_.seed);
    world_.SetLocalClock([this] { return kStartTicks + int64_t(std::llround(seconds_ * 1e7)); });
    world_.device().screenWidth = options_.size.x;
    world_.device().screenHeight = options_.size.y;
    if (options_.memoryMB > 0) world_.device().systemMemoryMB = options_.memoryMB;
    if (!options_.lessons.empty()) lessonShots_ = std::make_unique<LessonShots>(options_.lessons);
    // Drawing waits for a picture; the game may replace the service, which Frame then turns off again.
    ProvideEngineServices(world_);
    world_.Get<RenderService>().drawing = false;
    world_.Provide<Host>(MakeHost(options_.host, world_));
    world_.Provide(std::make_unique<Audio>(""));
}

Player::~Player() {
    std::error_code ignored;
    if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ignored);
}

void Player::StartGame() {
    GameOptions game{dataDir_};
    if (!options_.saveJournal.empty()) {
        journal_ = std::make_unique<SaveJournal>(options_.saveJournal);
        game.saveOpened = [this](PrefsStore& store) { journal_->Follow(store, world_); };
    }
    ::StartGame(world_, game);
}

void Player::EndSetUp(std::string line) {
    pendingFrames_ = 0;
    record_.clear();
    record_.push_back(std::move(line));
}

void Player::Note(std::string line) {
    if (pendingFrames_ > 0) record_.push_back(fmt::format("wait {}", pendingFrames_));
    pendingFrames_ = 0;
    record_.push_back(std::move(line));
}

void Player::Frame() {
    auto* render = world_.Find<RenderService>();
    bool draw = drawEveryFrame_ && render;
    if (render) render->drawing = render->keepsLastFrame = draw;
    auto start = std::chrono::steady_clock::now();
    // As on a window, the framebuffer keeps the last frame and the drawing service draws over what changed.
    if (draw) GlContext::Offscreen(options_.size.x, options_.size.y);
    double dt = 1.0 / options_.fps;
    seconds_ += dt;
    world_.Frame(float(dt));
    pendingFrames_++;
    if (lessonShots_) lessonShots_->AfterFrame([this](const std::filesystem::path& file) { Shot(file); });
    if (!draw) return;
    // The scene change may have replaced the service, which must not go on drawing in the next frame unasked.
    if (auto* now = world_.Find<RenderService>()) now->drawing = false;
    glFinish();
    auto end = std::chrono::steady_clock::now();
    drawnFrames_.push_back({end, std::chrono::duration<double, std::milli>(end - start).count()});
}

bool Player::DrawEveryFrame(bool on) {
    drawEveryFrame_ = on && noPictures_.empty();
    return drawEveryFrame_ == on;
}

void Player::Wait(int frames) {
    for (int i = 0; i < frames && !world_.quitRequested(); i++) {
        if (beforeFrame_ && !inHook_) {
            inHook_ = true;
            beforeFrame_();
            inHook_ = false;
        }
        Frame();
    }
}

void Player::Down(int finger, vec2 p) {
    Note(fmt::format("down {} {}", finger, Point(p)));
    world_.input().FingerDown(finger, p);
    if (std::find(fingersDown_.begin(), fingersDown_.end(), finger) == fingersDown_.end()) {
        fingersDown_.push_back(finger);
    }
}

void Player::Move(int finger, vec2 p) {
    Note(fmt::format("move {} {}", finger, Point(p)));
    world_.input().FingerMove(finger, p);
}

void Player::Up(int finger, vec2 p) {
    Note(fmt::format("up {} {}", finger, Point(p)));
    world_.input().FingerUp(finger, p);
    std::erase(fingersDown_, finger);
}

// A tap's touch begins, stays and ends in three frames of its own, the quickest a phone reports.
void Player::Tap(vec2 p) {
    int finger = 0;
    while (std::find(fingersDown_.begin(), fingersDown_.end(), finger) != fingersDown_.end()) finger++;
    Down(finger, p);
    Up(finger, p);
    Wait(3);
}

void Player::TapOn(const std::string& name) {
    std::vector<Object*> named = Named(world_, name);
    if (named.empty()) {
        Log::Error("tap-on {}: no such object is showing", name);
        return;
    }
    std::optional<vec2> first;
    for (Object* object : named) {
        auto centre = ScreenCentre(world_, *object);
        if (!centre) continue;
        if (Reaches(world_, *object, *centre)) return Tap(*centre);
        if (!first) first = centre;
    }
    if (!first) {
        Log::Error("tap-on {}: it has no widget on screen", name);
        return;
    }
    Tap(*first);
}

// The finger lands on the centre and moves in three even steps a frame apart, a quick flick, before it lifts.
void Player::Swipe(const std::string& name, vec2 fraction) {
    std::vector<Object*> named = Named(world_, name);
    std::optional<vec2> centre, size;
    for (Object* object : named) {
        if ((centre = ScreenCentre(world_, *object)) && (size = WidgetSize(*object))) break;
    }
    if (!centre || !size) {
        Log::Error("swipe {}: it has no widget on screen", name);
        return;
    }
    int finger = 0;
    while (std::find(fingersDown_.begin(), fingersDown_.end(), finger) != fingersDown_.end()) finger++;
    vec2 by = fraction * *size;
    Down(finger, *centre);
    for (int step = 1; step <= 3; step++) {
        Wait(1);
        Move(finger, *centre + by * (float(step) / 3));
    }
    Up(finger, *centre + by);
    Wait(1);
}

void Player::Back() {
    Note("back");
    world_.input().BackKey(true);
    world_.input().BackKey(false);
}

void Player::Focus(bool on) {
    Note(on ? "focus on" : "focus off");
    world_.SetFocus(on);
}

void Player::Clock(double seconds) {
    Note(fmt::format("clock {}", seconds));
    seconds_ += seconds;
}

void Player::Shot(const std::filesystem::path& file) {
    auto path = options_.shots.empty() ? file : options_.shots / file;
    auto* render = world_.Find<RenderService>();
    if (!noPictures_.empty() || !render) {
        Log::Error("cannot take the picture {}: {}", path.string(), render ? noPictures_ : "nothing draws");
        return;
    }
#ifdef __SANITIZE_ADDRESS__
    // The software GL driver keeps what it compiles for its first drawing for the life of the process.
    __lsan::ScopedDisabler driverAllocations;
#endif
    GlContext::Offscreen(options_.size.x, options_.size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    DrawWhole(*render);
    try {
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        SavePng(ReadScreen(0, 0, options_.size.x, options_.size.y), path.string());
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
    }
}

// The frame as it stands, all of it, over the framebuffer that the caller has cleared.
void Player::DrawWhole(RenderService& render) {
    render.drawing = true;
    render.keepsLastFrame = false;
    world_.Redraw();
    render.drawing = false;
}

std::optional<double> Player::TimeDrawing() {
    auto* render = world_.Find<RenderService>();
    if (!noPictures_.empty() || !render) return std::nullopt;
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler driverAllocations;
#endif
    GlContext::Offscreen(options_.size.x, options_.size.y);
    auto start = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    DrawWhole(*render);
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string Player::State(const std::vector<std::pair<std::string, int>>& added) {
    nlohmann::ordered_json state;
    state["frame"] = world_.time().frameCount;
    state["scene"] = world_.activeSceneName();
    AddGameState(world_, state);
    state["errors"] = Log::errorCount();
    for (auto& [key, value] : added) state[key] = value;
    return state.dump();
}

int Player::Finish(const std::vector<std::pair<std::string, int>>& added) {
    fmt::print("{}\n", State(added));
    std::fflush(stdout);
    if (!options_.record.empty()) {
        if (pendingFrames_ > 0) record_.push_back(fmt::format("wait {}", pendingFrames_));
        pendingFrames_ = 0;
        std::ofstream out(options_.record);
        for (auto& line : record_) out << line << '\n';
        if (!out) Log::Error("cannot write the record {}", options_.record.string());
    }
    return Log::errorCount() == 0 ? 0 : 1;
}

}  // namespace playtest
