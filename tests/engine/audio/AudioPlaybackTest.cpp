/*
 * Checks the timing of sources, the mixed samples and the choice of backend. The NullPlayback
 * tests move time by hand through Update or World::Advance, so they need no device and no real
 * waiting. The AudioMixer tests use clips of constant level, whose sum can be worked out on paper.
 * The AudioSystem tests cover a device that fails to open and SDL's own dummy driver.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SynthBuffer.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 48000;

// A clip of constant level, so the mix can be checked sample by sample.
ClipPtr ConstantClip(std::string name, double seconds, float level = 0.5f, int rate = kRate) {
    // The length in samples is seconds times rate, cut to a whole number: 0.25 s at 48000 gives
    // 12000.
    return AudioClip::FromFloat(std::move(name), rate, std::vector<float>(static_cast<size_t>(seconds * rate), level));
}

// The generator is part of the recipe's signature but is not used, so each call gives the same
// samples.
std::vector<float> Tone(int rate, Random&) {
    SynthBuffer b(rate, 0.2);
    b.Add(SynthTone{.Length = 0.2, .StartHz = 440, .Amplitude = 0.8f, .Decay = 0.05});
    return b.Take();
}

std::vector<float> LongTone(int rate, Random&) {
    SynthBuffer b(rate, 2.0);
    b.Add(SynthTone{.Length = 2.0, .StartHz = 220, .Amplitude = 0.5f, .Decay = 0.5});
    return b.Take();
}

const std::vector<ClipRecipe> kSounds{{"Beep", Tone}, {"Loop", LongTone}};

class NullPlayback : public ::testing::Test {
protected:
    // Has to be declared before source: members are initialized in order, and source is created by
    // this system.
    AudioSystem audio{std::make_unique<NullAudioBackend>(kRate)};
    AudioSource& source = audio.CreateSource("Effect");
};

TEST_F(NullPlayback, ClipEndsAfterItsLengthScaledByPitchAndRate) {
    struct Case { const char* what; int clipRate; float pitch; double endsAfter; };
    // The last case has 44100 frames. Played one for one on the 48 kHz mix it would end after
    // about 0.92 s, so it passes only if the rate is converted.
    const Case cases[] = {
        {"plain", kRate, 1.0f, 1.0},
        {"double pitch", kRate, 2.0f, 0.5},
        {"half pitch", kRate, 0.5f, 2.0},
        {"44.1 kHz clip on a 48 kHz mix", 44100, 1.0f, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source.SetClip(ConstantClip("One", 1.0, 0.5f, c.clipRate));
        // The source is shared by the whole loop, so each case sets its own pitch over the last
        // one.
        source.SetPitch(c.pitch);
        source.Play();
        // Stops 10 ms short of the end, then steps 10 ms past it: at double pitch 0.49 s still
        // plays and 0.51 s does not.
        audio.Update(c.endsAfter - 0.01);
        EXPECT_TRUE(source.IsPlaying());
        audio.Update(0.02);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    }
}

TEST_F(NullPlayback, LoopingClipKeepsPlayingAndWraps) {
    source.SetClip(ConstantClip("Loop", 1.0));
    source.SetLoop(true);
    source.Play();
    for (int frame = 0; frame < 150; ++frame) audio.Update(1.0 / 60);  // 2.5 s
    EXPECT_TRUE(source.IsPlaying());
    // 2.5 s of a one-second loop is two full rounds and 0.5 s.
    EXPECT_NEAR(source.Time(), 0.5, 1e-3);

    source.SetLoop(false);
    // From 0.5 s this step passes the end at 1.0 s, which now stops the source.
    audio.Update(0.6);
    EXPECT_FALSE(source.IsPlaying()) << "turning the loop off lets the clip run out";
}

TEST_F(NullPlayback, PauseHoldsThePositionAndPlayRestarts) {
    source.SetClip(ConstantClip("Music", 4.0));
    source.Play();
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    // Longer than the whole clip, so a position that moved during the pause would show up in the
    // 1.5 s expected below.
    audio.Update(10.0);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    audio.Update(1.5);
    EXPECT_NEAR(source.Time(), 1.5, 1e-3);
    source.Play();
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.IsPaused());
}

TEST_F(NullPlayback, OneShotsLayerAndEndOnTheirOwn) {
    source.SetClip(ConstantClip("Long", 3.0));
    // The three-second clip is set but never started here, so only the one-shots count. At 0.2 s
    // the 0.25 s one still sounds, and at 0.3 s both are over.
    source.PlayOneShot(ConstantClip("Short", 0.25));
    source.PlayOneShot(ConstantClip("Shorter", 0.1));
    EXPECT_TRUE(source.IsPlaying());
    audio.Update(0.2);
    EXPECT_TRUE(source.IsPlaying());
    audio.Update(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.PlayOneShot(ConstantClip("Short", 0.25));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying()) << "Stop silences one-shots too";
    EXPECT_EQ(audio.Mixer().PlayingSourceCount(), 0u);
}

TEST_F(NullPlayback, PlayedClipsAreLoggedInOrderAndBounded) {
    ClipPtr coin = ConstantClip("Coin", 0.1);
    audio.AddClip(coin);
    source.SetClip(ConstantClip("Win", 0.1));
    source.Play();
    source.PlayOneShot(audio.FindClip("Coin"));
    // A null clip is ignored and leaves no entry in the log.
    source.PlayOneShot(nullptr);
    EXPECT_EQ(std::vector<std::string>(audio.PlayedClips().begin(), audio.PlayedClips().end()),
              (std::vector<std::string>{"Win", "Coin"}));
    // Goes ten past the limit, on top of the two entries already there, and the size must stop at
    // the limit.
    for (size_t i = 0; i < AudioMixer::kPlayedLogLength + 10; ++i) source.PlayOneShot(coin);
    EXPECT_EQ(audio.PlayedClips().size(), AudioMixer::kPlayedLogLength);
    audio.ClearPlayedClips();
    EXPECT_TRUE(audio.PlayedClips().empty());
}

TEST_F(NullPlayback, BuiltInSoundsAreSilentWithTheSynthsLengths) {
    audio.AddSynthesizedClips(kSounds);
    // Built at the mixer's output rate, as frame counts can be compared only at the same rate.
    const ClipSynth synth(kSounds, audio.Mixer().OutputRate());
    for (std::string_view name : synth.Names()) {
        const ClipPtr clip = audio.FindClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->FrameCount(), synth.Make(name)->FrameCount()) << name;
        EXPECT_EQ(clip->Peak(), 0.0f) << name;
    }
    // Shows that the recipe itself makes sound, so the zero peaks above do not come from an empty
    // recipe.
    EXPECT_GT(synth.Make("Beep")->Peak(), 0.0f) << "silence lasts only while asked for";
}

TEST_F(NullPlayback, PlaysOnRealTimeThroughTheWorldAndHoldsWhileTheAppIsPaused) {
    World world;
    world.AddSystem(audio);
    world.GetTime().SetTimeScale(0.25f);  // slow motion does not slow sound down
    source.SetClip(ConstantClip("One", 1.0));
    source.Play();
    world.Advance(0.9);
    EXPECT_TRUE(source.IsPlaying());
    world.SetApplicationPaused(true);
    world.Advance(1.0);
    EXPECT_TRUE(source.IsPlaying());
    world.SetApplicationPaused(false);
    // The clip has now had 0.9 + 0.2 = 1.1 s and is over. Time scaled by 0.25 would have reached
    // only 0.275 s, and time counted during the pause would have ended the clip before the check
    // above.
    world.Advance(0.2);
    EXPECT_FALSE(source.IsPlaying());
    world.RemoveSystem(audio);
}

TEST(AudioMixer, SumsScalesAndClamps) {
    AudioMixer mixer(kRate);
    AudioSource& a = mixer.CreateSource("A");
    AudioSource& b = mixer.CreateSource("B");
    a.SetClip(ConstantClip("A", 1.0, 0.8f));
    b.SetClip(ConstantClip("B", 1.0, 0.6f));
    // Filled with 7 so that the first Mix must overwrite the buffer with silence; leaving it alone
    // or adding to it would fail.
    std::vector<float> out(64, 7.0f);

    mixer.Mix(out);
    EXPECT_EQ(out, std::vector<float>(64, 0.0f)) << "nothing playing is silence";

    struct Case { float volumeA; float volumeB; float master; float expected; };
    // The expected level is (0.8 x volumeA + 0.6 x volumeB) x master, held to 1. The second row
    // gives 0.4 + 0.3 = 0.7, and the third 0.8 x 0.5 = 0.4.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f},    // 1.4 clamps
        {0.5f, 0.5f, 1.0f, 0.7f},
        {1.0f, 0.0f, 0.5f, 0.4f},
        {3.0f, -1.0f, 1.0f, 0.8f},   // volumes clamp to 0..1
        {1.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        a.SetVolume(c.volumeA);
        b.SetVolume(c.volumeB);
        mixer.SetMasterVolume(c.master);
        a.Play();
        b.Play();
        mixer.Mix(out);
        for (float s : out) ASSERT_NEAR(s, c.expected, 1e-5) << c.volumeA << " " << c.volumeB << " " << c.master;
    }

    a.SetVolume(1.0f);
    b.Stop();
    mixer.SetMasterVolume(1.0f);
    a.PlayOneShot(ConstantClip("Loud", 1.0, 1.0f), 0.5f);
    mixer.Mix(out);
    EXPECT_NEAR(out[0], 1.0f, 1e-5) << "0.8 + 1.0 x 0.5 clamps";
    // The source volume scales both the clip and the one-shot: 0.5 x (0.8 + 0.5) = 0.65.
    a.SetVolume(0.5f);
    mixer.Mix(out);
    EXPECT_NEAR(out[0], 0.65f, 1e-5) << "one-shots follow the source volume";
}

TEST(AudioMixer, MixingMovesPositionsLikeAdvancing) {
    AudioMixer mixed(kRate);
    AudioMixer advanced(kRate);
    for (AudioMixer* mixer : {&mixed, &advanced}) {
        AudioSource& source = mixer->CreateSource("Loop");
        source.SetClip(ConstantClip("Loop", 0.01));  // 480 frames
        source.SetLoop(true);
        source.SetPitch(1.5f);
        source.Play();
    }
    std::vector<float> out(1000);
    mixed.Mix(out);
    // Advances by as many frames as Mix has just filled, one per sample of the buffer.
    advanced.Advance(out.size());
    EXPECT_NEAR(mixed.FindSource("Loop")->Time(), advanced.FindSource("Loop")->Time(), 1e-9);
    // 1000 output frames at pitch 1.5 use 1500 clip frames. That is three rounds of 480 and 60
    // more, or 0.00125 s.
    EXPECT_NEAR(mixed.FindSource("Loop")->Time(), std::fmod(1500.0 / kRate, 0.01), 1e-9);
}

// A backend that cannot open any device.
class FailingBackend : public IAudioBackend {
public:
    std::string_view Name() const override { return "failing"; }
    bool Start(AudioMixer&, std::string& error) override {
        // The test below looks for this text in the logged warning.
        error = "no sound card";
        return false;
    }
    void Stop() override {}
    void Update(double) override {}
    void SetPaused(bool) override {}
};

TEST(AudioSystem, FallsBackToSilentPlaybackWhenNoDeviceOpens) {
    std::vector<std::string> warnings;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    {
        AudioSystem audio(std::make_unique<FailingBackend>());
        EXPECT_EQ(audio.Backend().Name(), "null");
        AudioSource& source = audio.CreateSource("Effect");
        source.SetClip(ConstantClip("One", 0.5));
        source.Play();
        audio.Update(0.4);
        EXPECT_TRUE(source.IsPlaying());
        audio.Update(0.2);
        EXPECT_FALSE(source.IsPlaying());
    }
    {
        // SDL with a driver that does not exist fails the same way.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        AudioSystem audio(std::make_unique<SdlAudioBackend>());
        // Unset as soon as the system is built, so the made-up driver does not reach later tests.
        unsetenv("SDL_AUDIODRIVER");
        EXPECT_EQ(audio.Backend().Name(), "null");
    }
    // Removed before the ASSERT, which returns from the test on failure: the sink refers to the
    // local warnings and must not outlive it.
    Log::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("no sound card"), std::string::npos) << warnings[0];
}

TEST(AudioSystem, SdlDeviceMixesOnItsThreadAndClosesCleanly) {
    // SDL's dummy driver pulls buffers at the pace of a real device but plays nothing.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        // The inner block destroys the system while the loop is still playing, so the device
        // closes with sound under way and before the variable is unset.
        AudioSystem audio(std::make_unique<SdlAudioBackend>());
        audio.AddSynthesizedClips(kSounds);
        AudioSource& music = audio.CreateSource("Music");
        music.SetClip(audio.FindClip("Loop"));
        music.SetLoop(true);
        music.Play();
        music.PlayOneShot(audio.FindClip("Beep"));
        music.SetVolume(0.3f);
        // A looping clip keeps this true however far the device's thread has got.
        EXPECT_TRUE(music.IsPlaying());
        EXPECT_NE(audio.FindClip("Beep"), nullptr);
        // Clips are made at 44100 only when the device runs at that rate, and at 48000 for any
        // other.
        EXPECT_EQ(audio.FindClip("Beep")->SampleRate(), audio.Mixer().OutputRate() == 44100 ? 44100 : 48000);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
