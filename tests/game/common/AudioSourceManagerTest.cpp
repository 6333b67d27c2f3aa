/*
 * The tests drive the audio manager through a headless world and check three things: which clips
 * were played, what the mixer gives out and how the music volume moves. One table pairs each sound
 * method with its GameSound and clip, and several tests loop over it. The sound preference is
 * written straight to the preferences, so the manager has to consult it when a method is called.
 * Music changes are fades of about a second, which is why world.Advance comes between a call and
 * the check of its final volume.
 */
#include "tests/game/common/CommonFixture.h"

#include <functional>

namespace game {
namespace {

using AudioSourceManagerTest = CommonFixture;

struct SoundCase {
    const char* name;
    // Holds a pointer to a member function, so play(audio) calls that method on the given manager.
    std::function<void(AudioSourceManager&)> play;
    GameSound sound;
    const char* clip;
};

// Built once and shared. Two rows may name the same clip, as both enemy deaths do with "Slash",
// but each row has a GameSound of its own.
const std::vector<SoundCase>& SoundCases() {
    static const std::vector<SoundCase> cases = {
        {"WinSound", &AudioSourceManager::WinSound, GameSound::Win, "Win"},
        {"LoseSound", &AudioSourceManager::LoseSound, GameSound::Lose, "Lose"},
        {"EnemyBlow", &AudioSourceManager::EnemyBlow, GameSound::EnemyBlow, "Hit"},
        {"EnemyDeath", &AudioSourceManager::EnemyDeath, GameSound::PlayerKillEnemy, "Slash"},
        {"EnemyDeathWithSlowMo", &AudioSourceManager::EnemyDeathWithSlowMo, GameSound::PlayerKillEnemyWithSlowMo, "Slash"},
        {"Explode", &AudioSourceManager::Explode, GameSound::Explosion, "Explosion"},
        {"CoinCollectedSound", &AudioSourceManager::CoinCollectedSound, GameSound::CoinCollected, "Coin"},
        {"GemCollectedSound", &AudioSourceManager::GemCollectedSound, GameSound::GemCollected, "Block"},
        {"KeyCollectedSound", &AudioSourceManager::KeyCollectedSound, GameSound::KeyCollected, "Key"},
        {"BoxDestroy", &AudioSourceManager::BoxDestroy, GameSound::BoxDestroy, "Thump"},
        {"ButtonClickSound", &AudioSourceManager::ButtonClickSound, GameSound::ButtonClick, "Click"},
        {"LandInCounterSound", &AudioSourceManager::LandInCounterSound, GameSound::LandInCounter, "Tick"},
        {"OpenChestSound", &AudioSourceManager::OpenChestSound, GameSound::ChestOpen, "ChestOpen"},
        {"SkinBoughtSound", &AudioSourceManager::SkinBoughtSound, GameSound::SkinBought, "Purchase"},
        {"NotEnoughMoneySound", &AudioSourceManager::NotEnoughMoneySound, GameSound::SkinNotEnoughMoney, "Denied"},
    };
    return cases;
}

// Leaves out MainMusicDisable and MainMusicEnable, which the tests call by themselves because they
// act on the volume at once or resume it.
void CallEveryMusicOperation(AudioSourceManager& audio) {
    audio.MainMusicToBaseVolume();
    audio.MainMusicToHalfVolume();
    audio.PlayMainMenuSound();
    audio.StopMainMenuSound();
}

// A fresh install has no sound preference: sound is on.
TEST_F(AudioSourceManagerTest, EachSoundPlaysItsOwnSourceFromTheStart) {
    AudioSourceManager& audio = MakeAudio();
    // A GameSound added without a row in the table fails here, so the loop cannot pass over it
    // unnoticed.
    ASSERT_EQ(SoundCases().size(), kGameSoundCount);
    for (const SoundCase& c : SoundCases()) {
        Audio().ClearPlayedClips();
        engine::AudioSource* source = audio.Source(c.sound);
        ASSERT_NE(source, nullptr) << c.name;
        // Starts the source directly and lets it run 0.05 s, so its position is past zero. Only
        // then does a time of zero after c.play show that the method restarts a sound that is
        // already playing.
        source->Play();
        world.Advance(0.05);
        // Drops whatever the direct Play recorded, so Heard holds only what the method itself
        // played.
        Audio().ClearPlayedClips();
        c.play(audio);
        EXPECT_EQ(Heard(), std::vector<std::string>{c.clip}) << c.name;
        EXPECT_TRUE(source->IsPlaying()) << c.name;
        EXPECT_NEAR(source->Time(), 0.0, 1e-9) << c.name << " restarts from the start";
        // Separate sources matter because a shared one would let one sound cut off another.
        // Comparing clips would not show this, since two sounds use "Slash".
        for (const SoundCase& other : SoundCases()) {
            if (other.sound != c.sound) {
                EXPECT_NE(audio.Source(other.sound), source) << c.name << " and " << other.name;
            }
        }
    }
    EXPECT_TRUE(AnythingAudible());
}

TEST_F(AudioSourceManagerTest, WithTheSoundSwitchOffNothingIsHeardAndTheMusicIsLeftAlone) {
    // Set before MakeAudio, so the manager starts up with the sound already off.
    SetSoundEnabled(false);
    AudioSourceManager& audio = MakeAudio();
    const float volumeAtStart = audio.MusicVolume();
    Audio().ClearPlayedClips();
    for (const SoundCase& c : SoundCases()) c.play(audio);
    CallEveryMusicOperation(audio);
    // Two seconds is longer than any fade tested here, so a fade started by mistake would have
    // changed the volume by now.
    world.Advance(2.0);
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(AnythingAudible());
    EXPECT_EQ(audio.MusicVolume(), volumeAtStart);
    EXPECT_TRUE(audio.IsMusicPaused());
}

TEST_F(AudioSourceManagerTest, TurningTheSoundOffMidGameFreezesTheMusicVolume) {
    AudioSourceManager& audio = MakeAudio();
    audio.PlayMainMenuSound();
    world.Advance(1.5);
    // The fade-in has to be finished first, otherwise a frozen volume could not be told from one
    // still rising.
    ASSERT_NEAR(audio.MusicVolume(), AudioSourceManager::kBaseMusicVolume, 1e-4);
    SetSoundEnabled(false);
    audio.MainMusicToHalfVolume();
    audio.StopMainMenuSound();
    world.Advance(1.5);
    // Neither the half-volume fade nor the stop took effect: the volume is still the base and the
    // music is not paused. Only MainMusicDisable silences music that is already playing.
    EXPECT_NEAR(audio.MusicVolume(), AudioSourceManager::kBaseMusicVolume, 1e-4);
    EXPECT_FALSE(audio.IsMusicPaused());
}

TEST_F(AudioSourceManagerTest, TheMusicWaitsPausedUntilTheMainMenuFadesItIn) {
    AudioSourceManager& audio = MakeAudio();
    ASSERT_NE(audio.MusicSource(), nullptr);
    EXPECT_TRUE(audio.MusicSource()->Loop());
    EXPECT_TRUE(audio.IsMusicPaused());
    EXPECT_FALSE(AnythingAudible());

    audio.PlayMainMenuSound();
    EXPECT_FALSE(audio.IsMusicPaused());
    // Unpausing is immediate but the volume starts at zero, so no music is heard before the fade
    // has moved.
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);
    // The fade keeps to real time when the game is slowed down.
    world.GetTime().SetTimeScale(0.3f);
    // Half of the one-second fade in real time. At scale 0.3, a fade on game time would have moved
    // only 0.15 s and would still be unfinished at the last check, 1.05 s after the start.
    world.Advance(0.5);
    EXPECT_GT(audio.MusicVolume(), 0.1f);
    EXPECT_LT(audio.MusicVolume(), 0.28f);
    world.Advance(0.55);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), AudioSourceManager::kBaseMusicVolume);
    EXPECT_TRUE(AnythingAudible());

    audio.StopMainMenuSound();
    EXPECT_TRUE(audio.IsMusicPaused()) << "paused at once";
    // The pause does not end the fade: the volume still runs down to zero while the source is
    // paused.
    world.Advance(1.05);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);
}

