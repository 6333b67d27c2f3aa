/*
 * Checks what the analytics senders and providers deliver by comparing the records that the local
 * SDKs keep with expected JSON. The sender tests initialise game analytics themselves and look at
 * how one call is split over three SDKs. The manager tests start the providers, wait for the app
 * analytics dependency check, and then run frames so that its continuation can report the consent.
 * The date tests at the end stand alone and need no services world.
 */
#include "ServicesTestWorld.h"

#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/AppAnalyticsProvider.h"
#include "game/services/analytics/DateTimeExtensions.h"
#include "game/services/core/DateTimeText.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using nlohmann::ordered_json;

// The fields of a record other than the recorder's own.
ordered_json Payload(const ordered_json& record) {
    // Works on a copy, as the recorder's own entries are const. The sequence number and time
    // depend on the run and would defeat an exact comparison.
    ordered_json payload = record;
    for (const char* own : {"sdk", "seq", "time"}) payload.erase(own);
    return payload;
}

std::vector<ordered_json> Payloads(const EventRecorder& recorder) {
    std::vector<ordered_json> payloads;
    for (const auto& record : recorder.Events()) payloads.push_back(Payload(record));
    return payloads;
}

class AnalyticsEventSenderTest : public ::testing::Test {
protected:
    // The SDK is started up front because events sent before that carry an extra before_start
    // field, which the expected payloads below do not have. The keys are 32 and 40 characters
    // long; shorter ones can be refused with an exception.
    void SetUp() override { world.Context().LocalGameAnalytics().Initialize(std::string(32, 'a'), std::string(40, 'b')); }

    ServicesTestWorld world;
};

// One call and the payloads it must add to each SDK. An empty list is also a check: that SDK must
// receive nothing.
struct SenderCase {
    const char* name;
    std::function<void()> send;
    std::vector<ordered_json> gameAnalytics;
    std::vector<ordered_json> appAnalytics;
    std::vector<ordered_json> appMetrics;
};

TEST_F(AnalyticsEventSenderTest, EachOperationReachesEachSdkUnderItsNameFormat) {
    // Game analytics joins all parts of a design event with colons, while the app metrics keep the
    // first two: "Upgrade", "Health" and 5 become "Upgrade:Health:5" in one and {"Upgrade":
    // "Health"} in the other. Numbers in an id drop a zero fraction, so 12.0 is written 12 and 2.5
    // stays 2.5. App analytics gets the progression event but no design or ad event.
    const std::vector<SenderCase> cases = {
        {"progression",
         [] { AnalyticsEventSender::SendProgressionEvent(ProgressionStatus::Complete, "Level", "12"); },
         {{{"event", "progression"}, {"status", "Complete"}, {"progression", "Level_12"}}},
         {{{"event", "Complete_Level_12"}, {"params", ordered_json::object()}}},
         {{{"event", "progression_Complete"}, {"params", {{"Level", "12"}}}}}},
        {"design with a value",
         [] { AnalyticsEventSender::SendDesignEvent("SkinStoreOpening", 7.0f); },
         {{{"event", "design"}, {"id", "SkinStoreOpening"}, {"value", 7.0}}},
         {},
         {{{"event", "Design"}, {"params", {{"SkinStoreOpening", 7.0}}}}}},
        {"design of two texts",
         [] { AnalyticsEventSender::SendDesignEvent("Shop", "Open"); },
         {{{"event", "design"}, {"id", "Shop:Open"}}},
         {},
         {{{"event", "Design"}, {"params", {{"Shop", "Open"}}}}}},
        {"design of three texts",
         [] { AnalyticsEventSender::SendDesignEvent("BoughtMetaBuilding", "Kitchen", "Table_2"); },
         {{{"event", "design"}, {"id", "BoughtMetaBuilding:Kitchen:Table_2"}}},
         {},
         {{{"event", "Design"}, {"params", {{"BoughtMetaBuilding", "Kitchen"}}}}}},
        {"design with a number in its name",
         [] { AnalyticsEventSender::SendDesignEvent("Upgrade", "Health", 5.0f); },
         {{{"event", "design"}, {"id", "Upgrade:Health:5"}}},
         {},
         {{{"event", "Design"}, {"params", {{"Upgrade", "Health"}}}}}},
        {"design with two numbers in its name",
         [] { AnalyticsEventSender::SendDesignEvent("Meta", "Room", 2.5f, 12.0f); },
         {{{"event", "design"}, {"id", "Meta:Room:2.5:12"}}},
         {},
         {{{"event", "Design"}, {"params", {{"Meta", "Room"}}}}}},
        {"ad",
         [] { AnalyticsEventSender::SendAdEvent("Interstitial", "ByTime"); },
         {},
         {},
         {{{"event", "Ad"}, {"params", {{"Interstitial", "ByTime"}}}}}},
    };
    for (const SenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders keep filling across the cases, so the sizes before the call mark where
        // this case's events begin.
        const size_t ga = world.Recorder("game_analytics").Events().size();
        const size_t aa = world.Recorder("app_analytics").Events().size();
        const size_t am = world.Recorder("app_metrics").Events().size();
        c.send();
        // Returns the payloads after the first "from" records, so an unexpected extra event fails
        // the comparison as well as a missing one.
        auto since = [](const EventRecorder& recorder, size_t from) {
            auto all = Payloads(recorder);
            return std::vector<ordered_json>(all.begin() + static_cast<long>(from), all.end());
        };
        EXPECT_EQ(since(world.Recorder("game_analytics"), ga), c.gameAnalytics);
        EXPECT_EQ(since(world.Recorder("app_analytics"), aa), c.appAnalytics);
        EXPECT_EQ(since(world.Recorder("app_metrics"), am), c.appMetrics);
    }
}

