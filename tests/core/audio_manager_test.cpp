/*
 * Runs an AudioManager inside a CoreWorld and judges it by the volumes left in the store and by
 * the state of the audio sources. The tests call Start with a memory size and then InitialAudio,
 * which makes the sound and music players or leaves them absent; a source can be looked up only
 * once the players exist. The last test goes through a real button instead: it raises press and
 * click events and tells from the playing sources which sound was chosen.
 */
#include "core/audio_manager.h"

#include <gtest/gtest.h>

#include "core/button_base.h"
#include "core/music_play.h"
#include "core/sound_play.h"
#include "core_world.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/data/templates.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace tests {
namespace {

using Type = AudioManager::AudioType;

class AudioManagerTest : public ::testing::Test {
protected:
    // The memory size and the audio service are in place before AudioManager is added, so it finds
    // both from the moment it wakes. The frame at the end lets the components start.
    void Start(int memoryMB) {
        w.world.device().systemMemoryMB = memoryMB;
        w.world.Provide(std::make_unique<engine::Audio>(""));
        w.StartServices();
        audio = &*w.startup->AddComponent<AudioManager>();
        w.Frames();
    }
    // Templates are reached through a static call and not through the world, so they are dropped
    // here rather than with w.
    void TearDown() override { engine::Templates::Forget(); }
    // Dereferences both the player and the source without a check, so it needs existing players
    // and a type that has a source; S_Emergency, for one, has none.
    engine::AudioSource& Source(Type type) { return *audio->soundPlay->SourceOf(type); }

