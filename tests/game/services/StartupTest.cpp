/*
 * Runs the startup of the services on a simulated clock: settings and user id, app-open and
 * retention events, consent, and the SDKs that wait for it. A test creates the root in a scene,
 * runs frames, then judges by the log, the preferences and the recorded SDK calls. A second launch
 * is a relaunch over the same data folder followed by a new root. The clock belongs to the
 * context, so it has to be set again after each relaunch.
 */
#include "ServicesTestWorld.h"

#include "game/services/ads/AdsManager.h"
#include "game/services/core/DateTimeText.h"
#include "game/services/vexaro/ConsentDialog.h"
#include "game/services/vexaro/OpenEventScript.h"
#include "game/services/vexaro/Settings.h"
#include "game/services/vexaro/VexaroInternalBehaviour.h"
#include "game/services/vexaro/VexaroRoot.h"

#include <gtest/gtest.h>

#include <regex>

namespace game::test {
namespace {

using namespace std::chrono;

// A full hour of a calendar day. Local time points carry no time zone, so adding hours to one
// never meets a daylight saving change.
LocalDateTime At(int y, unsigned m, unsigned d, int hour = 0) {
    return LocalDateTime(local_days(year(y) / month(m) / day(d))) + hours(hour);
}

// The tokens of the calls recorded as "event", in order. Other recorded calls are left out, so
// comparing the result with a list checks exactly which events were tracked, how often and in what
// order.
std::vector<std::string> AttributionTokens(const EventRecorder& recorder) {
    std::vector<std::string> tokens;
    for (const auto& event : recorder.EventsNamed("event")) tokens.push_back(event["token"]);
    return tokens;
}

class StartupTest : public ::testing::Test {
protected:
    // A launch of the game's services: the root on a top-level object of the start scene.
    engine::Entity& Launch() {
        // Set before the root exists, because the first run stamps its start date from this clock.
        world.Context().Clock().SetFixed(now);
        return VexaroRoot::Create(world.World().CreateScene("Start"));
    }
    // The new context has a new clock, which Launch sets to the current value of now; to let time
    // pass between launches, a test moves now first.
    void Relaunch() {
        world.Relaunch();
        Launch();
    }
    // False when ten simulated seconds pass without the log line, so callers assert on the result.
    // The default world is headless and gets there without a player accepting anything.
    bool RunUntilServicesAreUp() {
        return world.AdvanceUntil([&] { return world.Logs().Contains("VexaroSDK initialized!"); }, 10.0);
    }

