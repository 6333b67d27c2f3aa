/*
 * Exercises the delayed callback queue, the event recorder and the local ad mediation SDK, whose
 * callbacks arrive on later frames and not inside the call that caused them. The ad tests go
 * through one order: set the key, initialise, load, wait out the latency, show, then run until the
 * ad is gone. Counters and lists filled by the connected signals hold what arrived, so a test must
 * advance the world before it checks them.
 */
#include "ServicesTestWorld.h"

#include "engine/json/SafeJson.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game::test {
namespace {

TEST(SdkDispatcherTest, DeliversOnLaterPumpsAfterTheLatencyInOrder) {
    SdkDispatcher dispatcher;
    std::vector<std::string> delivered;
    dispatcher.Pump(0.0);
    dispatcher.Post(0.5, [&] { delivered.push_back("late"); });
    dispatcher.Post(0.0, [&] {
        delivered.push_back("soon");
        // Posted while pumping: not in this pump, even with no latency.
        dispatcher.Post(0.0, [&] { delivered.push_back("next"); });
    });
    dispatcher.Post(0.0, [&] { delivered.push_back("soon2"); });
    EXPECT_TRUE(delivered.empty()) << "nothing runs before a pump";
    dispatcher.Pump(0.1);
    EXPECT_EQ(delivered, (std::vector<std::string>{"soon", "soon2"}));
    // The callback posted during the pump at 0.1 has come due, but it had to wait for this
    // separate pump.
    dispatcher.Pump(0.2);
    EXPECT_EQ(delivered.back(), "next");
    // Pump takes absolute times: as steps, 0.1, 0.2 and 0.49 would add up to 0.79 and "late" would
    // already have run.
    dispatcher.Pump(0.49);
    EXPECT_EQ(delivered.size(), 3u);
    dispatcher.Pump(0.5);
    EXPECT_EQ(delivered.back(), "late");
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST(EventRecorderTest, AppendsEachEventAsOneWholeLineAndKeepsItInMemory) {
    TempFolder folder;
    double now = 1.25;
    // The clock captures now by reference; moving it to 2.0 later must not alter the 1.25 written
    // with the first event.
    EventRecorder recorder("game_analytics", folder.Path(), [&] { return now; });
    recorder.Record({{"event", "design"}, {"id", "A:B"}});
    now = 2.0;
    recorder.Record({{"event", "progression"}, {"status", "Start"}});

    std::ifstream file(folder.Path() / "analytics" / "game_analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) {
        nlohmann::json parsed;
        std::string error;
        ASSERT_TRUE(engine::ParseJsonSafe(line, parsed, error)) << error;
        lines.push_back(parsed);
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "design");
    EXPECT_EQ(lines[0]["time"], 1.25);
    EXPECT_EQ(lines[1]["seq"], 2);
    EXPECT_EQ(recorder.EventNames(), (std::vector<std::string>{"design", "progression"}));
}

TEST(EventRecorderTest, ALongRunKeepsEveryEventInTheFileAndOnlyTheLatestInMemory) {
    TempFolder folder;
    EventRecorder recorder("app_metrics", folder.Path());
    // An empty folder path means no file, so memory holds the sole copy and may drop nothing.
    EventRecorder unwritten("app_metrics", {});
    constexpr int kEvents = 3000;
    for (int i = 0; i < kEvents; ++i) {
        recorder.Record({{"event", "tick"}, {"n", i}});
        unwritten.Record({{"event", "tick"}, {"n", i}});
    }
    std::ifstream file(folder.Path() / "analytics" / "app_metrics.jsonl");
    int lines = 0;
    for (std::string line; std::getline(file, line);) ++lines;
    EXPECT_EQ(lines, kEvents);
    ASSERT_FALSE(recorder.Events().empty());
    EXPECT_LT(recorder.Events().size(), 1000u);
    EXPECT_EQ(recorder.Events().back()["n"], kEvents - 1);
    // The sequence number starts at 1 and goes on counting past events dropped from memory: n runs
    // from 0 to 2999, so the last event has n 2999 and seq 3000.
    EXPECT_EQ(recorder.Events().back()["seq"], kEvents);
    EXPECT_EQ(unwritten.Events().size(), static_cast<size_t>(kEvents)) << "with no file, memory has them all";
}

class AdMediationSdkTest : public ::testing::Test {
protected:
    static constexpr const char* kUnit = "0123456789abcdef";

    LocalAdMediationSdk& Sdk() { return world.Context().LocalAdMediation(); }
    void StartSdk() {
        Sdk().SetSdkKey("key");
        Sdk().InitializeSdk();
        // Initialisation completes on a later frame, so the world runs until it has. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(world.AdvanceUntil([&] { return Sdk().IsInitialized(); }, 5.0));
    }

    // Every load fills and is answered two seconds after the request, which is why the tests
    // advance 2.1 seconds before they show an ad.
    ServicesTestWorld world{WorldOptions().WithFillRate(1.0).WithLatency(2.0)};
};

TEST_F(AdMediationSdkTest, ConsentIsKeptAcrossLaunchesAndAnUnreadableStateIsAskedAgain) {
    EXPECT_FALSE(Sdk().IsUserConsentSet());
    Sdk().SetHasUserConsent(true);
    world.Relaunch();
    EXPECT_TRUE(Sdk().IsUserConsentSet());
    EXPECT_TRUE(Sdk().HasUserConsent());

    // JSON cut off in the middle of a word. The stream is a temporary that closes at the end of
    // the statement, so the text is on disk before the relaunch reads it.
    std::ofstream(world.DataFolder() / "sdk" / "ad_mediation.json") << "{\"consentSet\": tru";
    world.Relaunch();
    EXPECT_FALSE(Sdk().IsUserConsentSet());
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(world.DataFolder() / "sdk")) {
        // Comparing the position with 0 makes this a prefix test, so anything may follow ".bad" in
        // the name.
        keptAside |= entry.path().filename().string().find("ad_mediation.json.bad") == 0;
    }
    EXPECT_TRUE(keptAside) << "the unreadable file is kept aside, not lost";
}

TEST_F(AdMediationSdkTest, LoadsAnswerAfterTheLatencyAndFollowTheFillRate) {
    StartSdk();
    int loaded = 0, failed = 0;
    Sdk().OnInterstitialLoaded.Connect([&](const AdInfo&) { ++loaded; });
    Sdk().OnInterstitialLoadFailed.Connect([&](const std::string&, const AdError& error) {
        ++failed;
        EXPECT_EQ(error.Code, 204);
    });
    Sdk().LoadInterstitial(kUnit);
    // 1.9 seconds stop just short of the two-second latency; the next 0.2 carry the clock to 2.1,
    // past it.
    world.Advance(1.9);
    EXPECT_EQ(loaded, 0);
    world.Advance(0.2);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Sdk().IsInterstitialReady(kUnit));

