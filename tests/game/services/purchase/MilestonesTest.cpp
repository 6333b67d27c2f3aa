/*
 * Feeds ad impressions and simulated play time to the two milestone components and reads back the
 * recorded analytics events and the stored preferences. MilestonesWorld builds the scene, hands
 * the preferences to the test before the components exist, and does the same again on a relaunch.
 * Totals and reached milestones have to survive that relaunch, so a milestone is reported once for
 * a player and not once for each launch.
 */
#include "tests/game/services/ServicesTestWorld.h"

#include "game/services/milestones/ImpressionAchivements.h"
#include "game/services/milestones/PlaytimeAchivements.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The two milestone components on a services root of their own.
class MilestonesWorld {
public:
    // The callback can seed preferences, as though an earlier session had left them.
    explicit MilestonesWorld(std::function<void(engine::Preferences&)> before = {}) { Launch(before); }

    void Relaunch(std::function<void(engine::Preferences&)> before = {}) {
        _world.Relaunch();
        Launch(before);
    }

    ServicesTestWorld& Services() { return _world; }
    ImpressionAchivements& Impressions() { return *_impressions; }
    std::vector<std::string> Names(const char* sdk) const { return _world.Recorder(sdk).EventNames(); }
    int Count(const char* sdk, const std::string& name) const {
        const auto names = Names(sdk);
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // The revenue is in USD for this single impression, not per thousand.
    void Impression(double revenue, const char* format) {
        AdInfo info;
        info.AdUnitId = "unit";
        info.NetworkName = "LocalAdNetwork";
        _impressions->ProcessImpression(info, revenue, format);
    }

private:
    // The order matters: preferences are seeded first so that the components find them when they
    // are added, and one frame runs before a test touches them.
    void Launch(const std::function<void(engine::Preferences&)>& before) {
        if (before) before(_world.Prefs());
        engine::Entity& root = _world.World().CreateScene("Vexaro").CreateEntity("Milestones");
        _impressions = &root.AddComponent<ImpressionAchivements>();
        root.AddComponent<PlaytimeAchivements>();
        _world.Frames(1);
    }

    ServicesTestWorld _world;
    // Not owned here: it points at the component on the Milestones entity, and each launch sets it
    // again.
    ImpressionAchivements* _impressions = nullptr;
};

TEST(MilestonesTest, TheFirstRewardedImpressionIsReportedAndPassesTheFirstMilestones) {
    MilestonesWorld world;
    world.Impression(0.6, ImpressionAchivements::kRewardedFormat);

    const auto names = world.Names("app_analytics");
    const std::vector<std::string> perImpression{"ad_impression_mediation", "ad_impression", "total_revenue", "ad_reward"};
    // Searching for the sequence demands these four events side by side and in this order, while
    // others may come before or after them.
    EXPECT_TRUE(std::search(names.begin(), names.end(), perImpression.begin(), perImpression.end()) != names.end());
    // Revenue of 0.6 passes the first revenue milestone and falls short of 1 USD.
    EXPECT_EQ(world.Count("app_analytics", "ad_revenue_05_usd"), 1);
    EXPECT_EQ(world.Count("app_analytics", "ad_revenue_1_usd"), 0);
    EXPECT_EQ(world.Count("app_analytics", "ad_impressions_1"), 1);
    EXPECT_EQ(world.Count("app_analytics", "ad_impressions_5"), 0);
    // One impression of 0.6 USD is an eCPM of 600: every eCPM milestone at once.
    for (const char* ecpm : {"ecpm_5_usd", "ecpm_45_usd", "ecpm_100_usd"}) EXPECT_EQ(world.Count("app_analytics", ecpm), 1) << ecpm;
    EXPECT_EQ(world.Count("game_analytics", "design"), 1) << "the impression milestone is a design event too";
    EXPECT_EQ(world.Services().Recorder("attribution").EventsNamed("event").size(), 10u);
    EXPECT_EQ(world.Services().Prefs().GetInt("userRewardedImpressions"), 1);
    EXPECT_FLOAT_EQ(world.Services().Prefs().GetFloat("userRewardedECPM"), 600.0f);
    // Each reached milestone leaves a numbered flag in the preferences; the next one up must still
    // be unset.
    EXPECT_EQ(world.Services().Prefs().GetInt("impressionAchivement_8"), 1);
    EXPECT_EQ(world.Services().Prefs().GetInt("impressionAchivement_9"), 0);
}

TEST(MilestonesTest, AMilestoneIsReportedOnceAcrossRestarts) {
    MilestonesWorld world;
    world.Impression(0.6, ImpressionAchivements::kInterstitialFormat);
    world.Relaunch();
    EXPECT_EQ(world.Impressions().InterImpressions(), 1) << "totals are kept";
    world.Impression(0.6, ImpressionAchivements::kInterstitialFormat);
    // The total goes from 0.6 to 1.2 over the restart, so this impression crosses 1 USD. The lower
    // milestone was passed before the restart and must not appear among the events after it.
    EXPECT_EQ(world.Count("app_analytics", "ad_revenue_05_usd"), 0);
    EXPECT_EQ(world.Count("app_analytics", "ad_revenue_1_usd"), 1);
    EXPECT_EQ(world.Count("app_analytics", "ad_reward"), 0) << "only rewarded impressions are rewards";
}

TEST(MilestonesTest, PlayTimeCountsWholeMinutesOfPlayAndReportsEachMilestoneOnce) {
    struct Case {
        int storedSeconds;
        std::vector<std::string> expected;
        std::vector<std::string> absent;
    };
    // Each case plays one more minute on top of the stored seconds. 240 becomes 300, which does
    // not yet report five minutes, while 300 becomes 360 and does. 1440 becomes 1500, which is 25
    // minutes, and 5940 becomes 6000, which is 100 minutes. 6540 reaches 110 minutes, where no
    // event is expected.
    const std::vector<Case> cases{
        {240, {}, {"PlayTime_5"}},
        // The five-minute milestone passes once the sixth minute is counted.
        {300, {"PlayTime_5"}, {"PlayTime_10"}},
        {1440, {"PlayTime:25minutes", "PlayTime_20"}, {"PlayTime_40"}},
        {5940, {"PlayTime:100minutes"}, {}},
        {6540, {}, {"PlayTime:110minutes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedSeconds);
        MilestonesWorld world([&c](engine::Preferences& prefs) {
            // The play time is kept as JSON text with a value field, so the seed has to have the
            // same shape.
            prefs.SetString(PlaytimeAchivements::kPlayTimeKey, nlohmann::json{{"value", c.storedSeconds}}.dump());
        });
        // Slightly more than a minute, so that exactly one whole minute is counted.
        world.Services().Advance(60.2);
        for (const auto& name : c.expected) EXPECT_EQ(world.Count("app_analytics", name), 1) << name;
        for (const auto& name : c.absent) EXPECT_EQ(world.Count("app_analytics", name), 0) << name;
        // One profile update goes out for the single minute counted; the paused test relies on
        // this when it expects none.
        EXPECT_EQ(world.Services().Recorder("app_metrics").EventsNamed("user_profile").size(), 1u);
    }
}

TEST(MilestonesTest, APausedGameCountsNoPlayTime) {
    MilestonesWorld world;
    world.Services().World().GetTime().SetTimeScale(0.0f);
    // Two minutes would be counted here if the time scale were ignored.
    world.Services().Advance(120.0);
    EXPECT_EQ(world.Services().Recorder("app_metrics").EventsNamed("user_profile").size(), 0u);
    EXPECT_EQ(PlaytimeAchivements::Instance()->PlayTimeSeconds(), 0);
}

}  // namespace
}  // namespace game::test
