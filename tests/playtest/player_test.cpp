#include "playtest/player.h"

#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "app/test_scenes.h"
#include "core/ui_manager.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/scene/log.h"
#include "platform/scene/registry.h"
#include "playtest/level_setup.h"
#include "playtest/locate.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

// Writes down everything the game could notice of the player: touches, the back key, focus and the clock.
class Witness : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    void Update() override {
        Input& input = world().input();
        for (auto& t : input.touches()) {
            Note(fmt::format("touch {} {} {} {}", t.fingerId, int(t.phase), t.position.x, t.position.y));
        }
        if (input.backKeyDown()) Note("back");
        if (world().random().Range(0, 1000) == 0) Note("one in a thousand");
    }
    void OnApplicationFocus(bool focused) override { Note(fmt::format("focus {}", focused)); }
    void OnDestroy() override { Note(fmt::format("clock {}", world().localTicks())); }

private:
    void Note(const std::string& text) { journal->push_back(fmt::format("{}: {}", world().time().frameCount, text)); }
};
ENGINE_COMPONENT(Witness);

// Runs a script on a world with a witness; returns the journal, the end state and the exit code.
struct Outcome {
    std::vector<std::string> journal;
    std::string state;
    int code;
};

Outcome Play(const std::string& script, Options options = {}, const char* button = nullptr) {
    Outcome out;
    {
        Player player(options);
        player.world().CreateObject("witness")->AddComponent<Witness>()->journal = &out.journal;
        if (button) player.world().CreateObject(button);
        RunScript(ParseScript(script, "test.txt"), player);
        out.state = player.State();
        out.code = player.Finish();
        player.world().Destroy(*player.world().FindObject("witness"));
        player.world().Frame(0);
    }
    return out;
}

// The state line's frame, scene and errors, which a run without the game still has.
std::string Brief(const std::string& state) {
    auto all = nlohmann::ordered_json::parse(state);
    return nlohmann::ordered_json{{"frame", all["frame"]}, {"scene", all["scene"]}, {"errors", all["errors"]}}.dump();
}

