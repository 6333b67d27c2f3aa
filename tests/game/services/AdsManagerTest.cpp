/*
 * Drives the ad manager and the interstitial pacer in a simulated services world whose clock moves
 * when a test advances it, so minutes of waiting cost no real time. A test calls Start first,
 * since the accessors go through the world and the AdsManager instance that it sets up. It then
 * changes the local mediation SDK's settings, makes requests or raises game events, and advances
 * time. Results are read back from three recorders: the mediation SDK for what was shown, game
 * analytics for design events, and app metrics for the "Ad" events.
 */
#include "ServicesTestWorld.h"

#include "game/services/ads/AdsManager.h"
#include "game/services/ads/InterstitialShower.h"
#include "game/services/vexaro/VexaroRoot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::test {
namespace {

using nlohmann::ordered_json;

// Counts raises of one event of the bus.
class EventCounter : public engine::Component {
public:
    // Use one counter for one event: OnRaised is not told which event ran it, so two watched
    // events would add up in the same Count.
    void Watch(EventName name) { EventManager::Subscribe(name, this, &EventCounter::OnRaised); }
    void OnRaised() { ++Count; }
    int Count = 0;
};

// The fixture keeps no world until Start runs, because the tests need different options.
class AdsManagerTest : public ::testing::Test {
protected:
    // The services root in the start scene, the pacer in the game scene, and ads loaded.
    void Start(WorldOptions options = WorldOptions().WithFillRate(1.0).WithLatency(1.0)) {
        // Start may run again within a test, as the seed loop does. The new world is built before
        // the assignment destroys the old one, and the component pointers are then set anew.
        _world = std::make_unique<ServicesTestWorld>(options);
        VexaroRoot::Create(World().World().CreateScene("Start"));
        engine::Scene& game = World().World().CreateScene("Game");
        shower = &game.CreateEntity("InterstitialShower").AddComponent<InterstitialShower>();
        engine::Entity& watcher = game.CreateEntity("Watcher");
        noAdsOffers = &watcher.AddComponent<EventCounter>();
        noAdsOffers->Watch(EventName::ShowNoAdPopup);
        adsViewed = &watcher.AddComponent<EventCounter>();
        adsViewed->Watch(EventName::AdsViewed);
        // The game scene exists before this wait, so the pacer and the counters are already there
        // while the ads initialise. ASSERT_TRUE returns from the function it stands in, which must
        // therefore return void, as the waiting helpers do.
        ASSERT_TRUE(World().AdvanceUntil([] { return AdsManager::Instance() && AdsManager::Instance()->AdsInit(); }, 10.0));
        // With a fill rate of 0 nothing would load and the wait would fail after 10 s. An unset
        // rate counts as 1.0 here.
        if (options.FillRate.value_or(1.0) > 0.0) {
            ASSERT_TRUE(World().AdvanceUntil([&] { return Ads().IsInterstitialReady() && Ads().IsRewardedVideoReady(); }, 10.0));
        }
        // Short, fixed ad lengths let the tests add up exact times, such as 0.5 s into a rewarded
        // video of 2 s.
        Sdk().Settings().InterstitialSeconds = 1.0;
        Sdk().Settings().RewardedSeconds = 2.0;
    }

    ServicesTestWorld& World() { return *_world; }
    AdsManager& Ads() { return *AdsManager::Instance(); }
    LocalAdMediationSdk& Sdk() { return World().Context().LocalAdMediation(); }