TEST(AnalyticsEventSenderWithoutServicesTest, SendingWithNoServicesLayerIsHarmless) {
    // This test makes no world. The assertion also confirms that no context is left over from an
    // earlier test, without which the calls below would not test the missing layer. They pass by
    // returning without a crash or an exception.
    ASSERT_EQ(VexaroContext::Current(), nullptr);
    AnalyticsEventSender::SendProgressionEvent(ProgressionStatus::Fail, "Level", "3");
    AnalyticsEventSender::SendDesignEvent("A", 1.0f);
    AnalyticsEventSender::SendAdEvent("Interstitial", "MedKit");
}

TEST(GameAnalyticsSdkTest, EventsBeforeInitialisationAreKeptAndMarked) {
    ServicesTestWorld world;
    AnalyticsEventSender::SendProgressionEvent(ProgressionStatus::Start, "Level", "1");
    // Refused keys leave the SDK uninitialised, so a second call with keys of the right length can
    // still start it, and the event sent earlier must survive the failed attempt.
    EXPECT_THROW(world.Context().GameAnalytics().Initialize("short", "keys"), std::invalid_argument);
    EXPECT_FALSE(world.Context().GameAnalytics().IsInitialized());
    world.Context().GameAnalytics().Initialize(std::string(32, 'a'), std::string(40, 'b'));
    AnalyticsEventSender::SendDesignEvent("Upgrade", "Coins", 2.0f);
    const auto payloads = Payloads(world.Recorder("game_analytics"));
    // The early event comes first and bears the mark; the one sent after the start has none.
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_EQ(payloads[0], (ordered_json{{"event", "progression"}, {"status", "Start"}, {"progression", "Level_1"},
                                         {"before_start", true}}));
    EXPECT_EQ(payloads[1], (ordered_json{{"event", "design"}, {"id", "Upgrade:Coins:2"}}));
}

class AnalyticsManagerTest : public ::testing::Test {
protected:
    // The dependency check finishes away from the main thread, and its continuation runs in later
    // frames. Waiting first and then running frames makes the consent event certain to be
    // recorded; frames alone might be over before the check is.
    void Initialize(bool hasUserConsent) {
        AnalyticsManager::Initialize(hasUserConsent);
        world.Context().LocalAppAnalytics().WaitForDependencyCheck();
        world.Frames(30);
    }

    ServicesTestWorld world;
};

