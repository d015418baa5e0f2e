/*
 * Exercises the sound service and the sources that play through it, with clips written to a
 * temporary folder and time advanced by hand in frames of 0.02 s. Most tests open a driver name
 * that SDL does not know, so the service is silent and a source's state and time can be checked
 * without hardware; two open SDL's dummy driver to get real mixer channels. In the fixture the
 * service must be opened before Source is called, because that helper takes the clip from the
 * world's service. The resource roots and the log sink are shared by the whole process, so each
 * fixture test sets them and puts them back.
 */
#include "platform/audio/audio.h"

#include <fstream>

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

// A mono 16-bit WAV file of `seconds` of silence at 8000 frames a second.
void WriteWav(const std::filesystem::path& file, float seconds) {
    // Half a second gives 4000 frames, which is 8000 bytes of samples.
    auto frames = uint32_t(seconds * 8000);
    // Both helpers write the value's bytes in the machine's own order, which is the order WAV
    // wants on a little-endian host.
    auto put32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::filesystem::create_directories(file.parent_path());
    std::ofstream o(file, std::ios::binary);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus 2 bytes a frame. S_Tick gets 8036.
    put32(o, 36 + frames * 2);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, 8000);
    // Bytes a second, 8000 frames of 2 bytes; the two fields after it are bytes a frame and bits a
    // sample, and all three must agree.
    put32(o, 16000);
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, frames * 2);
    std::vector<char> samples(frames * 2, 0);
    o.write(samples.data(), std::streamsize(samples.size()));
}

// A world with a sound service on `driver` and the clips S_Tick (0.5 s) and S_Long (2 s) in its resources.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / fmt::format("audio-test-{}", getpid());
        WriteWav(folder / "sounds/S_Tick.wav", 0.5f);
        WriteWav(folder / "sounds/S_Long.wav", 2);
        Resources::SetRoots({folder});
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture goes away.
        Log::SetSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Warning) warnings.push_back(text);
        });
        world.rethrowErrors = true;
        world.MakeCurrent();
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Resources::UseDefaultRoots();
        std::filesystem::remove_all(folder);
    }
    Audio& Open(const char* driver) { return world.Provide(std::make_unique<Audio>(driver)); }
    // Makes a source that stays quiet until the test plays it, which is why playOnAwake is
    // switched off here; a test of waking switches it on again.
    AudioSource& Source(const char* clip, bool loop = false) {
        auto s = world.CreateObject("speaker")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = world.Get<Audio>().Clip(clip);
        s->loop = loop;
        return *s;
    }
    void Run(float seconds) {
        // The added half rounds to the nearest frame instead of cutting off: 0.2 s is 10 frames,
        // and 0.25 s is 12.5, which becomes 13 frames or 0.26 s.
        for (int i = 0; i < int(seconds * 50 + 0.5f); i++) world.Frame(0.02f);
    }

    std::filesystem::path folder;
    std::vector<std::string> warnings;
    World world;
};

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    Audio& audio = Open("no-such-driver");
    EXPECT_TRUE(audio.silent());
    AudioSource& s = Source("S_Tick");
    s.Play();
    s.PlayOneShot(audio.Clip("S_Long"));
    Run(0.2f);
    EXPECT_TRUE(s.isPlaying());
    // One warning has to cover the failed opening, both ways of playing and ten frames.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("silent"), std::string::npos);
}

TEST_F(AudioTest, ASourceKeepsTheClipsTimeOnUnscaledTime) {
    Open("no-such-driver");
    AudioSource& once = Source("S_Tick");
    AudioSource& looped = Source("S_Tick", true);
    AudioSource& paused = Source("S_Tick");
    world.time().timeScale = 0;  // a paused game still plays its sounds
    once.Play();
    looped.Play();
    paused.Play();
    Run(0.2f);
    paused.Pause();
    EXPECT_FALSE(paused.isPlaying());
    // After 0.6 s in all, the first source is past its 0.5 s, the looped one has wrapped round to
    // 0.1 s, and the paused one still stands at 0.2 s.
    Run(0.4f);
    EXPECT_FALSE(once.isPlaying());  // ended at 0.5 s
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.1f, 1e-4f);
    paused.UnPause();
    EXPECT_NEAR(paused.time(), 0.2f, 1e-4f);  // paused time did not count
    // The resumed source goes from 0.2 s to 0.4 s, still short of its end.
    Run(0.2f);
    EXPECT_TRUE(paused.isPlaying());
}

TEST_F(AudioTest, ASoundPlayedFromAPointEndsThatMuchSooner) {
    Open("no-such-driver");
    AudioSource& skipping = Source("S_Tick");
    skipping.PlayFrom(0.2f);  // of a clip of 0.5 s
    EXPECT_NEAR(skipping.time(), 0.2f, 1e-4f);
    // 13 frames take the sound from 0.2 s to 0.46 s; the next 5 take it to 0.56 s, past the end.
    Run(0.25f);
    EXPECT_TRUE(skipping.isPlaying());
    Run(0.1f);
    EXPECT_FALSE(skipping.isPlaying());
}