TEST(Script, AFaultStopsItBeforeItRunsWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 2\njump 3", "test.txt:2: unknown command \"jump\""},
        {"wait -1", "test.txt:1: wait: \"-1\" is not a number"},
        {"# a comment\n\ntap 10", "test.txt:3: tap takes 2 argument(s), not 1"},
        {"focus maybe", "test.txt:1: focus: \"maybe\" is not on or off"},
        {"down 0 1 x", "test.txt:1: down: \"x\" is not a number"},
        {"tap x% 10", "test.txt:1: tap: \"x%\" is not a number"},
        {"swipe Mat 10", "test.txt:1: swipe takes 3 argument(s), not 2"},
        {"wait 1\nlevel 3", "test.txt:2: level: only the script's first command may choose the level"},
        {"level 2 Gout", "test.txt:1: level: there is no case \"Gout\""},
        {"level x", "test.txt:1: level: \"x\" is not a whole number"},
        {"level 1 Heart_Change expert 2",
         "test.txt:1: level takes a level, maybe a case, and maybe \"expert\", \"aids\" and \"lessons\""},
    };
    for (auto& [text, message] : cases) {
        try {
            ParseScript(text, "test.txt");
            ADD_FAILURE() << text << " was accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(Player, ARecordReplaysToTheSameEnd) {
    auto record = std::filesystem::temp_directory_path() / fmt::format("record-{}.txt", getpid());
    Options options;
    options.seed = 7;
    options.record = record;
    const char* script =
        "wait 2\ndown 3 10 20\nmove 3 15.5 25\nwait 1\nmove 3 30 40\nup 3 30 40\ntap 100 200\n"
        "back\nfocus off\nwait 1\nfocus on\nclock -3600\nwait 94\ntap 50% 25%\nwait 3\n";
    Outcome first = Play(script, options);
    std::ifstream in(record);
    std::string recorded((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(record);
    options.record.clear();
    Outcome again = Play(recorded, options);
    EXPECT_EQ(first.journal, again.journal);
    EXPECT_EQ(first.state, again.state);
    EXPECT_EQ(Brief(first.state), R"({"frame":107,"scene":"","errors":0})");
    // The touches as the game saw them, each phase in a frame of its own; the tap took three frames.
    EXPECT_EQ(first.journal.front(), "3: touch 3 0 10 20");
    EXPECT_NE(std::find(first.journal.begin(), first.journal.end(), "6: touch 0 3 100 200"), first.journal.end());
    // A point given in shares of the screen.
    EXPECT_NE(std::find(first.journal.begin(), first.journal.end(), "102: touch 0 0 240 200"), first.journal.end());
    // The clock started at the fixed date, followed 107 frames of 1/60 s and jumped back an hour.
    EXPECT_EQ(first.journal.back(), fmt::format("108: clock {}", kStartTicks + 17833333 - 36000000000));
}

TEST(Player, TapOnFindsTheWidgetsCentreAndAMissingOneIsAnError) {
    AddLocator([](World&, Object& o) -> std::optional<vec2> {
        if (o.name() == "Play") return vec2(240, 100);
        return std::nullopt;
    });
    Outcome out = Play("tap-on Play\n", {}, "Play");
    EXPECT_EQ(out.code, 0);
    EXPECT_EQ(out.journal.front(), "1: touch 0 0 240 100");
    Outcome missing = Play("tap-on Nothing\nwait 1\n");
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(Brief(missing.state), R"({"frame":1,"scene":"","errors":1})");
}

TEST(Player, TheSurgeonHandedNoOperationStopsWithAnError) {
    Outcome out = Play("surgeon\n");
    EXPECT_EQ(out.code, 1);
    EXPECT_EQ(nlohmann::ordered_json::parse(out.state)["errors"], 1);
}

TEST(Player, AShotIsAPictureOfTheStateAsItIs) {
    auto folder = std::filesystem::temp_directory_path() / fmt::format("shots-{}", getpid());
    Options options;
    options.size = {120, 200};
    options.shots = folder;
    Player player(options);
    StartTestScene(player.world(), "touches");
    RunScript(ParseScript("tap 30 150\nshot a/tap.png\n", "test.txt"), player);
    EXPECT_EQ(player.world().time().frameCount, 3);  // the picture took no frame
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load((folder / "a/tap.png").c_str(), &w, &h, &channels, 3);
    ASSERT_TRUE(pixels) << "no picture";
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 200);
    auto at = [&](int x, int yFromBottom) {
        unsigned char* p = pixels + 3 * ((h - 1 - yFromBottom) * w + x);
        return fmt::format("{},{},{}", p[0], p[1], p[2]);
    };
    EXPECT_EQ(at(30, 150), "0,0,255");  // the tap's mark, where the game saw it end
    EXPECT_EQ(at(90, 20), "128,128,128");
    stbi_image_free(pixels);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(player.Finish(), 0);
}

// The idle main table, drawn over its last frame where it changed, is pixel for pixel the table drawn whole.
TEST(Player, TheIdleTableDrawnInPartIsTheTableDrawnWhole) {
    Options options;
    Player player(options);
    if (!player.DrawEveryFrame(true)) GTEST_SKIP() << "no pictures can be drawn here";
    ASSERT_TRUE(ReachTheTable(player, {10}));
    player.Wait(120);
    for (int i = 0; i < 3 && UIManager::Instance->PanelNum() > 0; i++) {  // the daily bonus, and what else opened
        player.Back();
        player.Wait(60);
    }
    int64_t redrawn = 0;
    for (int i = 0; i < 30; i++) {
        player.Wait(1);
        const auto& drawn = player.world().Get<RenderService>().stats();
        EXPECT_FALSE(drawn.whole);
        redrawn += drawn.redrawnPixels;
    }
    EXPECT_LT(redrawn, 30 * options.size.x * options.size.y / 4);  // well under a screen a frame
    Picture part = ReadScreen(0, 0, options.size.x, options.size.y);
    ASSERT_TRUE(player.TimeDrawing());
    Picture whole = ReadScreen(0, 0, options.size.x, options.size.y);
    EXPECT_TRUE(part.rgba == whole.rgba);
    EXPECT_EQ(player.Finish(), 0);
}

}  // namespace
}  // namespace playtest