TEST_F(AnalyticsManagerTest, ProvidersStartInOrderAndReportTheConsent) {
    const auto& providers = AnalyticsManager::AnalyticsProviders();
    // The order matters to the failure test below, where a provider that comes after the failing
    // one must still start.
    std::vector<std::string> names;
    for (const auto& provider : providers) names.emplace_back(provider->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"AttributionAnalyticsProvider", "GameEventsAnalyticsProvider",
                                               "SocialAnalyticsProvider", "AppAnalyticsProvider"}));

    // The consent is given to the mediation SDK as well as to the manager, and before the
    // providers start.
    world.Context().AdMediation().SetHasUserConsent(true);
    Initialize(true);
    EXPECT_TRUE(world.Context().GameAnalytics().IsInitialized());
    EXPECT_EQ(world.Context().LocalGameAnalytics().Build(), world.Context().Build().AppVersion);
    EXPECT_TRUE(world.Context().Social().IsInitialized());
    EXPECT_TRUE(world.Context().LocalSocial().AdvertiserIdCollectionEnabled());
    // With consent, the social SDK is expected to have an empty list of data processing options.
    EXPECT_EQ(world.Context().LocalSocial().DataProcessingOptions(), std::vector<std::string>{});
    EXPECT_NE(AppAnalyticsProvider::App(), nullptr);
    // The whole list is compared, so the consent must be reported once and nothing else sent. The
    // flag travels as the text "True", not as a JSON boolean.
    EXPECT_EQ(Payloads(world.Recorder("app_analytics")),
              (std::vector<ordered_json>{{{"event", "hasUserConsent"}, {"params", {{"has", "True"}}}}}));
    for (const char* line : {"[Vexaro SDK] Gamestats initialized", "[Vexaro SDK] HasUserConsent TRUE, pass TRUE LDU flags to SocialSdk",
                             "[Vexaro SDK] Circlenet initialized"}) {
        EXPECT_TRUE(world.Logs().Contains(line)) << line;
    }
}

TEST_F(AnalyticsManagerTest, AProviderThatFailsIsLoggedAndTheOthersStillStart) {
    // Game analytics keys that the SDK refuses.
    VexaroSettings settings = *world.Context().SettingsAsset();
    // The settings are copied, changed and set again before Initialize, so the provider finds the
    // empty key when it starts.
    settings.gameEventsAndroidGameKey.clear();
    world.Context().SetSettingsAsset(settings);
    Initialize(false);
    // The text is matched as the manager writes it, so a change of wording there has to be made
    // here too.
    EXPECT_TRUE(world.Logs().Contains("[Vexaro SDK] Cannot initilize analytic provider GameEventsAnalyticsProvider",
                                      engine::LogLevel::Error));
    EXPECT_FALSE(world.Context().GameAnalytics().IsInitialized());
    // The social provider comes after the game events one in the list, so its start shows that the
    // loop went on past the failure.
    EXPECT_TRUE(world.Context().Social().IsInitialized());
    EXPECT_FALSE(world.Logs().Contains("pass TRUE LDU flags to SocialSdk")) << "no consent was given";
    EXPECT_EQ(Payloads(world.Recorder("app_analytics")).back()["params"]["has"], "False");
}

TEST(AppAnalyticsProviderTest, UnresolvedDependenciesAreLoggedAndTheConsentStillReported) {
    // Without its application id the app analytics SDK fails its dependency check.
    ServicesTestWorld world(WorldOptions().WithContent(
        [](const TestContent& content) { content.Set("BuildSettings.json", "appAnalyticsAppId", ""); }));
    AnalyticsManager::Initialize(true);
    world.Context().LocalAppAnalytics().WaitForDependencyCheck();
    // The check itself is over at this point, but no frame has run since, so nothing may have been
    // sent yet.
    EXPECT_TRUE(world.Recorder("app_analytics").Events().empty()) << "the continuation waits for the main thread";
    world.Advance(0.2);
    EXPECT_TRUE(world.Logs().Contains("Could not resolve all Cloudnest dependencies: UnavailableInvalid", engine::LogLevel::Error));
    // A failed check leaves no app object, yet the consent event is still sent, as the next
    // comparison shows.
    EXPECT_EQ(AppAnalyticsProvider::App(), nullptr);
    EXPECT_EQ(Payloads(world.Recorder("app_analytics")),
              (std::vector<ordered_json>{{{"event", "hasUserConsent"}, {"params", {{"has", "True"}}}}}));
}

TEST(DateTimeExtensionsTest, CountsSecondsFromTheStartOfTheEra) {
    using namespace std::chrono;
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(SmallestDateTime()), 0.0);
    // One day and one hour after the start: 86400 + 3600 = 90000 seconds.
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(LocalDateTime(local_days(year(1) / January / 2)) + hours(1)), 86400.0 + 3600.0);
    // 1 January 2000 is 730119 days after 1 January of year 1.
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(LocalDateTime(local_days(year(2000) / January / 1))), 730119.0 * 86400.0);
}

}  // namespace
}  // namespace game::test
