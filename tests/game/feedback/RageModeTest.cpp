/*
 * Plays the booted game through its rage mode: kills fill a gauge, the button starts the rage, and
 * a timer ends it. The controller keeps the kill count and the damage boost, while the button
 * shows the gauge, gives the first-use lesson in slow motion and later offers rage for a video.
 * Tests feed kills straight to the controller, press the button through the UI, and move the game
 * on by its state or by bus events. Whether rage has been used before decides which of the
 * button's two behaviours a test meets, so the order of presses matters.
 */
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/gameplay/rage/RageModeButton.h"
#include "game/gameplay/rage/RageModeController.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/screens/TutorialCanvas.h"
#include "tests/game/ui/GameUiRun.h"

#include <gtest/gtest.h>

namespace game::testing_feedback {
namespace {

// Counts the RageModeUsed events.
class RageUseLog : public engine::Component {
public:
    int uses = 0;
    void OnCreated() override { EventManager::Subscribe(EventName::RageModeUsed, this, &RageUseLog::OnRageModeUsed); }

private:
    void OnRageModeUsed() { ++uses; }
};

// The booted game in play on its first level, on a fresh install.
class RageModeTest : public ::testing::Test {
protected:
    // Walks the game to the point where rage can be used: first load done, play area tapped, state
    // Gameplay. The log is added before any press so that it hears the first use. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilLoads(1));
        log = &game.World().PersistentScene().CreateEntity("RageUseLog").AddComponent<RageUseLog>();
        game.Run(1.0);
        ASSERT_TRUE(ScreenQuery::TapPlayArea(game.Ui()));
        ASSERT_EQ(game.State().CurrentGameState(), GameState::Gameplay);
        game.Run(0.5);
    }
    RageModeController& Rage() { return game.InScene<RageModeController>(); }
    RageModeButton& Button() { return game.InScene<RageModeButton>(); }
    // Kills as the bus reports them; the level's own enemies stay, so the level goes on.
    void Kills(int count) {
        // Calls the controller's handler directly instead of raising the death event, so other
        // listeners of that event do not react. The run afterwards gives the gauge time to follow
        // before a test reads it, and it also uses up 0.4 s of a rage in progress.
        for (int i = 0; i < count; ++i) Rage().OnEnemyDead();
        game.Run(0.4);
    }
    bool Press() { return game.Press("RageBackground"); }
    float TimeScale() { return game.World().GetTime().TimeScale(); }
    // Gets a test past the first-use lesson. The fifth kill fills the gauge, the press starts
    // rage, and 5.5 s outlasts its five seconds.
    void UseRageOnce() {
        Kills(5);
        ASSERT_TRUE(Press());
        game.Run(5.5);
        ASSERT_FALSE(Rage().IsRageModeActive());
    }

    testing_ui::GameUiRun game;
    RageUseLog* log = nullptr;
};

TEST_F(RageModeTest, TheFifthKillFillsTheGaugeAndTheFirstFullGaugeTeachesTheButtonInSlowMotion) {
    EXPECT_FALSE(Button().IsPressable()) << "before the first use the filling gauge takes no presses";
    EXPECT_FALSE(Button().IsAdIconShown());
    Kills(4);
    // Each kill adds a fifth: 4 / 5 = 0.8, and the fifth kill reaches 1.
    EXPECT_NEAR(Button().FillAmount(), 0.8f, 1e-4f);
    EXPECT_FALSE(Button().IsFull());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    Kills(1);
    EXPECT_TRUE(Button().IsFull());
    EXPECT_TRUE(Button().IsPressable());
    EXPECT_TRUE(Button().IsTutorActive());
    EXPECT_FLOAT_EQ(TimeScale(), RageModeButton::kTutorTimeScale);
    // The fixed step shrinks along with the time scale, from 0.02 to 0.002 s, so physics keeps
    // stepping smoothly in slow motion. Whoever gives the speed back has to restore both values.
    EXPECT_FLOAT_EQ(game.World().GetTime().FixedDeltaTime(), 0.1f * 0.02f);
    // A camera zoom brings a slow motion of its own and ends it within the 3 s run. Its ending
    // must not put the speed back to 1 while the lesson still holds it.
    game.Cameras().StartCameraZoom();
    game.Run(3.0);
    EXPECT_FLOAT_EQ(TimeScale(), RageModeButton::kTutorTimeScale)
        << "slowed until the button is pressed, though a head-shot's slow motion came and went";

    ASSERT_TRUE(Press());
    EXPECT_FALSE(Button().IsTutorActive());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(game.World().GetTime().FixedDeltaTime(), 0.02f);
    EXPECT_TRUE(Rage().IsRageModeActive());
    EXPECT_TRUE(Button().IsRageModeUsed());
    // The first use is also written to the preferences, not just kept on the button.
    EXPECT_EQ(GameSystems::Of(game.World())->Prefs().GetInt(RageModeButton::kIsRageModeUsedKey), 1);
    EXPECT_EQ(log->uses, 1);
}

TEST_F(RageModeTest, RageMultipliesStrikesForFiveSecondsOfGameTimeAndKillsDuringItDoNotCount) {
    // The boost is read through a static call, with no controller at hand, so it has to be back at
    // 1 whenever no rage is running.
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost(), 1.0f);
    Kills(5);
    ASSERT_TRUE(Press());
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost(), 5.0f);
    EXPECT_FALSE(Button().IsPressable()) << "a raging button takes no presses";
    Kills(3);
    EXPECT_EQ(Rage().CurrentKillCount(), 0);
    EXPECT_LT(Button().FillAmount(), 1.0f) << "the gauge drains";
    game.World().GetTime().SetTimeScale(0.5f);
    game.Run(4.0);  // two seconds of game time: about 2.4 s of rage so far
    EXPECT_TRUE(Rage().IsRageModeActive());
    game.World().GetTime().SetTimeScale(1.0f);
    // Rage time adds up to 0.4 s from the kills above, 2.0 s at half speed and 2.8 s here: 5.2 s,
    // just past the five.
    game.Run(2.8);
    EXPECT_FALSE(Rage().IsRageModeActive());
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost(), 1.0f);
    EXPECT_FLOAT_EQ(Button().FillAmount(), 0.0f);
    EXPECT_TRUE(Button().IsPressable()) << "after the first use the button offers rage for a video";
    EXPECT_TRUE(Button().IsAdIconShown());
    Kills(2);
    EXPECT_EQ(Rage().CurrentKillCount(), 2) << "the count starts again after rage";
    EXPECT_FALSE(Button().IsTutorActive()) << "the lesson is given once";
}

