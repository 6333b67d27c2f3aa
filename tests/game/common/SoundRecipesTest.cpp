/*
 * The synthesised clips are checked by their samples, without a world or an audio device. The
 * tests cover loudness, range and length, the same result on each synthesis, the same duration at
 * both sample rates, and a music loop that joins quietly. Each test creates its own synth through
 * Synth, so nothing is shared between them.
 */
#include "engine/audio/ClipSynth.h"
#include "game/common/audio/SoundRecipes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace game {
namespace {

using engine::ClipPtr;

engine::ClipSynth Synth(int rate) { return engine::ClipSynth(SoundRecipes::All(), rate); }

// Root mean square, a measure of average loudness: samples 0.3 and -0.3 give 0.3, where a plain
// mean would give 0. Empty input gives 0 and avoids a division by zero.
double Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

TEST(SoundRecipes, EveryClipIsAudibleShortAndWithinRange) {
    const engine::ClipSynth synth = Synth(44100);
    ASSERT_GE(synth.Names().size(), 18u);
    for (std::string_view name : synth.Names()) {
        SCOPED_TRACE(std::string(name));
        ClipPtr clip = synth.Make(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_GT(clip->Peak(), 0.3f);
        EXPECT_LE(clip->Peak(), 1.0f);
        // Peak alone would accept a single spike in a silent clip; this asks for sound over the
        // whole length.
        EXPECT_GT(Rms(clip->Samples()), 0.02);
        // The music is a loop of several seconds, so the limits for short effects do not apply to
        // it.
        if (name != "Music") {
            EXPECT_GE(clip->LengthSeconds(), 0.03);
            EXPECT_LE(clip->LengthSeconds(), 1.5);
        }
        // Every layer fades out, so no clip ends on a click.
        EXPECT_LT(std::fabs(clip->Samples().back()), 0.01f);
        for (float s : clip->Samples()) ASSERT_TRUE(std::isfinite(s));
    }
    EXPECT_EQ(synth.Make("NoSuchSound"), nullptr);
}

TEST(SoundRecipes, ClipsAreDeterministicAndDistinct) {
    const std::vector<ClipPtr> first = Synth(48000).MakeAll();
    // A separate synth, so equal results cannot come from state kept inside the first one.
    const std::vector<ClipPtr> second = Synth(48000).MakeAll();
    ASSERT_EQ(first.size(), SoundRecipes::All().size());
    std::set<std::vector<float>> distinct;
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i]->Name());
        const auto a = first[i]->Samples();
        const auto b = second[i]->Samples();
        // The form with four iterators also compares the lengths, so a shorter second clip counts
        // as different and is not read past its end.
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
        distinct.insert(std::vector<float>(a.begin(), a.end()));
    }
    // The set drops identical sample lists, so a smaller size means two recipes produce the same
    // sound.
    EXPECT_EQ(distinct.size(), first.size());
}

TEST(SoundRecipes, LengthIsTheSameAtEitherRate) {
    for (std::string_view name : Synth(44100).Names()) {
        const double at44 = Synth(44100).Make(name)->LengthSeconds();
        const double at48 = Synth(48000).Make(name)->LengthSeconds();
        // Lengths are whole samples, so the two rates may round differently. The tolerance of
        // 0.0001 s is about four samples at 44100.
        EXPECT_NEAR(at44, at48, 1e-4) << name;
    }
}

TEST(SoundRecipes, MusicLoopsWithoutASeam) {
    ClipPtr music = Synth(44100).Make("Music");
    EXPECT_NEAR(music->LengthSeconds(), SoundRecipes::kMusicSeconds, 1e-6);
    EXPECT_DOUBLE_EQ(SoundRecipes::kMusicSeconds, 8.0);
    const auto samples = music->Samples();
    // Near silence at both ends means the jump from the last sample back to the first is under
    // 0.02.
    EXPECT_LT(std::fabs(samples.front()), 0.01f);
    EXPECT_LT(std::fabs(samples.back()), 0.01f);
    // Sound all the way through: no bar of the loop is silent.
    const size_t bar = samples.size() / SoundRecipes::kMusicBars;
    for (int i = 0; i < SoundRecipes::kMusicBars; ++i) {
        EXPECT_GT(Rms(samples.subspan(i * bar, bar)), 0.05) << "bar " << i;
    }
}

}  // namespace
}  // namespace game
