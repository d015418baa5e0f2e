// `level N`: the run starts on level N, dealt and loaded as a tap on its slot would, for a player who has played
// before. It waits for the main table first, and for the level's scene to have started.
#include "app/start_game.h"
#include "platform/scene/world.h"
#include "playtest/player.h"

namespace playtest {
namespace {

constexpr int kPatience = 1200;  // frames to wait for a scene

bool WaitForScene(Player& player, bool (*ready)(const std::string&)) {
    for (int i = 0; i < kPatience; i++) {
        if (ready(player.world().activeSceneName())) return true;
        player.Wait(1);
    }
    return false;
}

}  // namespace

bool Player::StartLevel(int level) {
    if (!WaitForScene(*this, [](const std::string& s) { return s == "MainUI"; })) return false;
    StartLevelAsSlot(world_, level);
    bool loaded = WaitForScene(*this, [](const std::string& s) { return s != "MainUI" && s != "Loading"; });
    Wait(3);
    return loaded;
}

}  // namespace playtest
