/*
 * Checks haptic feedback from presets down to timed pulses. Haptics passes presets to a backend it
 * owns, and the null backend records them so the tests can compare what was played. Presets also
 * map to names and to default patterns of pulses, and HapticTimeline hands out the pulses of a
 * pattern as time passes. The last test drives the SDL backend through a world on a machine
 * without a device.
 */
#include "engine/core/World.h"
#include "engine/haptics/HapticTimeline.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/NullHapticsBackend.h"
#include "engine/haptics/SdlHapticsBackend.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Written out by hand, so a new preset is tested only once it is added here. None is left out
// because it must play nothing and has an empty pattern.
constexpr HapticPreset kAll[] = {
    HapticPreset::Selection,   HapticPreset::Success,      HapticPreset::Warning,
    HapticPreset::Failure,     HapticPreset::LightImpact,  HapticPreset::MediumImpact,
    HapticPreset::HeavyImpact, HapticPreset::RigidImpact,  HapticPreset::SoftImpact,
};

class HapticsTest : public ::testing::Test {
protected:
    HapticsTest() {
        auto backend = std::make_unique<NullHapticsBackend>();
        // The raw pointer has to be taken before the move empties the unique_ptr. It stays valid
        // as long as haptics keeps the backend.
        recorder = backend.get();
        haptics = std::make_unique<Haptics>(std::move(backend));
    }
    NullHapticsBackend* recorder;
    std::unique_ptr<Haptics> haptics;
};

TEST_F(HapticsTest, RecordsEveryPresetInOrderAndSkipsNone) {
    for (HapticPreset preset : kAll) haptics->Play(preset);
    haptics->Play(HapticPreset::None);
    EXPECT_EQ(recorder->Played(), std::vector<HapticPreset>(std::begin(kAll), std::end(kAll)));
}

TEST_F(HapticsTest, DisabledPlaysNothingUntilEnabledAgain) {
    haptics->SetEnabled(false);
    haptics->Play(HapticPreset::HeavyImpact);
    EXPECT_TRUE(recorder->Played().empty());
    haptics->SetEnabled(true);
    // Only Success may show up: the HeavyImpact played while disabled is dropped, not kept for
    // later.
    haptics->Play(HapticPreset::Success);
    EXPECT_EQ(recorder->Played(), std::vector<HapticPreset>{HapticPreset::Success});
}

TEST(HapticPreset, NamesRoundTripAndEveryPresetCanBeFelt) {
    for (HapticPreset preset : kAll) {
        // Starts as None, which is not in kAll, so a parse that succeeds without writing its
        // result fails the comparison.
        HapticPreset parsed = HapticPreset::None;
        ASSERT_TRUE(ParseHapticPreset(ToString(preset), parsed)) << ToString(preset);
        EXPECT_EQ(parsed, preset);
        const HapticPattern& pattern = DefaultHapticPattern(preset);
        ASSERT_FALSE(pattern.empty()) << ToString(preset);
        for (const HapticPulse& pulse : pattern) {
            EXPECT_GT(pulse.Strength, 0.0f);
            EXPECT_LE(pulse.Strength, 1.0f);
            EXPECT_GT(pulse.DurationMs, 0);
        }
    }
    // A name in the wrong case is refused, and a failed parse leaves the output as it was.
    HapticPreset untouched = HapticPreset::Warning;
    EXPECT_FALSE(ParseHapticPreset("softimpact", untouched));
    EXPECT_EQ(untouched, HapticPreset::Warning);
    EXPECT_TRUE(DefaultHapticPattern(HapticPreset::None).empty());
    // Impacts grow in strength from light to heavy.
    EXPECT_LT(DefaultHapticPattern(HapticPreset::LightImpact)[0].Strength, DefaultHapticPattern(HapticPreset::MediumImpact)[0].Strength);
    EXPECT_LT(DefaultHapticPattern(HapticPreset::MediumImpact)[0].Strength, DefaultHapticPattern(HapticPreset::HeavyImpact)[0].Strength);
}

TEST(HapticTimeline, PulsesGoOutWhenDueAndANewPatternReplacesTheOld) {
    std::vector<int> started;
    // Logs a pulse by its start time, which tells the pulses of one pattern apart.
    const auto rumble = [&](const HapticPulse& pulse) { started.push_back(pulse.StartMs); };
    HapticTimeline timeline;
    // The pulses are given out of order on purpose. The one at 0 ms goes out from Start itself,
    // without an Update.
    timeline.Start({{0.5f, 200, 10}, {0.5f, 0, 10}, {0.5f, 90, 10}}, rumble);
    EXPECT_EQ(started, std::vector<int>{0});
    timeline.Update(0.05, rumble);
    EXPECT_EQ(started, std::vector<int>{0});
    // Two updates of 0.05 s make 100 ms: the pulse at 90 is now due, the one at 200 still waits
    // and keeps the timeline from being idle.
    timeline.Update(0.05, rumble);
    EXPECT_EQ(started, (std::vector<int>{0, 90}));
    EXPECT_FALSE(timeline.Idle());

    // A new pattern counts from zero again. Had the old one stayed, 100 ms plus the coming 200 ms
    // would have released its last pulse.
    timeline.Start({{0.5f, 0, 10}, {0.5f, 50, 10}}, rumble);
    timeline.Update(0.2, rumble);
    EXPECT_EQ(started, (std::vector<int>{0, 90, 0, 50})) << "the 200 ms pulse of the replaced pattern never comes";
    EXPECT_TRUE(timeline.Idle());
}

TEST(SdlHaptics, WithoutADeviceEveryCallIsANoOp) {
    SdlHapticsBackend backend;
    if (backend.HasDevice()) GTEST_SKIP() << "this machine has a haptic device";
    Haptics haptics(std::make_unique<SdlHapticsBackend>());
    World world;
    world.AddSystem(haptics);
    for (HapticPreset preset : kAll) haptics.Play(preset);
    world.Advance(0.5);
    world.SetApplicationPaused(true);
    world.RemoveSystem(haptics);
    // The calls above return nothing to check, so they pass by not failing; the name shows the SDL
    // backend was the one in use.
    EXPECT_EQ(haptics.Backend().Name(), "sdl");
}

}  // namespace
}  // namespace engine