    ServicesTestWorld world;
    // Late in the evening on purpose: ten hours later it is already the next calendar day, but not
    // yet one whole day on.
    LocalDateTime now = At(2026, 3, 7, 21);
};

TEST_F(StartupTest, FirstLaunchCreatesTheSettingsAndASecondLaunchKeepsThem) {
    Launch();
    ASSERT_TRUE(RunUntilServicesAreUp());
    engine::Preferences& prefs = world.Prefs();
    // The fallback -1 tells a stored value from a key that was never written.
    EXPECT_EQ(prefs.GetInt(Settings::VIBRO_KEY, -1), 1);
    EXPECT_EQ(prefs.GetInt(Settings::SOUND_KEY, -1), 1);
    // Month, day and year without leading zeros, read back below as the seventh of March.
    EXPECT_EQ(prefs.GetString(Settings::START_GAME_STAMP), "3/7/2026");
    EXPECT_EQ(Settings::GetStartGameDate(), local_days(year(2026) / March / 7));
    const std::string userId = prefs.GetString(Settings::USER_ID);
    // The form of a random (version 4) UUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(userId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << userId;
    EXPECT_EQ(Settings::UserId(), userId);
    EXPECT_TRUE(Settings::IsFirstRun());
    EXPECT_EQ(world.Context().LocalAdMediation().UserId(), userId) << "the mediation SDK gets the user id";

    // 21:00 plus 30 hours is 03:00 on March 9, so a stamp written anew by the second launch would
    // read 3/9/2026.
    now += hours(30);
    Relaunch();
    ASSERT_TRUE(RunUntilServicesAreUp());
    EXPECT_FALSE(Settings::IsFirstRun());
    EXPECT_EQ(world.Prefs().GetString(Settings::USER_ID), userId);
    EXPECT_EQ(world.Prefs().GetString(Settings::START_GAME_STAMP), "3/7/2026");
}

TEST_F(StartupTest, StoredTogglesWithoutAUserIdGetANewId) {
    // Toggles stored before the root is created look like those of an earlier launch: it is no
    // first run, their values stay, and only the missing id is made.
    world.Prefs().SetInt(Settings::VIBRO_KEY, 0);
    world.Prefs().SetInt(Settings::SOUND_KEY, 1);
    Launch();
    world.Frames(1);
    EXPECT_FALSE(Settings::IsFirstRun());
    EXPECT_FALSE(Settings::VibrationIsActive());
    EXPECT_TRUE(Settings::SoundIsActive());
    EXPECT_EQ(Settings::UserId().size(), 36u);
    EXPECT_EQ(world.Prefs().GetString(Settings::USER_ID), Settings::UserId());
    // No start date is made up for such a player, so reading it gives the smallest date, cut down
    // to a day.
    EXPECT_FALSE(world.Prefs().HasKey(Settings::START_GAME_STAMP));
    EXPECT_EQ(Settings::GetStartGameDate(), floor<days>(SmallestDateTime()));
}

TEST_F(StartupTest, RetentionIsTrackedOnlyOnALaunchOneWholeDayAfterTheFirst) {
    const std::string appOpen = world.Context().Build().AppOpenToken;
    const std::string retention = world.Context().Build().RetentionToken;
    struct Case {
        int hoursLater;
        bool tracked;
    };
    // Whole days since the first launch decide: 10 hours make 0, 30 make 1 and 50 make 2, and only
    // 1 is tracked. Calendar days would not do, as 10 hours after 21:00 is already March 8.
    for (const Case c : {Case{10, false}, Case{30, true}, Case{50, false}}) {
        SCOPED_TRACE(c.hoursLater);
        // A world of its own gives each case a fresh data folder, so no launch date carries over
        // from the case before.
        ServicesTestWorld run;
        run.Context().Clock().SetFixed(now);
        VexaroRoot::Create(run.World().CreateScene("Start"));
        run.Frames(5);
        run.Relaunch();
        run.Context().Clock().SetFixed(now + hours(c.hoursLater));
        VexaroRoot::Create(run.World().CreateScene("Start"));
        run.Frames(5);
        // The recorder belongs to the second launch's context, so the app-open event of the first
        // launch is not in its list.
        std::vector<std::string> expected{appOpen};
        if (c.tracked) expected.push_back(retention);
        EXPECT_EQ(AttributionTokens(run.Recorder("attribution")), expected);
        EXPECT_EQ(run.Logs().Contains("[Vexaro SDK] Retention event tracked"), c.tracked);
        EXPECT_TRUE(run.Logs().Contains("[Vexaro SDK] App open event tracked"));
    }
}

TEST_F(StartupTest, AnUnreadableLaunchDateSendsNoRetention) {
    // A stored text that is no date costs only the retention event; the app-open event is still
    // sent.
    world.Prefs().SetString(OpenEventScript::kLaunchDateKey, "yesterday-ish");
    Launch();
    world.Frames(5);
    EXPECT_EQ(AttributionTokens(world.Recorder("attribution")), std::vector<std::string>{world.Context().Build().AppOpenToken});
}

TEST_F(StartupTest, ConsentGatesTheStartOfTheServicesInOrder) {
    ServicesTestWorld windowed(WorldOptions().Windowed());
    VexaroRoot::Create(windowed.World().CreateScene("Start"));
    // Time enough for a start that did not wait for consent to show itself in the checks below.
    windowed.Advance(5.0);
    ConsentDialog* dialog = windowed.World().FindFirstOfType<ConsentDialog>();
    ASSERT_TRUE(dialog && dialog->IsShowing()) << "with a window the dialog waits for the player";
    EXPECT_FALSE(windowed.Context().AdMediation().IsInitialized());
    EXPECT_FALSE(windowed.Context().GameAnalytics().IsInitialized());
    EXPECT_TRUE(windowed.Logs().Contains("[Vexaro SDK] MediationSdk.HasUserConsent:False"));
    EXPECT_TRUE(windowed.Logs().Contains("[Vexaro SDK] MediationSdk.IsUserConsentSet:False"));
    EXPECT_FALSE(windowed.Logs().Contains("init all SDKs"));

    // Accepting takes effect at once: the stored key and the SDK's consent are checked with no
    // frame in between.
    dialog->Accept();
    EXPECT_EQ(windowed.Prefs().GetInt(ConsentDialog::kAcceptedKey), 1);
    EXPECT_TRUE(windowed.Context().AdMediation().HasUserConsent());
    ASSERT_TRUE(windowed.AdvanceUntil([&] { return windowed.Logs().Contains("VexaroSDK initialized!"); }, 5.0));
    // The game stats are logged after the line just awaited, so the world runs on before they are
    // checked.
    windowed.Advance(2.0);
    EXPECT_TRUE(AdsManager::Instance()->AdsInit());
    EXPECT_TRUE(windowed.Context().GameAnalytics().IsInitialized());
    const LogCapture& logs = windowed.Logs();
    const std::vector<const char*> order = {
        "[Vexaro SDK] HasUserConsent TRUE, pass TRUE LDU flags to SocialAdNetwork",
        "[Vexaro SDK] MediationSdk.IsUserConsentSet now is TRUE, init all SDKs",
        "<color=#00FF00>[Vexaro SDK] VexaroSDK initialized!</color>",
        "[Vexaro SDK] Gamestats initialized",
    };
    // Comparing neighbours proves the whole order. A missing line has index -1, which fails as the
    // later of a pair but passes as the first of all; the check after the loop covers that one.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        EXPECT_LT(logs.IndexOf(order[i]), logs.IndexOf(order[i + 1])) << order[i] << " before " << order[i + 1];
    }
    EXPECT_GE(logs.IndexOf(order.front()), 0);
    // The mediation SDK: consent, then start, then the banner, interstitial and rewarded units.
    std::vector<std::string> calls;
    // Repeats in a row are folded into one, so a call made several times running takes a single
    // place among the six names compared.
    for (const auto& name : windowed.Recorder("ad_mediation").EventNames()) {
        if (calls.empty() || calls.back() != name) calls.push_back(name);
    }
    const std::vector<std::string> head(calls.begin(), calls.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"set_consent", "set_data_processing_options", "initialize", "initialized",
                                              "banner_create", "banner_show"}));

    // Once set, consent is never asked again.
    windowed.Relaunch();
    VexaroRoot::Create(windowed.World().CreateScene("Start"));
    windowed.Advance(3.0);
    // The second launch still creates the dialog object; it just stays shut, because the consent
    // was kept in the data folder.
    EXPECT_FALSE(windowed.World().FindFirstOfType<ConsentDialog>()->IsShowing());
    EXPECT_TRUE(windowed.Context().AdMediation().IsInitialized());
}