    CoreWorld w;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, AFirstRunWithEnoughMemoryStoresBothVolumesAndMakesThePlayers) {
    Start(512);
    audio->InitialAudio();
    EXPECT_FLOAT_EQ(w.store().GetFloat("SoundVol"), 0.5f);
    EXPECT_FLOAT_EQ(w.store().GetFloat("MusicVol"), 0.5f);
    ASSERT_TRUE(audio->soundPlay && audio->musicPlay);
    audio->PlaySound(Type::S_Button);
    EXPECT_TRUE(Source(Type::S_Button).isPlaying());
    // The stored volume of 0.5 gives 0.35 here, which is a factor of 0.7 for this sound.
    EXPECT_FLOAT_EQ(Source(Type::S_Button).volume, 0.35f);
    audio->PlayMusic(Type::M_Play);  // made from its template at its first use
    ASSERT_TRUE(audio->musicPlay->M_Play);
    EXPECT_TRUE(audio->musicPlay->M_Play->isPlaying());
    audio->StopAllMusics();
    EXPECT_FALSE(audio->musicPlay->M_Play->isPlaying());
}

TEST_F(AudioManagerTest, ALowMemoryDeviceIsSilentUntilAVolumeIsRaised) {
    // Stored before the start, so that the zero read below proves that an earlier volume is
    // overwritten.
    w.store().SetFloat("SoundVol", 0.8f);
    Start(300);
    audio->InitialAudio();
    EXPECT_FLOAT_EQ(w.store().GetFloat("SoundVol"), 0);
    EXPECT_FLOAT_EQ(w.store().GetFloat("MusicVol"), 0);
    EXPECT_FALSE(audio->soundPlay);
    audio->PlaySound(Type::S_Cash);  // no player: nothing happens
    // Raising the sound volume alone brings both players into being, the one for music included.
    audio->SetSoundVolum(0.5f);
    ASSERT_TRUE(audio->soundPlay && audio->musicPlay);
    audio->PlaySound(Type::S_Cash);
    EXPECT_TRUE(Source(Type::S_Cash).isPlaying());
}

TEST_F(AudioManagerTest, LoopingSoundsPlayOnceAndTakeTheVolumeWithoutTheirFactor) {
    Start(512);
    audio->InitialAudio();
    audio->PlaySound(Type::S_Drill);
    audio->PlaySound(Type::S_Drill);
    audio->PlaySound(Type::S_Car);
    // Three requests leave two entries, because the second S_Drill finds the first one still
    // looping.
    EXPECT_EQ(audio->soundPlay->loopSoundSource.size(), 2u);
    EXPECT_FLOAT_EQ(Source(Type::S_Car).volume, 0.1f);
    audio->SetSoundVolum(1);
    // At the volume of 0.5 the car played at 0.1, a factor of 0.2. A later volume change is
    // written to the looping source as it is, so 1 gives 1 and not 0.2.
    EXPECT_FLOAT_EQ(Source(Type::S_Car).volume, 1);
    audio->StopAllSounds();
    EXPECT_FALSE(Source(Type::S_Drill).isPlaying());
    EXPECT_TRUE(audio->soundPlay->loopSoundSource.empty());
    audio->PlaySound(Type::S_Emergency);  // a sound without a source plays nothing
}

TEST_F(AudioManagerTest, AOneShotStillPlayingStartsAgainAndTheBrakeSkipsItsLeadIn) {
    Start(512);
    audio->InitialAudio();
    // The second value is where the sound starts, in seconds. Six frames of 1/60 s add 0.1, so the
    // brake stands at 0.3 and the second PlaySound puts it back to 0.2, not to 0.
    for (auto [type, from] : {std::pair{Type::S_Brake, 0.2f}, {Type::S_Knife, 0.0f}}) {
        audio->PlaySound(type);
        w.Frames(6);
        ASSERT_TRUE(Source(type).isPlaying());
        EXPECT_NEAR(Source(type).time(), from + 0.1f, 1e-3);
        audio->PlaySound(type);
        EXPECT_NEAR(Source(type).time(), from, 1e-4);
    }
}

TEST_F(AudioManagerTest, AClickPlaysTheSoundOfItsButtonsKindAndFeedbackIsScaleOverColour) {
    Start(512);
    audio->InitialAudio();
    struct Case {
        bool newPage, canPlay;
        Type plays;
    };
    // With newPage and canPlay both set, the window sound wins. The S_Page case is checked only by
    // the silence of the other two sources.
    for (Case c :
         {Case{true, true, Type::S_Window}, Case{false, true, Type::S_Button}, Case{false, false, Type::S_Page}}) {
        audio->soundPlay->StopAllSounds();
        // Stopped directly, so that a sound left over from the previous pass cannot pass for the
        // one of this button.
        for (auto t : {Type::S_Window, Type::S_Button}) Source(t).Stop();
        auto object = w.world.CreateObject("Button");
        object->AddComponent<engine::TweenScale>();
        object->AddComponent<engine::TweenColor>();
        auto button = UIPanelFunc::InitSingleButton(*object);
        std::vector<std::string> heard;
        button->OnClick = [&](ButtonBase&) { heard.push_back("click"); };
        button->OnTouch = [&](ButtonBase&) { heard.push_back("touch"); };
        button->OnLeave = [&](ButtonBase&) { heard.push_back("leave"); };
        button->Init(c.newPage, c.canPlay, true);
        auto& listener = engine::EventListener::Get(*object);
        listener.onPress.Raise(true);
        w.Frames();
        EXPECT_EQ(button->tweenScale->to, engine::vec3(0.88f));
        // The object carries both tweens, so this shows that scale feedback is preferred: the
        // colour tween must be off or heading for another colour.
        EXPECT_FALSE(button->tweenColor->enabled() && button->tweenColor->to == button->m_TweenToColor);
        listener.onPress.Raise(false);
        listener.onClick.Raise();
        // The release is raised before the click, so the leave handler runs ahead of the click
        // handler.
        EXPECT_EQ(heard, (std::vector<std::string>{"touch", "leave", "click"}));
        bool windowSound = Source(Type::S_Window).isPlaying(), buttonSound = Source(Type::S_Button).isPlaying();
        EXPECT_EQ(windowSound, c.plays == Type::S_Window);
        EXPECT_EQ(buttonSound, c.plays == Type::S_Button);
        w.world.Destroy(*object);
    }
}

}  // namespace
}  // namespace tests
