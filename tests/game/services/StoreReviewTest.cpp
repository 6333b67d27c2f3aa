/*
 * Walks a review prompt through its life: ask whether it is due, mark it shown, then record one
 * answer. The parameterised test relaunches before each level, so what was shown and answered has
 * to come back from the saved preferences. The other test swaps StoreReview.json for its own
 * numbers, then for a file with a value out of range, and last uses a world without the windowed
 * option.
 */
#include "ServicesTestWorld.h"

#include "game/services/review/StoreReviewManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

struct Answers {
    const char* name;
    // The answer to each prompt in turn: 'y' yes, 'n' no, 'l' not now.
    std::string answers;
    // With the default content the first prompt comes after level 1 and the next ones three levels
    // apart, so putting it off each time gives 1, 4, 7.
    std::vector<int> promptedAtLevel;
    int reviewRequests;
};

class StoreReviewRulesTest : public testing::TestWithParam<Answers> {};

// A player completes level after level over several launches and answers each prompt as listed.
TEST_P(StoreReviewRulesTest, AsksAfterTheFirstLevelThenEveryFewLevelsWhilePutOff) {
    ServicesTestWorld world(WorldOptions().Windowed());
    std::vector<int> prompted;
    size_t next = 0;
    // Starts at 0 to show that nothing is asked before a level is completed, and goes on to 12 so
    // that a fourth prompt at level 10 would be caught.
    for (int completed = 0; completed <= 12; ++completed) {
        // Every level is a new launch: the rules live in the preferences.
        world.Relaunch();
        auto& manager = world.World().PersistentScene().CreateEntity("Review").AddComponent<StoreReviewManager>();
        ASSERT_EQ(StoreReviewManager::Instance(world.World()), &manager);
        if (!manager.IsPromptDue(completed)) continue;
        prompted.push_back(completed);
        manager.PromptShown(completed);
        // Stops the test before the index below runs past the end of the answers.
        ASSERT_LT(next, GetParam().answers.size()) << "asked more often than answered";
        switch (GetParam().answers[next++]) {
            case 'y': manager.Liked(); break;
            case 'n': manager.Disliked(); break;
            default: manager.PutOff(); break;
        }
        world.Prefs().Save();
        // Checked after each answer, so a review request can come only from a yes.
        EXPECT_EQ(world.Recorder("store_review").EventsNamed("review_requested").size(),
                  GetParam().answers[next - 1] == 'y' ? 1u : 0u);
    }
    EXPECT_EQ(prompted, GetParam().promptedAtLevel);
}

INSTANTIATE_TEST_SUITE_P(Answers, StoreReviewRulesTest,
                         testing::Values(Answers{"AlwaysLater", "lll", {1, 4, 7}, 0}, Answers{"YesAtOnce", "y", {1}, 1},
                                         Answers{"NoAtOnce", "n", {1}, 0}, Answers{"LaterThenNo", "ln", {1, 4}, 0},
                                         Answers{"LaterLaterYes", "lly", {1, 4, 7}, 1}),
                         [](const testing::TestParamInfo<Answers>& info) { return std::string(info.param.name); });

TEST(StoreReviewTest, TheIntervalAndTheCountComeFromContentAndABadFileOrNoPlayerTurnsThePromptOff) {
    // The first prompt is due at level 2 and the next at 2 + 5 = 7, which leaves level 6 one
    // short.
    ServicesTestWorld tuned(WorldOptions().Windowed().WithContent([](const TestContent& content) {
        content.Write("StoreReview.json", {{"firstAfterLevels", 2}, {"levelsBetweenPrompts", 5}, {"maxPrompts", 2}});
    }));
    auto& manager = tuned.World().PersistentScene().CreateEntity("Review").AddComponent<StoreReviewManager>();
    EXPECT_FALSE(manager.IsPromptDue(1));
    ASSERT_TRUE(manager.IsPromptDue(2));
    manager.PromptShown(2);
    manager.PutOff();
    EXPECT_FALSE(manager.IsPromptDue(6));
    ASSERT_TRUE(manager.IsPromptDue(7));
    manager.PromptShown(7);
    // Level 100 is far past the interval, so only the limit of two shown prompts can hold this one
    // back.
    EXPECT_FALSE(manager.IsPromptDue(100)) << "two prompts at most";

    // One value out of range turns the whole prompt off, although the other two are valid.
    ServicesTestWorld broken(WorldOptions().Windowed().WithContent([](const TestContent& content) {
        content.Write("StoreReview.json", {{"firstAfterLevels", 0}, {"levelsBetweenPrompts", 3}, {"maxPrompts", 3}});
    }));
    auto& off = broken.World().PersistentScene().CreateEntity("Review").AddComponent<StoreReviewManager>();
    EXPECT_FALSE(off.IsPromptDue(5));
    EXPECT_TRUE(broken.Logs().Contains("StoreReview.json: firstAfterLevels: must be 1 or more"));

    ServicesTestWorld headless;
    auto& unasked = headless.World().PersistentScene().CreateEntity("Review").AddComponent<StoreReviewManager>();
    EXPECT_FALSE(unasked.IsPromptDue(1)) << "nobody to ask without the player's screens";
}

}  // namespace
}  // namespace game::test
