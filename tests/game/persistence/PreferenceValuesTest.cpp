/*
 * Pins down how single values are stored, bounded and given their starting state. The Saveable
 * tests write through a preferences file in the fixture's temporary folder, then compare either
 * the raw stored text or what a second object reads from it. The variable tests need no folder:
 * they build objects from designated initializers and check how bounds and start policy act on
 * later writes. The last test drives a component inside a world and compares the settings file on
 * disk with the shared data.
 */
#include "engine/core/World.h"
#include "game/persistence/BoolVariable.h"
#include "game/persistence/FloatVariable.h"
#include "game/persistence/IntVariable.h"
#include "game/persistence/Saveable.h"
#include "game/persistence/SerializationManager.h"
#include "game/persistence/SettingsSaveManager.h"
#include "tests/game/persistence/SaveFolderFixture.h"

#include <climits>

namespace game {
namespace {

using testing_support::ReadText;

class SaveableTest : public SaveFolderFixture {
protected:
    // The base fixture is constructed before this member, so the folder already exists when the
    // path is built.
    engine::Preferences prefs{FileInFolder("prefs.json")};
};

TEST_F(SaveableTest, PlayTimeIsStoredOnlyWhenItChanges) {
    Saveable<int> playTime(prefs, "playTime", 0);
    EXPECT_FALSE(playTime.IsSetted());
    EXPECT_EQ(playTime.Value(), 0);
    playTime.SetValue(0);
    EXPECT_FALSE(prefs.HasKey("playTime")) << "writing the cached value stores nothing";
    playTime.SetValue(5);
    // The number is stored as text inside a one-key JSON object, not as a bare integer preference.
    EXPECT_EQ(prefs.GetString("playTime"), R"({"value":5})");
    EXPECT_TRUE(playTime.IsSetted());
    EXPECT_EQ(static_cast<int>(playTime), 5);

    // Every read parses the stored text again: another owner's write is seen at once.
    Saveable<int> other(prefs, "playTime", 0);
    // playTime itself last wrote 5, so reading 9 through it can only come from the shared
    // preferences.
    other.Save(9);
    EXPECT_EQ(playTime.Value(), 9);
}

TEST_F(SaveableTest, ValuesSurviveARestartInTheirWrapper) {
    {
        // This scope ends before the same path is opened again, so the reads below cannot be
        // served by the first object.
        engine::Preferences first(FileInFolder("restart.json"));
        // A float could not hold this number, so the exact text also shows that double precision
        // is kept.
        Saveable<double>(first, "startTime", 0.0).Save(1767049200.25);
        Saveable<bool>(first, "flag", false).Save(true);
        Saveable<std::string>(first, "name", "").Save("Brim \"warden\"");
        Saveable<float>(first, "ratio", 0.0f).Save(0.1f);
    }
    engine::Preferences prefs(FileInFolder("restart.json"));
    EXPECT_EQ(prefs.GetString("startTime"), R"({"value":1767049200.25})");
    EXPECT_DOUBLE_EQ(Saveable<double>(prefs, "startTime", 0.0).Value(), 1767049200.25);
    EXPECT_TRUE(Saveable<bool>(prefs, "flag", false).Value());
    EXPECT_EQ(Saveable<std::string>(prefs, "name", "").Value(), "Brim \"warden\"");
    EXPECT_EQ(Saveable<float>(prefs, "ratio", 0.0f).Value(), 0.1f);
}

TEST_F(SaveableTest, TextThatIsNotTheWrapperReadsAsTheTypesDefault) {
    const std::string bad[] = {"", "garbage", R"({"value":"5"})", R"({"value":5.5})", R"({"other":5})", "[5]",
                               R"({"value":99999999999})", R"({"value":null})", std::string(300, '[')};
    for (const std::string& text : bad) {
        prefs.SetString("playTime", text);
        // The fallback passed here is 7, yet 0 is expected: unusable text gives the zero of int,
        // not the constructor's default. 99999999999 is refused because it exceeds the int range,
        // and 5.5 is not rounded.
        Saveable<int> playTime(prefs, "playTime", 7);
        EXPECT_EQ(playTime.Value(), 0) << text.substr(0, 40);
    }
    prefs.SetInt("playTime", 12);
    EXPECT_EQ(Saveable<int>(prefs, "playTime", 7).Value(), 0) << "an int preference is not the wrapper's text";
}

TEST(FloatVariable, BoundsApplyUnlessBothAreZero) {
    FloatVariable unbounded;
    // With both bounds at zero no clamping happens, so -1000.5 stays and adding 2000 gives 999.5.
    unbounded.SetValue(-1000.5f);
    EXPECT_FLOAT_EQ(unbounded.Value(), -1000.5f);
    unbounded.Add(2000.0f);
    EXPECT_FLOAT_EQ(unbounded.Value(), 999.5f);

    FloatVariable bounded({.MinValue = 0.0f, .MaxValue = 10.0f});
    bounded.Add(15.0f);
    EXPECT_FLOAT_EQ(bounded.Value(), 10.0f);
    EXPECT_TRUE(bounded.IsMaxValue());
    bounded.SetValue(-3.0f);
    EXPECT_FLOAT_EQ(bounded.Value(), 0.0f);
    EXPECT_FLOAT_EQ(bounded.Clamp(11.0f), 10.0f);
    bounded.SetValue(8.0f);
    bounded.SetMaxValue(5.0f);
    EXPECT_FLOAT_EQ(bounded.Value(), 8.0f) << "moving a bound does not clamp the current value";
    // A bound takes effect at the next write: 8 outlived the move of the maximum to 5, but the
    // incoming 999.5 is cut to 5.
    bounded.Set(unbounded);
    EXPECT_FLOAT_EQ(bounded.Value(), 5.0f);
    EXPECT_EQ(bounded.GetCurrentAndMax(), std::make_pair(5.0f, 5.0f));
}

TEST(FloatVariable, StartPolicySetsTheValueWhenEnabled) {
    struct Case {
        VariableStartValueType type;
        float expected;
    };
    for (const Case& c : {Case{VariableStartValueType::Default, 0.0f}, Case{VariableStartValueType::Min, 2.0f},
                          Case{VariableStartValueType::Max, 9.0f}, Case{VariableStartValueType::Custom, 4.5f},
                          Case{VariableStartValueType::EditorValue, 7.0f}}) {
        // Construction already applies the start policy. Default gives 0 although the minimum is
        // 2, so that start value is not clamped.
        FloatVariable variable(
            {.MinValue = 2.0f, .MaxValue = 9.0f, .CurrentValue = 7.0f, .StartValueType = c.type, .CustomStartValue = 4.5f});
        EXPECT_FLOAT_EQ(variable.Value(), c.expected) << static_cast<int>(c.type);
        variable.SetValue(3.0f);
        // Enabling again replaces the 3 by the policy's value, except for EditorValue, which has
        // nothing to restore and leaves the 3 alone.
        variable.OnEnable();
        EXPECT_FLOAT_EQ(variable.Value(), c.type == VariableStartValueType::EditorValue ? 3.0f : c.expected);
    }
}

TEST(FloatVariable, FormatsWithTheChosenDecimals) {
    EXPECT_EQ(FloatVariable::ToString(2.345f, FloatVariableFormattingOptions::WholePath), "2");
    EXPECT_EQ(FloatVariable::ToString(2.345f, FloatVariableFormattingOptions::OneDecimal), "2.3");
    // The nearest float to 2.345 is about 2.34500003, just above the midpoint, so it rounds up to
    // 2.35.
    EXPECT_EQ(FloatVariable::ToString(2.345f, FloatVariableFormattingOptions::TwoDecimals), "2.35");
    FloatVariable variable({.MinValue = 1.0f, .MaxValue = 12.5f, .StartValueType = VariableStartValueType::Max});
    EXPECT_EQ(variable.CurrentToString(FloatVariableFormattingOptions::OneDecimal), "12.5");
    EXPECT_EQ(variable.MinToString(), "1");
    EXPECT_EQ(variable.MaxToString(FloatVariableFormattingOptions::TwoDecimals), "12.50");
}

TEST(IntVariable, WritesClampOnlyWithUseMinMaxWhileClampAlwaysDoes) {
    struct Case {
        bool useMinMax;
        int min, max, written;
        int expectedValue, expectedClamp;
    };
    // The fourth row has the flag set but both bounds zero, which counts as unbounded: 25 stays 25
    // even through Clamp. The last row writes -9 without the flag and keeps it, while Clamp gives
    // -5.
    const Case cases[] = {
        {false, 0, 10, 25, 25, 10},
        {true, 0, 10, 25, 10, 10},
        {true, 0, 10, -4, 0, 0},
        {true, 0, 0, 25, 25, 25},
        {false, -5, 5, -9, -9, -5},
    };
    for (const Case& c : cases) {
        IntVariable variable({.UseMinMax = c.useMinMax, .MinValue = c.min, .MaxValue = c.max});
        variable.SetValue(c.written);
        EXPECT_EQ(variable.Value(), c.expectedValue) << c.written;
        EXPECT_EQ(variable.Clamp(c.written), c.expectedClamp) << c.written;
    }

    // INT_MAX - 1 plus 5 does not fit in an int, and plain signed overflow would be undefined
    // behaviour.
    IntVariable counter({.StartValueType = VariableStartValueType::Custom, .CustomStartValue = INT_MAX - 1});
    counter.Add(5);
    EXPECT_EQ(counter.Value(), INT_MAX) << "adding saturates";
    counter.Reset();
    EXPECT_EQ(counter.Value(), INT_MAX - 1);

    IntVariable bounded({.UseMinMax = true, .MinValue = 1, .MaxValue = 3, .CurrentValue = 8,
                         .StartValueType = VariableStartValueType::EditorValue});
    EXPECT_EQ(bounded.Value(), 8) << "the start policy sets the value as authored";
    bounded.OnValidate();
    EXPECT_EQ(bounded.Value(), 3);
    IntVariable other({.StartValueType = VariableStartValueType::Custom, .CustomStartValue = -7});
    bounded.Set(other);
    EXPECT_EQ(bounded.Value(), 1);
    // 1 + (-7) is -6, which is below the minimum and is raised to 1 again.
    bounded.Add(other);
    EXPECT_EQ(bounded.Value(), 1);
}

TEST(BoolVariable, StartsAsAuthoredAndToggles) {
    // TrueOnStart decides the initial state and overrides the authored CurrentValue.
    BoolVariable flag({.TrueOnStart = true, .CurrentValue = false});
    EXPECT_TRUE(flag.Value());
    flag.Toggle();
    EXPECT_FALSE(flag.Value());
    flag.Set(BoolVariable({.TrueOnStart = true}));
    EXPECT_TRUE(flag.Value());
    flag.SetValue(false);
    flag.OnEnable();
    EXPECT_TRUE(flag.Value());
}

using SettingsSaveManagerTest = SaveFolderFixture;

TEST_F(SettingsSaveManagerTest, LoadsOnCreationAndSavesEveryToggle) {
    // The file must exist before the component is added, because the check right after creation
    // expects the stored value.
    SettingsSaveData stored;
    stored.MusicEnabled = false;
    ASSERT_TRUE(SerializationManager::SaveSettingsData(stored));

    engine::World world;
    auto& manager = world.CreateScene("Project").CreateEntity("Settings").AddComponent<SettingsSaveManager>();
    EXPECT_FALSE(SettingsSaveManager::Data().MusicEnabled);
    // From sound on, music off and vibrations off, one toggle of each gives the inverted text
    // expected below.
    manager.ToggleMusic();
    manager.ToggleVibrations();
    manager.ToggleSound();
    const std::string path = SerializationManager::SettingsSaveDataPath();
    EXPECT_EQ(ReadText(path), R"({"SoundEnabled":false,"MusicEnabled":true,"VibrationsEnabled":true})");
    // Reset has to restore the shared data and also rewrite the file, so both are compared.
    manager.Reset();
    EXPECT_EQ(SettingsSaveManager::Data(), SettingsSaveData{});
    EXPECT_EQ(ReadText(path), R"({"SoundEnabled":true,"MusicEnabled":true,"VibrationsEnabled":false})");
}

}  // namespace
}  // namespace game
