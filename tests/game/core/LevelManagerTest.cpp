/*
 * Checks how a level number turns into a level key and an environment. Each test installs a small
 * made-up sequence in a booted headless game, moves the saved overall level, and asks the manager
 * what is current. The level is read through the save, so SetOverallLevel must come before each
 * query that depends on it. Debug overrides and empty sequences are covered as the edge cases.
 */
#include "tests/game/core/LevelTestWorld.h"

#include <gtest/gtest.h>

namespace game::testing_levels {
namespace {

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override { game.Boot(); }

    LevelTestWorld game;
};

TEST_F(LevelManagerTest, PlaysTutorialsThenStartingLevelsThenRepeatsTheLastList) {
    game.Levels().SetSequence(Sequence({Entry("T0"), Entry("T1"), Entry("T2")},
                                       {Entry("S0"), Entry("S1"), Entry("S2"), Entry("S3"), Entry("S4")},
                                       {Entry("R0"), Entry("R1"), Entry("R2"), Entry("R3")}, {"Environments/E"}));
    EXPECT_EQ(game.Levels().TutorialLevelCount(), 3);
    EXPECT_EQ(game.Levels().StartingLevelCount(), 5);
    // The three tutorials and five starting levels take numbers 0 to 7; from 8 on the index wraps
    // over the four repeating levels. Level 13 gives (13 - 8) % 4 = 1, so R1, and level 27 gives
    // 19 % 4 = 3, so R3.
    const std::vector<std::pair<int, std::string>> table = {
        {0, "T0"}, {1, "T1"}, {2, "T2"}, {3, "S0"}, {5, "S2"}, {7, "S4"},
        {8, "R0"}, {9, "R1"}, {11, "R3"}, {12, "R0"}, {13, "R1"}, {27, "R3"}};
    for (const auto& [overallLevel, expected] : table) {
        game.SetOverallLevel(overallLevel);
        EXPECT_EQ(game.Levels().GetCurrentLevel(), expected) << "OverallLevel " << overallLevel;
        EXPECT_EQ(game.Levels().LevelAt(overallLevel), expected) << "OverallLevel " << overallLevel;
    }
}

TEST_F(LevelManagerTest, ADebugLevelOverridesEverythingAndAnEmptyOneIsIgnored) {
    game.Levels().SetSequence(Sequence({Entry("T0")}, {}, {Entry("R0", LevelType::Archer)}, {"Environments/E"}));
    game.Levels().SetDebugLevel("R0");
    EXPECT_EQ(game.Levels().GetCurrentLevel(), "R0");
    // Level 0 would be T0 with the default type, so Archer shows that the debug key decides the
    // type as well as the name.
    EXPECT_EQ(game.Levels().GetLevelType(0), LevelType::Archer);
    game.Levels().SetDebugLevel("");
    EXPECT_EQ(game.Levels().GetCurrentLevel(), "T0");
}

TEST_F(LevelManagerTest, EachEnvironmentLastsTheChangeIntervalAndTheRotationRepeats) {
    game.Levels().SetSequence(Sequence({}, {}, {Entry("R0")}, {"Environments/First", "Environments/Second"}, 3));
    // With an interval of 3 and two environments the index is level / 3 % 2: level 5 gives 1, the
    // second one, and level 6 gives 2 % 2 = 0, back to the first.
    const std::vector<std::string> expected = {"First", "First", "First", "Second", "Second",
                                               "Second", "First", "First", "First"};
    for (int level = 0; level < static_cast<int>(expected.size()); ++level) {
        game.SetOverallLevel(level);
        ASSERT_TRUE(game.Levels().GetEnvironmentData());
        EXPECT_EQ(game.Levels().GetEnvironmentData()->Name, expected[level]) << "OverallLevel " << level;
    }
    game.Levels().SetDebugEnvironment(EnvironmentData::FromKey("Environments/Debug"));
    EXPECT_EQ(game.Levels().GetEnvironmentData()->EnvironmentPrefab, "Environments/Debug");
}

TEST_F(LevelManagerTest, AnEmptyRotationOrLevelListGivesNothingInsteadOfFailing) {
    game.Levels().SetSequence(LevelSequence{});
    EXPECT_EQ(game.Levels().GetCurrentLevel(), "");
    EXPECT_FALSE(game.Levels().GetEnvironmentData());
    // An interval of zero is raised to one, so every level number still maps to a place in the
    // rotation.
    game.Levels().SetEnvironmentChangeInterval(0);
    EXPECT_EQ(game.Levels().Sequence().EnvironmentChangeInterval, 1);
}

}  // namespace
}  // namespace game::testing_levels