TEST_F(StartupTest, TheConsentDialogShowsTheTextWithItsTwoLinks) {
    Launch();
    ConsentDialog* dialog = world.World().FindFirstOfType<ConsentDialog>();
    ASSERT_NE(dialog, nullptr);
    const VexaroSettings& settings = *world.Context().SettingsAsset();
    EXPECT_EQ(dialog->Text(), "To use \"Brimwarden\" you must agree to our <link=\"" + settings.termsOfServiceLink +
                                  "\"><u>Terms Of Conditions</u></link> and <link=\"" + settings.privacyPolicyLink +
                                  "\"><u>Privacy Policy</u></link>.");
    std::vector<std::string> opened;
    // This opener only notes the address, so the test sees which links are opened and in what
    // order.
    dialog->SetLinkOpener([&](const std::string& address) { opened.push_back(address); });
    for (const ConsentLink& link : dialog->Links()) dialog->OpenLink(link.Address);
    EXPECT_EQ(opened, (std::vector<std::string>{settings.termsOfServiceLink, settings.privacyPolicyLink}));
}

TEST_F(StartupTest, AMissingLinkKeepsTheDialogShutAndTheGameGoingOn) {
    struct Case {
        const char* field;
        const char* log;
        const char* parameter;
    };
    for (const Case c : {Case{"termsOfServiceLink", "[Vexaro SDK] Terms of Service link must be filled in Vexaro Settings",
                              "Terms of Service"},
                         Case{"privacyPolicyLink", "[Vexaro SDK] Privacy Policy link must be filled in Vexaro Settings",
                              "Privacy Policy"}}) {
        SCOPED_TRACE(c.field);
        ServicesTestWorld run(WorldOptions().WithContent([&](const TestContent& content) {
            // Two blanks instead of an empty text: a link of nothing but spaces must count as
            // missing too.
            content.Set("Settings.json", c.field, "  ");
        }));
        VexaroRoot::Create(run.World().CreateScene("Start"));
        run.Advance(3.0);
        EXPECT_TRUE(run.Logs().Contains(c.log, engine::LogLevel::Error));
        EXPECT_FALSE(run.Context().AdMediation().IsInitialized());
        ConsentDialog* dialog = run.World().FindFirstOfType<ConsentDialog>();
        try {
            // Startup logs the missing link and stops short of the ad SDK, while a direct call to
            // Show throws and names the parameter. Reaching the next line means that it did not
            // throw.
            dialog->Show([] {});
            ADD_FAILURE() << "the dialog must refuse to open";
        } catch (const MissingArgumentError& error) {
            EXPECT_EQ(error.ParameterName(), c.parameter);
        }
    }
}

