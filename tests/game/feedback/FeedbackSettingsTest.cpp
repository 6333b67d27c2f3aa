/*
 * Checks that feedback settings load with sound values whatever the file holds. One test pins the
 * default values; the other writes one text after another to a temporary file and loads each. A
 * file with any mistake counts as a whole and leaves the defaults, while a valid one may name just
 * a few fields.
 */
#include "game/gameplay/feedback/FeedbackSettings.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing_feedback {
namespace {

TEST(FeedbackSettingsTest, TheShippedFileReadsAsTheDefaults) {
    const FeedbackSettings& shipped = FeedbackSettings::Default();
    EXPECT_FLOAT_EQ(shipped.ComboText.DelayToReset, 5.0f);
    EXPECT_EQ(shipped.PraiseText.Terms, (std::vector<std::string>{"PERFECT!", "SWEET!", "NICE!", "TASTY!"}));
    EXPECT_EQ(shipped.RageMode.KillsCountToFill, 5);
    EXPECT_FLOAT_EQ(shipped.RageMode.Duration, 5.0f);
    EXPECT_FLOAT_EQ(shipped.RageMode.DamageBoost, 5.0f);
    EXPECT_FLOAT_EQ(shipped.CurrencyAnimation.AnimationDuration, 1.0f);
}

TEST(FeedbackSettingsTest, ABadFileKeepsEveryDefaultAndAGoodPartialOneOverridesOnlyWhatItNames) {
    testing_support::TempContentFolder folder;
    std::string deep;
    // Two hundred brackets that are never closed, to reach the limit on nesting.
    for (int i = 0; i < 200; ++i) deep += "[";
    struct Case {
        const char* what;
        std::string text;
        float delayToReset;
        int killsCountToFill;
    };
    // The expected values of the bad files are the defaults, 5 and 5. The last case changes both
    // fields, to 3 and 8, which shows that the file is really read.
    const std::vector<Case> cases = {
        {"not json", "{combo: 3", 5.0f, 5},
        {"nested too deep", R"({"combo": )" + deep, 5.0f, 5},
        {"a misspelt field", R"({"combo": {"delayToRest": 2}})", 5.0f, 5},
        {"a negative delay", R"({"combo": {"delayToReset": -1}})", 5.0f, 5},
        {"no kills to fill", R"({"rage": {"killsCountToFill": 0}})", 5.0f, 5},
        {"an empty praise list", R"({"praise": {"terms": []}})", 5.0f, 5},
        {"a word where a number goes", R"({"rage": {"duration": "long"}})", 5.0f, 5},
        {"a good partial file", R"({"combo": {"delayToReset": 3}, "rage": {"killsCountToFill": 8}})", 3.0f, 8},
    };
    for (const Case& c : cases) {
        const auto file = folder.Write("Feedback.json", c.text);
        const FeedbackSettings settings = FeedbackSettings::Load(file);
        EXPECT_FLOAT_EQ(settings.ComboText.DelayToReset, c.delayToReset) << c.what;
        EXPECT_EQ(settings.RageMode.KillsCountToFill, c.killsCountToFill) << c.what;
        // None of the good cases names the praise terms, so the four default ones must remain,
        // even after the file with an empty list.
        EXPECT_EQ(settings.PraiseText.Terms.size(), 4u) << c.what;
    }
    // A file that does not exist is no error either and gives the defaults.
    EXPECT_FLOAT_EQ(FeedbackSettings::Load(folder.Path() / "missing.json").RageMode.Duration, 5.0f);
}

}  // namespace
}  // namespace game::testing_feedback
