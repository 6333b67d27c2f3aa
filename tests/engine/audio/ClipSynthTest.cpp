#include "engine/audio/ClipSynth.h"
#include "engine/audio/SynthBuffer.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<float> Burst(int rate, Random& random) {
    SynthBuffer b(rate, 0.1);
    b.Add(SynthNoise{.Length = 0.1, .StartCutoffHz = 2000, .EndCutoffHz = 500, .Amplitude = 0.8f, .Decay = 0.02}, random);
    return b.Take();
}

const std::vector<ClipRecipe> kRecipes{{"BurstA", Burst}, {"BurstB", Burst}};

// The same recipe under two names gives two clips: each name seeds its own noise, so adding or
// changing one clip leaves the others as they were.
TEST(ClipSynth, EachNameSeedsItsOwnNoiseAndSilenceKeepsTheLengths) {
    const ClipSynth synth(kRecipes, 48000);
    EXPECT_EQ(synth.Names(), (std::vector<std::string_view>{"BurstA", "BurstB"}));
    const ClipPtr a = synth.Make("BurstA");
    const ClipPtr again = ClipSynth(kRecipes, 48000).Make("BurstA");
    const ClipPtr b = synth.Make("BurstB");
    ASSERT_TRUE(a && again && b);
    EXPECT_EQ(a->SampleRate(), 48000);
    EXPECT_TRUE(std::equal(a->Samples().begin(), a->Samples().end(), again->Samples().begin(), again->Samples().end()));
    EXPECT_FALSE(std::equal(a->Samples().begin(), a->Samples().end(), b->Samples().begin(), b->Samples().end()));
    EXPECT_EQ(synth.Make("NoSuchSound"), nullptr);

    const std::vector<ClipPtr> silent = synth.MakeAllSilent();
    ASSERT_EQ(silent.size(), 2u);
    EXPECT_EQ(silent[0]->FrameCount(), a->FrameCount());
    EXPECT_EQ(silent[0]->Peak(), 0.0f);
}

}  // namespace
}  // namespace engine
