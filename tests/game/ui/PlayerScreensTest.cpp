/*
 * Plays through the consent dialog, rewarded ads, the pause menu and the settings panel in a
 * complete headless game with the player's screens switched on. Each test starts from a launch
 * that has reached the main menu, and most accept the terms first, because ads and analytics wait
 * for that answer. Buttons are pressed by name through the UI, and time passes only when a test
 * steps the session. Launching again keeps the data folder, which is how the tests show that
 * answers and settings survive a restart.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/core/ContentLoader.h"
#include "game/base/EventManager.h"
#include "game/session/GameSession.h"
#include "game/core/GameStateManager.h"
#include "game/base/GameSystems.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/vexaro/ConsentDialog.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/overlays/AdOverlay.h"
#include "game/ui/overlays/ConsentDialogView.h"
#include "game/ui/overlays/NoticeToast.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace game {
namespace {

// The whole game headless with the screens a player meets in a window: the consent dialog that
// waits for its answer, the ads' overlay that waits for its close button, the pause menu.
class PlayerScreensTest : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }
    // Ends the game while the data folder still exists.
    void TearDown() override { _session.reset(); }

    // Starts the game, or restarts it over the same data. References from Find belong to the
    // session that is dropped here, so they must be fetched again afterwards.
    void Launch(std::optional<double> fillRate = std::nullopt) {
        // The old session has to end first. Assigning the new one directly would construct it
        // while the old one was still running on the same folder.
        _session.reset();
        SessionOptions options;
        options.dataDir = _data.Path();
        options.playerScreens = true;
        options.adFillRate = fillRate;
        _session = std::make_unique<GameSession>(options);
        _session->Boot();
        // A failed ASSERT in a helper leaves only the helper. In SetUp that also skips the test
        // body, but when a test calls Launch itself, the test goes on after the recorded failure.
        ASSERT_TRUE(RunUntil([&] { return State() && State()->CurrentGameState() == GameState::MainMenu; }));
    }

    engine::World& World() { return _session->GetWorld(); }
    engine::UiSystem& Ui() { return GameSystems::Of(World())->Ui(); }
    template <typename T>
    T& Find() {
        // Throws when nothing is found, so callers can use the reference without a check and a
        // missing screen fails the test with its type name.
        T* found = World().FindFirstOfType<T>(true);
        if (!found) throw std::runtime_error("no " + engine::TypeName<T>());
        return *found;
    }
    GameStateManager* State() { return World().FindFirstOfType<GameStateManager>(true); }
    VexaroContext& Services() { return *VexaroContext::Current(); }
    bool Press(const char* button) { return ScreenQuery::PressButton(Ui(), button); }
    // Asks whether the button could be pressed now, without pressing it.
    bool Pressable(const char* button) { return ScreenQuery::FindPressableButton(Ui(), button) != nullptr; }
    void Run(double seconds) {
        // Adding 1/60 repeatedly gathers rounding error, and the 1e-9 keeps a sum just under the
        // target from causing one more step. One second is thus 60 steps.
        for (double t = 0.0; t < seconds - 1e-9; t += 1.0 / 60.0) _session->Step();
    }
    // Tests the condition before each step, so one that already holds costs no time, and once more
    // after the last step. The limit counts stepped time, 60 s or about 3600 steps by default, not
    // real time.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 60.0) {
        for (double t = 0.0; t < maxSeconds; t += 1.0 / 60.0) {
            if (done()) return true;
            _session->Step();
        }
        return done();
    }
    void AcceptTerms() {
        // The dialog may take some frames to appear, so pressing at once could fail.
        ASSERT_TRUE(RunUntil([&] { return Find<ConsentDialogView>().IsShowing(); }));
        ASSERT_TRUE(Press("ConsentAcceptButton"));
    }
    void WaitForRewardedVideo() {
        // The instance is checked for null first because this may run before the ads manager
        // exists.
        ASSERT_TRUE(RunUntil([] { return AdsManager::Instance() && AdsManager::Instance()->IsRewardedVideoReady(); }));
    }

    // Declared before the session, so it is destroyed after it and outlasts each relaunch.
    testing_support::TempContentFolder _data;
    std::unique_ptr<GameSession> _session;
};

TEST_F(PlayerScreensTest, TheConsentDialogShowsOnFirstLaunchAndATapOnAcceptStartsTheServices) {
    ASSERT_TRUE(RunUntil([&] { return Find<ConsentDialogView>().IsShowing(); }));
    const std::string text = Find<ConsentDialogView>().ShownText();
    EXPECT_NE(text.find("you must agree to our Terms Of Conditions and Privacy Policy."), std::string::npos) << text;
    EXPECT_TRUE(Pressable("ConsentTermsLink"));
    EXPECT_TRUE(Pressable("ConsentPrivacyLink"));
    // The tap must be refused, not merely have no visible effect.
    EXPECT_FALSE(ScreenQuery::TapPlayArea(Ui())) << "the dialog takes every touch; the level does not start";
    // Gives the services three seconds in which they could wrongly start, so the two checks below
    // mean something.
    Run(3.0);
    EXPECT_FALSE(AdsManager::Instance()->AdsInit()) << "nothing starts before the answer";
    EXPECT_FALSE(Services().GameAnalytics().IsInitialized());

    ASSERT_TRUE(Press("ConsentAcceptButton"));
    // Checked without a step in between, so the dialog has to close within the press.
    EXPECT_FALSE(Find<ConsentDialogView>().IsShowing());
    ASSERT_TRUE(RunUntil([] { return AdsManager::Instance()->AdsInit(); }, 5.0));
    Run(1.0);
    EXPECT_TRUE(Services().GameAnalytics().IsInitialized());

    // The data folder now holds the answer, so this launch must start the ads without asking.
    Launch();
    Run(2.0);
    EXPECT_FALSE(Find<ConsentDialogView>().IsShowing()) << "asked once, never again";
    EXPECT_TRUE(AdsManager::Instance()->AdsInit());
}

TEST_F(PlayerScreensTest, ARewardedAdPaysOnlyWhenWatchedToTheEndAndWaitsForItsCloseButton) {
    AcceptTerms();
    WaitForRewardedVideo();
    AdOverlay& overlay = Find<AdOverlay>();
    // Read from the settings, so the test follows the configured length instead of repeating it.
    const double length = Services().LocalAdMediation().Settings().RewardedSeconds;
    // The first viewing stops after 2.5 s, which must be clearly before the end for the missing
    // reward to prove anything.
    ASSERT_GT(length, 3.0);
    int rewards = 0;
    AdsManager::Instance()->ShowRewardVideo("REWARDED_Revive", [&] { ++rewards; });
    ASSERT_TRUE(overlay.IsShowing());
    // The countdown rounds up, so it does not reach 0 while time is left. With a 5 s ad it would
    // start at 5 and show 3 after 2.5 s.
    EXPECT_EQ(overlay.CountdownText(), std::to_string(static_cast<int>(std::ceil(length))));
    EXPECT_EQ(overlay.NoteText(), "Watch to the end for your reward");
    EXPECT_FALSE(ScreenQuery::TapPlayArea(Ui())) << "the ad covers the game";
    Run(2.5);
    EXPECT_EQ(overlay.CountdownText(), std::to_string(static_cast<int>(std::ceil(length - 2.5))));
    ASSERT_TRUE(Press("AdCloseButton"));
    Run(0.5);
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_EQ(rewards, 0) << "closed early: no reward";

    // The first video has been used, so another has to be ready before the second offer.
    WaitForRewardedVideo();
    AdsManager::Instance()->ShowRewardVideo("REWARDED_Revive", [&] { ++rewards; });
    // Half a second past the end, with the close button still not pressed.
    Run(length + 0.5);
    EXPECT_EQ(rewards, 1) << "paid at the end";
    EXPECT_TRUE(overlay.IsShowing()) << "the ad waits for its close button";
    EXPECT_EQ(overlay.NoteText(), "Reward earned!");
    ASSERT_TRUE(Press("AdCloseButton"));
    EXPECT_FALSE(overlay.IsShowing());
    Run(1.0);
    // Closing after the reward must not pay a second time.
    EXPECT_EQ(rewards, 1);
}

TEST_F(PlayerScreensTest, AnOfferWithNoVideoSaysSoForAMoment) {
    // Restarts with a fill rate of 0, so no ad is ever available. This comes before the terms are
    // accepted, so the dialog is still there for AcceptTerms to answer.
    Launch(0.0);
    AcceptTerms();
    // A fixed wait is used because WaitForRewardedVideo would run to its limit and fail when no
    // video comes.
    Run(3.0);
    int rewards = 0;
    AdsManager::Instance()->ShowRewardVideo("REWARDED_RageMode", [&] { ++rewards; });
    NoticeToast& toast = Find<NoticeToast>();
    // The toast is expected at once, with no frame run after the request.
    EXPECT_TRUE(toast.IsShowing());
    EXPECT_EQ(toast.Message(), "No video available, try again");
    EXPECT_FALSE(Find<AdOverlay>().IsShowing());
    Run(NoticeToast::kShowSeconds + 0.2);
    EXPECT_FALSE(toast.IsShowing());
    EXPECT_EQ(rewards, 0);
}

TEST_F(PlayerScreensTest, ThePauseButtonStopsTheClockAndHomeReloadsTheLevelToTheMainMenu) {
    AcceptTerms();
    Run(1.0);
    EXPECT_TRUE(Pressable("SettingsButton")) << "the main menu's corner holds the settings button";
    EXPECT_FALSE(Pressable("PauseButton"));
    ASSERT_TRUE(ScreenQuery::TapPlayArea(Ui()));
    Run(0.5);
    ASSERT_EQ(State()->CurrentGameState(), GameState::Gameplay);
    EXPECT_FALSE(Pressable("SettingsButton"));
    // Kept only to compare addresses later. The level may be gone by then, so the pointer must not
    // be followed.
    const engine::Entity* level = Find<ContentLoader>().LoadedLevel();

    ASSERT_TRUE(Press("PauseButton"));
    PauseMenu& menu = Find<PauseMenu>();
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.CurrentMode(), PauseMenu::Mode::Pause);
    for (const char* row : {"SoundSwitch", "VibrationSwitch", "LanguageSwitch", "QualitySwitch", "HomeButton", "ResumeButton"}) {
        EXPECT_TRUE(Pressable(row)) << row;
    }
    EXPECT_FALSE(ScreenQuery::TapPlayArea(Ui())) << "the menu takes every touch";
    const double gameTime = World().GetTime().GameTime();
    // Run counts steps and not game time, so it ends normally even while the game's clock is
    // stopped.
    Run(1.0);
    // Exact equality is intended: a stopped clock adds nothing, so even a tiny difference is an
    // error.
    EXPECT_EQ(World().GetTime().GameTime(), gameTime) << "the clock stands still while paused";
    ASSERT_TRUE(Press("ResumeButton"));
    Run(0.1);
    EXPECT_GT(World().GetTime().GameTime(), gameTime);
    EXPECT_FALSE(menu.IsOpen());

    ASSERT_TRUE(Press("PauseButton"));
    ASSERT_TRUE(Press("HomeButton"));
    EXPECT_FALSE(menu.IsOpen());
    ASSERT_TRUE(RunUntil([&] { return State()->CurrentGameState() == GameState::MainMenu; }, 10.0));
    // A different address shows that Home loaded the level again and did not just reset the state.
    EXPECT_NE(Find<ContentLoader>().LoadedLevel(), level) << "the level was loaded afresh";
}

TEST_F(PlayerScreensTest, TheSettingsButtonOpensThePanelWithoutHomeAndTheLanguageAndQualityChangeAtOnceAndStay) {
    AcceptTerms();
    Run(1.0);
    ASSERT_TRUE(Press("SettingsButton"));
    PauseMenu& menu = Find<PauseMenu>();
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.CurrentMode(), PauseMenu::Mode::Settings);
    EXPECT_FALSE(Pressable("HomeButton")) << "nothing to leave in the main menu";
    EXPECT_EQ(menu.Panel().Title->Value, "Settings");

    // One press moves from English to Spanish. No frame is run before the texts are read, so the
    // change has to reach open and hidden screens within the press.
    ASSERT_TRUE(Press("LanguageSwitch"));
    EXPECT_EQ(menu.Panel().Title->Value, "Ajustes") << "applied at once";
    const engine::Text* tapToPlay = engine::UiQuery::FindText(World(), "TapToPlay");
    ASSERT_NE(tapToPlay, nullptr);
    EXPECT_EQ(tapToPlay->Value, "Toca para jugar") << "the screens behind follow";
    EXPECT_EQ(engine::UiQuery::FindText(World(), "LevelHeader")->Value, "Nivel 1");
    EXPECT_EQ(engine::UiQuery::FindText(World(), "RestorePurchasesButtonLabel")->Value, "Restaurar compras");
    EXPECT_EQ(GameSystems::Of(World())->RenderQuality(), engine::RenderQuality::High) << "high until chosen";
    ASSERT_TRUE(Press("QualitySwitch"));
    // Unlike the language, the quality is read after some frames, because it takes effect with the
    // next frame.
    Run(0.1);
    EXPECT_EQ(GameSystems::Of(World())->RenderQuality(), engine::RenderQuality::Low) << "the next frame draws low";
    ASSERT_TRUE(Press("ResumeButton"));

    // Both choices were made in the previous session, so only the data folder can bring them back.
    Launch();
    EXPECT_EQ(GameSystems::Of(World())->GetLocalization().CurrentLanguage(), "Spanish") << "and kept";
    Run(0.1);
    EXPECT_EQ(GameSystems::Of(World())->RenderQuality(), engine::RenderQuality::Low);
    Run(1.0);
    ASSERT_TRUE(Press("SettingsButton"));
    // The same switch leads back from Spanish, which shows that it cycles and still works after a
    // restart.
    ASSERT_TRUE(Press("LanguageSwitch"));
    EXPECT_EQ(Find<PauseMenu>().Panel().Title->Value, "Settings");
}

}  // namespace
}  // namespace game