    // With a fill rate of one half, about half of many loads fill.
    Sdk().Settings().FillRate = 0.5;
    Sdk().Settings().LoadLatencySeconds = 0.0;
    // The ad loaded above is still ready, so it is shown to its end and the count below starts
    // with nothing loaded.
    Sdk().ShowInterstitial(kUnit, "test");
    world.AdvanceUntil([&] { return Sdk().ShowingAd() == nullptr; }, 30.0);
    loaded = failed = 0;
    for (int i = 0; i < 400; ++i) {
        // A filled load leaves an ad ready, which is used up before the next request. Each pass
        // then makes one load and gets one answer, so loaded and failed add up to 400.
        if (Sdk().IsInterstitialReady(kUnit)) {
            Sdk().ShowInterstitial(kUnit, "test");
            world.AdvanceUntil([&] { return Sdk().ShowingAd() == nullptr; }, 30.0);
        }
        Sdk().LoadInterstitial(kUnit);
        world.Frames(2);
    }
    EXPECT_EQ(loaded + failed, 400);
    // The standard deviation of the filled share is sqrt(0.5 * 0.5 / 400) = 0.025, so 0.08 allows
    // a little over three of them.
    EXPECT_NEAR(loaded / 400.0, 0.5, 0.08);
}

TEST_F(AdMediationSdkTest, LoadsBeforeInitialisationFail) {
    std::optional<AdError> error;
    Sdk().OnRewardedAdLoadFailed.Connect([&](const std::string&, const AdError& e) { error = e; });
    Sdk().LoadRewardedAd(kUnit);
    // The refusal comes as a callback too, so the world runs past the two-second latency before
    // the check.
    world.Advance(2.5);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code, -1);
}