TEST_F(RageModeTest, AGaugeLeftFullBeforeTheFirstUseTeachesTheButtonAgainOnTheNextStart) {
    Kills(5);
    ASSERT_TRUE(Button().IsTutorActive());
    // Ends the lesson without a press, so the gauge stays full and rage still counts as unused.
    // Those two conditions bring the lesson back at the next level start.
    Button().DeactivateTutor();
    game.Facade().OpenMainMenuScreen();
    game.Run(0.5);
    EventManager::Raise(EventName::LevelStart);
    EXPECT_TRUE(Button().IsTutorActive());
    EXPECT_FLOAT_EQ(TimeScale(), RageModeButton::kTutorTimeScale);
}

TEST_F(RageModeTest, TheLessonShowsTheRageHintAndGivesTheSpeedBackWhenTheLevelEndsFirst) {
    Kills(5);
    ASSERT_TRUE(Button().IsTutorActive());
    TutorialCanvas& tutorial = game.InScene<TutorialCanvas>();
    EXPECT_EQ(tutorial.HintText(), RageModeButton::kTutorHint) << "the rage button's own hint, not the swing hint";

    // The level ends with the button still unpressed, so the lesson has to let go of the clock by
    // itself. Otherwise the completion sequence would crawl along in slow motion.
    game.State().SetGameState(GameState::LevelComplete);
    EXPECT_FALSE(Button().IsTutorActive());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(game.World().GetTime().FixedDeltaTime(), 0.02f);
    // The completion's 2 s and 0.65 s pass at full speed.
    game.Run(3.5);
    // The two waits need 2.65 s, which fits into the 3.5 s run only at normal speed.
    EXPECT_TRUE(game.IsOpen("LevelCompleteScreen"));
    EXPECT_TRUE(Button().IsFull()) << "the gauge stays full for the next level's lesson";
}

TEST_F(RageModeTest, ALevelFailEndsTheLessonToo) {
    Kills(5);
    ASSERT_TRUE(Button().IsTutorActive());
    game.State().SetGameState(GameState::LevelFailed);
    EXPECT_FALSE(Button().IsTutorActive());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(RageModeTest, ALevelLoadEndsRageAndTheCountCarriesOverWithoutIt) {
    Kills(5);
    ASSERT_TRUE(Press());
    ASSERT_TRUE(Rage().IsRageModeActive());
    // Raised by hand to stand for a level load, without waiting for a real one.
    EventManager::Raise(EventName::LevelLoadingCompleted);
    EXPECT_FALSE(Rage().IsRageModeActive());
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost(), 1.0f);
    EXPECT_FLOAT_EQ(Button().FillAmount(), 0.0f);
    game.Run(1.0);
    Kills(2);
    // With no rage running, the same event leaves the count alone: the two kills made since the
    // rage ended are still there.
    EventManager::Raise(EventName::LevelLoadingCompleted);
    EXPECT_EQ(Rage().CurrentKillCount(), 2);
}

TEST_F(RageModeTest, AfterTheFirstUseAPartlyFilledButtonStartsRageOnlyOnceTheVideoIsWatched) {
    UseRageOnce();
    // The manager may not exist yet in the first frames, so the condition checks for it before
    // asking about the video.
    ASSERT_TRUE(game.RunUntil([] { return AdsManager::Instance() && AdsManager::Instance()->IsRewardedVideoReady(); }));
    // Two kills fill only 2 / 5 of the gauge, so this press cannot start rage by a full gauge and
    // has to go through the video.
    Kills(2);
    ASSERT_TRUE(Press());
    EXPECT_FALSE(Rage().IsRageModeActive()) << "nothing before the video has been watched";
    ASSERT_TRUE(game.RunUntil([&] { return Rage().IsRageModeActive(); }));
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost(), 5.0f);
    // One use comes from UseRageOnce and one from the watched video; the press that merely opened
    // the video added none.
    EXPECT_EQ(log->uses, 2);
    EXPECT_FALSE(Button().IsAdIconShown());
}

}  // namespace
}  // namespace game::testing_feedback