TEST_F(AudioSourceManagerTest, ANewFadeReplacesTheOneRunning) {
    AudioSourceManager& audio = MakeAudio();
    audio.PlayMainMenuSound();
    world.Advance(0.5);
    // Called halfway through the fade-in, so two fades would compete for the volume if the first
    // one were not dropped.
    audio.MainMusicToHalfVolume();
    world.Advance(1.05);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), AudioSourceManager::kHalfMusicVolume);
    // A further second gives a surviving first fade time to pull the volume back towards the base.
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), AudioSourceManager::kHalfMusicVolume) << "the first fade is gone";
}

TEST_F(AudioSourceManagerTest, DisablingSilencesAtOnceAndEnablingResumesAtTheStateVolume) {
    AudioSourceManager& audio = MakeAudio();
    audio.PlayMainMenuSound();
    world.Advance(0.5);
    // Writing the preference alone does not touch the music, so MainMusicDisable has to follow.
    // The order is the same when switching back on: preference first, then MainMusicEnable.
    SetSoundEnabled(false);
    audio.MainMusicDisable();
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);
    EXPECT_TRUE(audio.IsMusicPaused());
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f) << "the running fade was stopped";

    SetSoundEnabled(true);
    audio.MainMusicEnable();
    EXPECT_FALSE(audio.IsMusicPaused());
    world.Advance(1.05);
    // The unwired state manager reads LevelLoading, which plays the music at its base volume.
    EXPECT_FLOAT_EQ(audio.MusicVolume(), AudioSourceManager::kBaseMusicVolume);
}

TEST_F(AudioSourceManagerTest, WithoutTheRunsSystemsTheManagerStaysSilentAndSaysWhy) {
    testing_support::LogRecorder log;
    // A second world without GameSystems. Only the state manager is bound, so the missing systems
    // are what the logged error is about.
    engine::World bare;
    engine::Scene& bareScene = bare.CreateScene("Bare");
    bareScene.GetContainer().Bind<GameStateManager>(stateManager);
    AudioSourceManager& audio = bareScene.CreateEntity("Audio").AddComponent<AudioSourceManager>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "silent"));
    EXPECT_NO_THROW({
        audio.WinSound();
        CallEveryMusicOperation(audio);
        audio.MainMusicDisable();
        audio.MainMusicEnable();
        bare.Advance(1.0);
    });
    EXPECT_EQ(audio.MusicVolume(), 0.0f);
    // Shut down explicitly while the fixture's state manager, which this scene's container refers
    // to, is still alive.
    bare.Shutdown();
}

}  // namespace
}  // namespace game