    // The placements the mediation SDK was asked to show, in order.
    std::vector<std::string> Shown(const std::string& format) {
        std::vector<std::string> placements;
        for (const auto& event : World().Recorder("ad_mediation").EventsNamed("show")) {
            // The format is read with a default, so a record without one is skipped. The
            // comparison is exact: "interstitial" or "rewarded".
            if (event.value("format", "") == format) placements.push_back(event["placement"]);
        }
        return placements;
    }
    // The ad manager's design events; the impression milestones have tests of their own.
    std::vector<std::string> DesignEvents() {
        std::vector<std::string> ids;
        for (const auto& event : World().Recorder("game_analytics").EventsNamed("design")) {
            const std::string id = event["id"];
            // Milestone ids would otherwise get between the request ids and upset the tests that
            // compare the whole list or its last entry.
            if (!id.starts_with("ad_impressions_")) ids.push_back(id);
        }
        return ids;
    }
    int CountOf(const std::vector<std::string>& values, const std::string& value) {
        return static_cast<int>(std::count(values.begin(), values.end(), value));
    }
    // Gives the params objects alone, for example {"Interstitial": "MedKit"}, in the order in
    // which they were sent.
    std::vector<ordered_json> AdMetrics() {
        std::vector<ordered_json> params;
        for (const auto& event : World().Recorder("app_metrics").EventsNamed("Ad")) params.push_back(event["params"]);
        return params;
    }
    // A null ShowingAd also means that no ad was started, so this wait does not prove that one was
    // shown; the tests check that through Shown or a reward count.
    void WaitForAdToClose() {
        ASSERT_TRUE(World().AdvanceUntil([&] { return Sdk().ShowingAd() == nullptr; }, 60.0));
    }
    // Waits for the close first and then for the next ad to be ready, so that a following
    // ShowInter has something to show.
    void WaitForInterstitial() {
        WaitForAdToClose();
        ASSERT_TRUE(World().AdvanceUntil([&] { return Ads().IsInterstitialReady(); }, 10.0));
    }