TEST_F(AudioTest, EnablingPlaysOnAwakeAndDisablingStops) {
    Open("no-such-driver");
    AudioSource& s = Source("S_Long");
    s.playOnAwake = true;
    // The object is switched off first so that switching it on is a fresh enabling, now with
    // playOnAwake set.
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.SetEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    world.Destroy(s.gameObject());
    Run(0.1f);  // the swept source has left the service
}

TEST_F(AudioTest, AWorldWithoutASoundServiceHasSourcesThatNeverPlay) {
    // This service is a temporary that is gone after the statement and was never given to the
    // world; the clip outlives it.
    auto clip = Audio("no-such-driver").Clip("S_Tick");
    auto s = world.CreateObject("speaker")->AddComponent<AudioSource>();  // plays on awake, if it could
    s->clip = clip;
    s->Play();
    s->PlayOneShot(clip);
    EXPECT_FALSE(s->isPlaying());
    world.Destroy(s->gameObject());
    Run(0.1f);
}

TEST_F(AudioTest, ClipsLoadOnceAndAMissingOneNamesItsFile) {
    Audio& audio = Open("no-such-driver");
    auto clip = audio.Clip("S_Long");
    EXPECT_EQ(audio.Clip("S_Long"), clip);
    // The bare name and the path with folder and extension must lead to the same loaded clip,
    // compared by pointer.
    EXPECT_EQ(audio.Clip("sounds/S_Long.wav"), clip);
    EXPECT_FLOAT_EQ(clip->length(), 2);
    try {
        audio.Clip("S_Nothing");
        FAIL() << "a missing clip loaded";
    } catch (const CheckedError& e) {
        EXPECT_NE(std::string(e.what()).find("sounds/S_Nothing.wav"), std::string::npos) << e.what();
    }
}

TEST_F(AudioTest, ACopyKeepsEveryField) {
    Open("no-such-driver");
    AudioSource& s = Source("S_Tick", true);
    s.volume = 0.25f;
    auto copy = world.Clone(s.gameObject())->GetComponent<AudioSource>();
    // Equal pointers: the copy shares the loaded sound instead of loading its own.
    EXPECT_EQ(copy->clip, s.clip);
    EXPECT_EQ(copy->volume, 0.25f);
    EXPECT_TRUE(copy->loop);
    EXPECT_FALSE(copy->playOnAwake);
}

// A data file's value that is a single string.
class Text : public DataReader {
public:
    explicit Text(std::string text) : text_(std::move(text)) {}
    double Number() override { Throw("a number"); }
    bool Bool() override { Throw("a bool"); }
    std::string String() override { return text_; }
    bool IsList() override { return false; }
    size_t Size() override { return 0; }
    DataReader& At(size_t) override { Throw("a list"); }
    bool IsNull() override { return false; }
    void ObjectRef(std::function<bool(Object*)>) override { Throw("a reference"); }
    [[noreturn]] void Fail(const std::string& what) override { Throw(what); }
    // Being noreturn lets Number, Bool and the others end in this call without returning a value.
    [[noreturn]] static void Throw(const std::string& what) { throw std::runtime_error("scene.yaml:3: " + what); }

private:
    std::string text_;
};

TEST_F(AudioTest, DataFilesNameClipsAndAnUnknownOneStopsTheLoad) {
    Open("no-such-driver");
    std::shared_ptr<AudioClip> clip;
    Text known("S_Tick");
    FieldTraits<std::shared_ptr<AudioClip>>::Load(clip, known);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "S_Tick");
    Text unknown("S_Nothing");
    EXPECT_THROW(FieldTraits<std::shared_ptr<AudioClip>>::Load(clip, unknown), std::runtime_error);
}

TEST_F(AudioTest, ADevicePlaysOnChannelsThatLosingFocusPauses) {
    Audio& audio = Open("dummy");
    ASSERT_FALSE(audio.silent());
    AudioSource& s = Source("S_Long");
    s.Play();
    // Channel -1 makes SDL_mixer count over all channels, so this is the number of sounds in play.
    ASSERT_EQ(Mix_Playing(-1), 1);
    world.SetFocus(false);
    // The change of focus is checked after a frame has run, while Stop below is checked at once.
    world.Frame(0.02f);
    EXPECT_EQ(Mix_Paused(-1), 1);
    world.SetFocus(true);
    world.Frame(0.02f);
    EXPECT_EQ(Mix_Paused(-1), 0);
    s.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
    // Played from a point on, the sound takes a channel too, and a point past its end plays nothing.
    s.PlayFrom(0.3f);
    EXPECT_EQ(Mix_Playing(-1), 1);
    s.Stop();
    s.PlayFrom(1e6f);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Stands outside the fixture so that the sounds come from the default resource roots and not from
// a temporary folder.
TEST(BakedSounds, EveryOneLoadsAndPlaysOnADevice) {
    World world;
    world.MakeCurrent();
    Resources::UseDefaultRoots();
    auto& audio = world.Provide(std::make_unique<Audio>("dummy"));
    auto names = Resources::List("sounds", ".wav");
    // Without this check an empty list would skip the loop and the test would pass having loaded
    // nothing.
    EXPECT_FALSE(names.empty()) << "no baked sounds";
    for (auto& name : names) {
        auto clip = audio.Clip(name);
        EXPECT_TRUE(clip->chunk) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
    }
}

}  // namespace
}  // namespace engine
