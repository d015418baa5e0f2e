#include "playtest/surgeon/hand.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/scene/registry.h"
#include "playtest/player.h"

namespace playtest {
namespace {

using namespace engine;

// Every touch the game sees, frame by frame.
struct Seen {
    int64_t frame;
    int finger;
    TouchPhase phase;
    vec2 at;
};

class TouchLog : public Component {
public:
    std::vector<Seen>* seen = nullptr;
    void Update() override {
        for (auto& t : world().input().touches()) {
            seen->push_back({world().time().frameCount, t.fingerId, t.phase, t.position});
        }
    }
};
ENGINE_COMPONENT(TouchLog);

struct Hands {
    Options options;
    std::vector<Seen> seen;
    std::unique_ptr<Player> player;
    std::unique_ptr<Hand> hand;
    Hands() {
        player = std::make_unique<Player>(options);
        player->world().CreateObject("log")->AddComponent<TouchLog>()->seen = &seen;
        hand = std::make_unique<Hand>(*player, 5);
    }
};

TEST(Hand, MovesNoFasterThanAScreenASecondAndRestsBetweenGestures) {
    Hands h;
    h.hand->Stroke({{40, 100}, {440, 700}, {40, 100}});
    h.hand->Spread({240, 400}, {1, 0}, 40, 440);
    h.hand->Tap({240, 400});
    float limit = 800.0f / 60;  // pixels a frame on a 800-high screen at 60 frames a second
    std::map<int, Seen> last;
    int64_t lastUp = -1000;
    int gestures = 0;
    for (const Seen& s : h.seen) {
        if (s.phase == TouchPhase::Began) {
            if (last.empty()) {
                EXPECT_GE(s.frame - lastUp, 18) << "a gesture began " << s.frame - lastUp << " frames after the last";
                gestures++;
            }
        } else if (last.count(s.finger) && s.frame > last[s.finger].frame) {
            EXPECT_LE(glm::length(s.at - last[s.finger].at), limit + 0.01f) << "frame " << s.frame;
        }
        last[s.finger] = s;
        if (s.phase == TouchPhase::Ended) {
            last.erase(s.finger);
            lastUp = s.frame;
        }
    }
    EXPECT_EQ(gestures, 3);
}

TEST(Hand, MissesByUpToFourUnitsAndTheSameSeedMissesTheSame) {
    Hands a, b;
    float widest = 0;
    for (int i = 0; i < 200; i++) {
        vec2 p = a.hand->Aim({240, 400});
        EXPECT_EQ(p, b.hand->Aim({240, 400}));
        widest = std::max(widest, glm::length(p - vec2(240, 400)));
    }
    EXPECT_LE(widest, 4.0f);                     // units are pixels on a 800-high screen
    EXPECT_GT(widest, 2.0f);                     // and it does miss
    EXPECT_NE(a.hand->Aim({0, 0}), vec2(0, 0));  // a miss off the screen stays on it
    EXPECT_GE(a.hand->Aim({0, 0}).x, 1.0f);
}

TEST(Hand, SteersWhatRidesAboveTheFingerOntoTheTarget) {
    Hands h;
    // An instrument drawn 15 % higher up the screen than the finger, as the instrument camera shows one.
    auto tip = [&]() -> std::optional<vec2> { return vec2(h.hand->finger().x, h.hand->finger().y * 1.15f); };
    h.hand->Press({100, 200});
    ASSERT_TRUE(h.hand->Steer({300, 500}, tip, 0.5f));
    EXPECT_LT(glm::length(*tip() - vec2(300, 500)), 1.0f);
    h.hand->Lift();
    EXPECT_FALSE(h.hand->Steer(
        {300, 500}, [] { return std::optional<vec2>(); }, 0));
}

}  // namespace
}  // namespace playtest