    // These components belong to entities of the game scene, so the pointers hold only as long as
    // the world that Start made.
    InterstitialShower* shower = nullptr;
    EventCounter* noAdsOffers = nullptr;
    EventCounter* adsViewed = nullptr;

private:
    std::unique_ptr<ServicesTestWorld> _world;
};

TEST_F(AdsManagerTest, FailedLoadsAreRetriedWithACappedBackOffThatASuccessResets) {
    Start(WorldOptions().WithFillRate(0.0).WithLatency(1.0));
    // Seconds from each failure to the next request of the interstitial unit.
    auto retryDelays = [&] {
        std::vector<double> delays;
        // A value and a flag: with an optional<double>, g++ -O2 wrongly warns of an uninitialised read.
        double failedAt = 0.0;
        bool failed = false;
        for (const auto& event : World().Recorder("ad_mediation").Events()) {
            if (event.value("format", "") != "interstitial") continue;
            if (event["event"] == "load_failed") {
                failedAt = event["time"].get<double>();
                failed = true;
            }
            if (event["event"] == "load" && failed) {
                delays.push_back(std::round(event["time"].get<double>() - failedAt));
                failed = false;
            }
        }
        return delays;
    };
    // The waits add up to 190 s, eight loads of 1 s latency make 198 s, and the last 0.5 s lets
    // the eighth failure arrive. Eight failures have seven waits between them, hence seven delays
    // but an attempt count of 8.
    World().Advance(2 + 4 + 8 + 16 + 32 + 64 + 64 + 8 * 1.0 + 0.5);
    EXPECT_EQ(retryDelays(), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(Ads().InterRetryAttempt(), 8);

    Sdk().Settings().FillRate = 1.0;
    // The pending wait may still have nearly 64 s to run and the load takes 1 s more, so 70 s is
    // enough.
    ASSERT_TRUE(World().AdvanceUntil([&] { return Ads().IsInterstitialReady(); }, 70.0));
    EXPECT_EQ(Ads().InterRetryAttempt(), 0);

    // The next failure starts over at 2 s.
    Sdk().Settings().FillRate = 0.0;
    Ads().ShowInter("INTER_Test");
    WaitForAdToClose();
    // One second for the failing load, two for the wait and a half to spare, so the retry is on
    // record when the delays are read.
    World().Advance(1.0 + 2.0 + 0.5);
    EXPECT_EQ(retryDelays().back(), 2);
    // Doubling from 2 s reaches 64 s at the sixth attempt. A high attempt number must stay at the
    // cap.
    EXPECT_EQ(AdsManager::RetryDelaySeconds(40), 64);
}

TEST_F(AdsManagerTest, ARewardedRequestLocksThePlacementInterstitialOutFor40Seconds) {
    Start();
    Ads().ShowRewardVideo("REWARDED_Revive", [] {});
    // The video lasts 2 s, so after 10 s it is no longer on screen and the refusal below comes
    // from the lock.
    World().Advance(10.0);
    InterstitialShower::CheckPossibleToShowInterstitial("MedKit");
    EXPECT_TRUE(Shown("interstitial").empty());
    // A check refused by the lock leaves no trace: neither a request event nor an "Ad" metric. The
    // rewarded request itself adds no metric either.
    EXPECT_EQ(CountOf(DesignEvents(), "INTER_MedKit_Request"), 0);
    EXPECT_TRUE(AdMetrics().empty());

    // This brings the time since the rewarded request to 55 s, past the 40 s lock.
    World().Advance(45.0);
    ASSERT_TRUE(Ads().IsInterstitialReady());
    InterstitialShower::CheckPossibleToShowInterstitial("MedKit");
    // The caller passes the bare name "MedKit". The SDK and the design event get it with the
    // INTER_ prefix, while the metric keeps it bare.
    EXPECT_EQ(Shown("interstitial"), std::vector<std::string>{"INTER_MedKit"});
    EXPECT_EQ(CountOf(DesignEvents(), "INTER_MedKit_Request"), 1);
    EXPECT_EQ(AdMetrics(), (std::vector<ordered_json>{{{"Interstitial", "MedKit"}}}));
}

TEST_F(AdsManagerTest, TheNextTimePacedInterstitialComesAFull40SecondsAfterARewardedRequest) {
    Start();
    // Lets 30 s of the pacing interval pass first. If the rewarded request did not restart the
    // interval, an interstitial would come about 10 s after it instead of 40 s.
    World().Advance(30.0);
    Ads().ShowRewardVideo("REWARDED_RageMode", [] {});
    const double requestedAt = World().Now();
    std::optional<double> shownAt;
    while (!shownAt && World().Now() < requestedAt + 60.0) {
        World().Advance(0.5);
        // The pacer checks the time when such a game event is raised, so the loop raises one at
        // every half-second step.
        EventManager::Raise(EventName::DeathEnemy);
        if (!Shown("interstitial").empty()) shownAt = World().Now();
    }
    ASSERT_TRUE(shownAt);
    // The show is noticed at the first step after it falls due, up to 0.5 s late; the extra 0.01
    // is for rounding.
    EXPECT_NEAR(*shownAt - requestedAt, 40.0, 0.51);
    EXPECT_EQ(Shown("interstitial"), std::vector<std::string>{"INTER_ByTime"});
    EXPECT_EQ(AdMetrics(), (std::vector<ordered_json>{{{"Interstitial", "ByTime"}}}));
}

TEST_F(AdsManagerTest, TimePacedChecksRunOnKillsBoxesAndRageAndReportEvenWithoutAnAd) {
    Start(WorldOptions().WithFillRate(0.0).WithLatency(1.0));
    // From the second round on, the first raise comes 39 s after the last decision and is too
    // early, and the second comes at 40.5 s and is due. Three rounds thus give three decisions,
    // one round for each kind of event.
    for (EventName moment : {EventName::DeathEnemy, EventName::BoxesDestroyed, EventName::RageModeUsed}) {
        World().Advance(39.0);
        EventManager::Raise(moment);
        World().Advance(1.5);
        EventManager::Raise(moment);
    }
    EXPECT_EQ(AdMetrics().size(), 3u) << "one decision per 40 s, each reported";
    EXPECT_EQ(CountOf(DesignEvents(), "INTER_ByTime_Request"), 3);
    EXPECT_TRUE(Shown("interstitial").empty());
}

TEST_F(AdsManagerTest, WithAdsRemovedOnlyRewardedVideosRemain) {
    Start();
    // The banner must be up beforehand, or its absence after RemoveAds would prove nothing.
    ASSERT_TRUE(Sdk().IsBannerShowing(World().Context().Build().BannerAdUnit));
    int stateChanges = 0;
    Ads().OnRemoveAdsStateChanged.Connect([&] { ++stateChanges; });
    Ads().RemoveAds();
    EXPECT_EQ(stateChanges, 1);
    EXPECT_TRUE(World().Logs().Contains("Ads removed"));
    EXPECT_FALSE(Sdk().IsBannerShowing(World().Context().Build().BannerAdUnit));
    EXPECT_EQ(World().Prefs().GetInt(AdsManager::ADS_REMOVED), 1);

    // Events sent before the removal stay on record, so the later check compares with this copy
    // instead of expecting an empty list.
    const auto designsBefore = DesignEvents();
    // Waits past the 40 s interval, so that pacing cannot be what holds the interstitials back.
    World().Advance(41.0);
    EventManager::Raise(EventName::DeathEnemy);
    InterstitialShower::CheckPossibleToShowInterstitial("LevelFailed");
    Ads().ShowInter("INTER_Direct");
    // Asking for all ads again must not bring the banner back.
    Ads().RequestAllAds();
    EXPECT_FALSE(Sdk().IsBannerShowing(World().Context().Build().BannerAdUnit));
    EXPECT_TRUE(Shown("interstitial").empty());
    EXPECT_EQ(DesignEvents(), designsBefore) << "no _Request event for interstitials";

    int rewards = 0;
    ASSERT_TRUE(World().AdvanceUntil([&] { return Ads().IsRewardedVideoReady(); }, 5.0));
    Ads().ShowRewardVideo("REWARDED_Upgrade_Health", [&] { ++rewards; });
    WaitForAdToClose();
    // The reward is counted two frames after the close, not at the moment when ShowingAd turns
    // null.
    World().Frames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(DesignEvents().back(), "REWARDED_Upgrade_Health_Request");
    EXPECT_EQ(Shown("rewarded"), std::vector<std::string>{"REWARDED_Upgrade_Health"});

    // The flag is kept: the next launch shows no banner either.
    World().Relaunch();
    VexaroRoot::Create(World().World().CreateScene("Start"));
    ASSERT_TRUE(World().AdvanceUntil([] { return AdsManager::Instance() && AdsManager::Instance()->AdsInit(); }, 10.0));
    EXPECT_FALSE(Sdk().IsBannerShowing(World().Context().Build().BannerAdUnit));
    // A banner shown briefly and then hidden would pass the check above but not this one.
    EXPECT_TRUE(World().Recorder("ad_mediation").EventsNamed("banner_show").empty());
}

TEST_F(AdsManagerTest, TheNoAdsOfferFollowsTheFirstInterstitialAndThenEveryThirdOrFourth) {
    std::set<int> gapsSeen;
    // The gap between offers varies with the seed. Gaps are gathered over four runs, as a single
    // run need not contain both lengths.
    for (uint64_t seed : {3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Start(WorldOptions().WithFillRate(1.0).WithLatency(0.2).WithSeed(seed));
        std::vector<int> offeredAfter;
        for (int shown = 1; shown <= 16; ++shown) {
            // The count is compared straight after ShowInter, before any time passes, so the offer
            // has to be raised within that call.
            const int before = noAdsOffers->Count;
            Ads().ShowInter("INTER_Test");
            if (noAdsOffers->Count > before) offeredAfter.push_back(shown);
            WaitForInterstitial();
        }
        // Confirms that every pass of the loop showed an ad; otherwise the pass number would not
        // be the number of interstitials shown.
        ASSERT_EQ(Shown("interstitial").size(), 16u);
        ASSERT_FALSE(offeredAfter.empty());
        EXPECT_EQ(offeredAfter.front(), 1);
        for (size_t i = 1; i < offeredAfter.size(); ++i) {
            const int gap = offeredAfter[i] - offeredAfter[i - 1];
            EXPECT_TRUE(gap == 3 || gap == 4) << gap;
            gapsSeen.insert(gap);
        }
        // With gaps of 4 the offers come after shows 1, 5, 9 and 13, which is the fewest possible
        // in 16. With gaps of 3 there would be six.
        EXPECT_GE(offeredAfter.size(), 4u);
    }
    EXPECT_EQ(gapsSeen, (std::set<int>{3, 4})) << "both gaps occur";
}

TEST_F(AdsManagerTest, ARewardedOfferWithNoVideoReadyDoesNothingAndWorksOnceOneLoads) {
    Start(WorldOptions().WithFillRate(0.0).WithLatency(1.0));
    int rewards = 0;
    // This callback must be dropped, not kept for later: both requests add to the same counter, so
    // a kept one would make the final count 2.
    Ads().ShowRewardVideo("REWARDED_LevelComplete_MultiplyCoins", [&] { ++rewards; });
    World().Advance(5.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(adsViewed->Count, 0);
    EXPECT_TRUE(Shown("rewarded").empty());
    EXPECT_EQ(CountOf(DesignEvents(), "REWARDED_LevelComplete_MultiplyCoins_Request"), 1) << "the request is still reported";

    Sdk().Settings().FillRate = 1.0;
    ASSERT_TRUE(World().AdvanceUntil([&] { return Ads().IsRewardedVideoReady(); }, 70.0));
    EXPECT_EQ(rewards, 0) << "a video that loads later pays nothing by itself";
    Ads().ShowRewardVideo("REWARDED_LevelComplete_MultiplyCoins", [&] { ++rewards; });
    // AdsViewed is raised by the time the call returns, while the reward is checked after the
    // video has closed.
    EXPECT_EQ(adsViewed->Count, 1);
    WaitForAdToClose();
    World().Frames(2);
    EXPECT_EQ(rewards, 1);
    // The test reports the received reward itself, giving the full placement for game analytics
    // and a shorter name for the metric.
    Ads().SendRewardReceivedEvents("REWARDED_LevelComplete_MultiplyCoins", "LevelCompleteMultiplyCoins");
    const auto adEvents = World().Recorder("game_analytics").EventsNamed("ad");
    ASSERT_GE(adEvents.size(), 2u);
    EXPECT_EQ(adEvents.back()["action"], "reward_received");
    EXPECT_EQ(adEvents.back()["placement"], "REWARDED_LevelComplete_MultiplyCoins");
    EXPECT_EQ(AdMetrics().back(), (ordered_json{{"RewardedVideo", "LevelCompleteMultiplyCoins"}}));
}

TEST_F(AdsManagerTest, AClosedOrFailedRewardedVideoNeverPays) {
    Start();
    int rewards = 0;
    // The video is loaded but fails when it should open, which is a different path from having
    // none ready.
    Sdk().Settings().DisplayFailRate = 1.0;
    Ads().ShowRewardVideo("REWARDED_Revive", [&] { ++rewards; });
    World().Advance(5.0);
    EXPECT_EQ(rewards, 0);
    ASSERT_TRUE(World().AdvanceUntil([&] { return Ads().IsRewardedVideoReady(); }, 5.0)) << "a failed display reloads";

    Sdk().Settings().DisplayFailRate = 0.0;
    Ads().ShowRewardVideo("REWARDED_Revive", [&] { ++rewards; });
    // Closes the video 0.5 s into its 2 s, before the reward is earned. The 5 s that follow leave
    // room for a late callback to show up.
    World().Advance(0.5);
    Sdk().CloseShowingAd();
    World().Advance(5.0);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsManagerTest, WithNoFillNothingWaitsOnAnAd) {
    Start(WorldOptions().WithFillRate(0.0).WithLatency(1.5));
    int rewards = 0;
    // Ten minutes of rewarded, direct and placement requests, all without an ad to show. None may
    // pay, block or stop the retries.
    for (int minute = 0; minute < 10; ++minute) {
        Ads().ShowRewardVideo("REWARDED_Revive", [&] { ++rewards; });
        Ads().ShowInter("INTER_Test");
        InterstitialShower::CheckPossibleToShowInterstitial("LevelFailed");
        World().Advance(60.0);
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Sdk().ShowingAd(), nullptr);
    EXPECT_TRUE(World().Context().GameAnalytics().IsInitialized()) << "analytics start whatever the fill";
    // Requests keep coming at most 64 s apart.
    double last = 0.0;
    // Loads of all formats are taken together. The limit is the 64 s cap, 1.5 s of latency and 0.1
    // s for frame steps, 65.6 s in all. As last starts at 0, the first load must also come within
    // that time.
    for (const auto& load : World().Recorder("ad_mediation").EventsNamed("load")) {
        EXPECT_LE(load["time"].get<double>() - last, 64.0 + 1.5 + 0.1);
        last = load["time"];
    }
    EXPECT_GT(World().Now() - last, 0.0);
    // The last load must be no older than one such gap, or the retries would have stopped before
    // the end of the run.
    EXPECT_LT(World().Now() - last, 64.0 + 1.5 + 0.1);
}

}  // namespace
}  // namespace game::test