TEST_F(AdMediationSdkTest, RewardedAdPlaysToItsEndThenPaysTheRewardAndIsPaid) {
    StartSdk();
    Sdk().Settings().RewardedSeconds = 15.0;
    std::vector<std::string> callbacks;
    double revenue = 0.0;
    Sdk().OnRewardedAdDisplayed.Connect([&](const AdInfo&) { callbacks.push_back("displayed"); });
    Sdk().OnRewardedAdRevenuePaid.Connect([&](const AdInfo& info) {
        callbacks.push_back("revenue");
        revenue = info.Revenue;
    });
    Sdk().OnRewardedAdReceivedReward.Connect([&](const AdInfo& info, const AdReward&) {
        callbacks.push_back("reward:" + info.Placement);
    });
    Sdk().OnRewardedAdHidden.Connect([&](const AdInfo&) { callbacks.push_back("hidden"); });
    Sdk().LoadRewardedAd(kUnit);
    world.Advance(2.1);
    ASSERT_TRUE(Sdk().IsRewardedAdReady(kUnit));

    Sdk().ShowRewardedAd(kUnit, "REWARDED_Revive");
    EXPECT_TRUE(callbacks.empty()) << "callbacks come on later frames";
    ASSERT_NE(Sdk().ShowingAd(), nullptr);
    EXPECT_FALSE(Sdk().IsRewardedAdReady(kUnit)) << "a shown ad is used up";
    // At 14.5 of 15 seconds the ad is displayed and paid for, but the reward is still due.
    // Remaining is 15 - 14.5 = 0.5, and the slack of 0.05 covers a few frames of 1/60 second.
    world.Advance(14.5);
    EXPECT_EQ(callbacks, (std::vector<std::string>{"displayed", "revenue"}));
    EXPECT_NEAR(Sdk().ShowingAd()->Remaining(), 0.5, 0.05);
    world.Advance(1.0);
    EXPECT_EQ(callbacks, (std::vector<std::string>{"displayed", "revenue", "reward:REWARDED_Revive", "hidden"}));
    const AdNetworkSettings& settings = Sdk().Settings();
    EXPECT_GE(revenue, settings.RewardedRevenueMin);
    EXPECT_LE(revenue, settings.RewardedRevenueMax);
}

// An overlay that leaves closing to its caller: the ad stays up after its time has run out, until
// CloseShowingAd. At that moment it notes whether playback had finished; closedEarly is empty
// until the first close.
class KeepsOpenPresenter : public IAdPresenter {
public:
    bool ClosesWhenFinished() const override { return false; }
    void OnAdOpened(const AdPlayback&) override { ++opened; }
    void OnAdClosed(const AdPlayback& playback) override { closedEarly = !playback.Finished(); }
    int opened = 0;
    std::optional<bool> closedEarly;
};

TEST_F(AdMediationSdkTest, AnOverlayClosingARewardedAdEarlyGetsNoReward) {
    StartSdk();
    KeepsOpenPresenter presenter;
    Sdk().SetPresenter(&presenter);
    int rewards = 0, hidden = 0;
    Sdk().OnRewardedAdReceivedReward.Connect([&](const AdInfo&, const AdReward&) { ++rewards; });
    Sdk().OnRewardedAdHidden.Connect([&](const AdInfo&) { ++hidden; });
    // Plays one ad from load to a close by hand. A shown ad is used up, so each call loads a new
    // one, and the counters add up over both calls.
    auto watch = [&](double secondsBeforeClose) {
        Sdk().LoadRewardedAd(kUnit);
        world.Advance(2.1);
        Sdk().ShowRewardedAd(kUnit, "REWARDED_RageMode");
        world.Advance(secondsBeforeClose);
        ASSERT_NE(Sdk().ShowingAd(), nullptr) << "the overlay keeps the ad until its close button";
        Sdk().CloseShowingAd();
        world.Frames(2);
    };
    watch(5.0);
    EXPECT_EQ(presenter.opened, 1);
    EXPECT_EQ(presenter.closedEarly, true);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(hidden, 1);

    // One second past the full length the same manual close counts as finished, so this time the
    // reward is paid.
    watch(Sdk().Settings().RewardedSeconds + 1.0);
    EXPECT_EQ(presenter.closedEarly, false);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(hidden, 2);
}

TEST_F(AdMediationSdkTest, RevenueIsDrawnFromTheSeededRandomSource) {
    auto revenues = [](uint64_t seed) {
        // Each run has its own world and data folder, so the seed is the only thing that differs
        // between runs.
        ServicesTestWorld run(WorldOptions().WithFillRate(1.0).WithLatency(0.0).WithSeed(seed));
        LocalAdMediationSdk& sdk = run.Context().LocalAdMediation();
        sdk.SetSdkKey("key");
        sdk.InitializeSdk();
        run.Advance(1.0);
        std::vector<double> paid;
        sdk.OnAdRevenuePaid.Connect([&](const AdInfo& info) { paid.push_back(info.Revenue); });
        for (int i = 0; i < 3; ++i) {
            sdk.LoadInterstitial(kUnit);
            run.Frames(2);
            sdk.ShowInterstitial(kUnit, "p");
            run.AdvanceUntil([&] { return sdk.ShowingAd() == nullptr; }, 30.0);
        }
        return paid;
    };
    const auto first = revenues(11);
    ASSERT_EQ(first.size(), 3u);
    // The doubles are compared exactly on purpose: one seed must repeat the same draws in the same
    // order.
    EXPECT_EQ(first, revenues(11));
    EXPECT_NE(first, revenues(12));
}

}  // namespace
}  // namespace game::test