TEST_F(StartupTest, ARootBelowAnotherObjectOrWithoutSettingsStopsAtCreation) {
    engine::Scene& scene = world.World().CreateScene("Start");
    engine::Entity& parent = scene.CreateEntity("Parent");
    // Below a parent the behaviour logs an error and never becomes the shared instance.
    scene.CreateEntity("Nested", &parent.GetTransform()).AddComponent<VexaroInternalBehaviour>();
    world.Frames(3);
    EXPECT_TRUE(world.Logs().Contains("[Vexaro SDK] Vexaro prefab must be at the Root level.", engine::LogLevel::Error));
    EXPECT_EQ(VexaroInternalBehaviour::Instance(), nullptr);

    // The edit runs on the content copy before the first launch, so the context never sees a
    // settings file.
    ServicesTestWorld bare(WorldOptions().WithContent([](const TestContent& content) { content.Remove("Settings.json"); }));
    bare.World().CreateScene("Start").CreateEntity("Vexaro").AddComponent<VexaroInternalBehaviour>();
    bare.Frames(3);
    EXPECT_TRUE(bare.Logs().Contains("[Vexaro SDK] Cannot find Vexaro settings file.", engine::LogLevel::Error));
    EXPECT_FALSE(bare.Logs().Contains("MediationSdk.HasUserConsent")) << "the loading sequence never starts";
}

TEST_F(StartupTest, OnlyTheFirstOfTwoRootsSurvives) {
    engine::Entity& first = Launch();
    engine::Scene& scene = world.World().CreateScene("Again");
    engine::Entity& second = VexaroRoot::Create(scene);
    // The second root is destroyed while the world runs, after which the plain reference must not
    // be used; the Ref can still tell that it is gone.
    const engine::Ref<engine::Entity> secondRef(second);
    world.Advance(1.0);
    EXPECT_FALSE(secondRef.IsAlive());
    EXPECT_EQ(VexaroInternalBehaviour::Instance(), first.GetComponent<VexaroInternalBehaviour>());
    // The survivor has left the scene it was created in and lives in the persistent one.
    EXPECT_EQ(&VexaroInternalBehaviour::Instance()->GetEntity().GetScene(), &world.World().PersistentScene());
    // One consent line and one app-open event show that the second root did not go through the
    // startup as well.
    EXPECT_EQ(world.Logs().Count("MediationSdk.HasUserConsent:"), 1);
    EXPECT_EQ(AttributionTokens(world.Recorder("attribution")).size(), 1u) << "one app-open event";
}

TEST_F(StartupTest, ResumingRestartsTheAttributionSession) {
    Launch();
    ASSERT_TRUE(RunUntilServicesAreUp());
    const int sessions = world.Context().LocalAttribution().SessionCount();
    EXPECT_EQ(sessions, 1);
    // A pause alone leaves the count at 1; it is the return from it that opens session 2.
    world.World().SetApplicationPaused(true);
    EXPECT_EQ(world.Context().LocalAttribution().SessionCount(), 1);
    world.World().SetApplicationPaused(false);
    EXPECT_EQ(world.Context().LocalAttribution().SessionCount(), 2);
}

// Takes the services through startup, half a minute of running, a pause and a resume, then
// searches everything logged for each key, id and token, the probe address and the user id.
TEST(ServicesSecretsTest, NoKeyIdOrTokenIsEverLogged) {
    // A probe address on this machine that nobody serves: probes run and fail.
    ServicesTestWorld world(WorldOptions().WithContent([](const TestContent& content) {
        content.Set("BuildSettings.json", "internetProbeAddress", "http://127.0.0.1:9/probe");
    }));
    VexaroRoot::Create(world.World().CreateScene("Start"));
    ASSERT_TRUE(world.AdvanceUntil([&] { return world.Logs().Contains("VexaroSDK initialized!"); }, 10.0));
    world.Advance(30.0);
    world.World().SetApplicationPaused(true);
    world.World().SetApplicationPaused(false);
    const VexaroBuildSettings& build = world.Context().Build();
    const VexaroSettings& settings = *world.Context().SettingsAsset();
    const std::string logs = world.Logs().All();
    for (const std::string& secret :
         {build.MediationSdkKey, build.BannerAdUnit, build.InterstitialAdUnit, build.RewardedAdUnit, build.AttributionAppToken,
          build.AppOpenToken, build.RetentionToken, build.AppMetricsApiKey, build.AppAnalyticsAppId, build.InternetProbeAddress,
          settings.gameEventsAndroidGameKey, settings.gameEventsAndroidSecretKey, settings.gameEventsIosGameKey,
          settings.gameEventsIosSecretKey, settings.socialAppId, Settings::UserId()}) {
        // An empty text is found at position 0 of any log, so a blank setting must stop the test
        // here and not pass for a leak below.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(logs.find(secret), std::string::npos) << "a secret was logged";
    }
}

}  // namespace
}  // namespace game::test
