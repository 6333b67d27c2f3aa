/*
 * The music volume is tested here in the complete game, so it is the game state change, not a
 * direct call, that moves it. SetUp boots the game, waits for the main menu and lets the opening
 * fade finish, which gives each test a steady base volume to start from. From then on the tests
 * set states, run time forward and read the volume.
 */
#include "game/common/audio/AudioSourceManager.h"
#include "game/core/GameStateManager.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The whole game, headless, waiting in the main menu of its first level.
class GameStateMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        // Stops as soon as the menu is reached and gives up after 10 seconds. A fatal failure in
        // SetUp keeps the test body from running, so the null audio pointer is never used.
        ASSERT_TRUE(game.RunUntil([&] { return game.StateIs(GameState::MainMenu); }, 10.0))
            << "the first level never reached the main menu";
        audio = &game.Find<AudioSourceManager>();
        // A little more than the one-second fade, so the volume has settled at the base.
        Run(1.1);
    }

    GameStateManager* States() { return &game.Find<GameStateManager>(); }
    void Run(double seconds) { game.World().Advance(seconds); }

    testing_game::HeadlessGame game;
    AudioSourceManager* audio = nullptr;
};

TEST_F(GameStateMusicTest, GameplayHalvesTheMusicOverASecondAndTheMainMenuRestoresIt) {
    EXPECT_FLOAT_EQ(audio->MusicVolume(), AudioSourceManager::kBaseMusicVolume);
    States()->SetGameState(GameState::Gameplay);
    Run(0.5);
    // The 0.03 margins on both sides show a volume truly between the two levels, so neither a jump
    // nor a fade that has not begun would pass.
    EXPECT_GT(audio->MusicVolume(), AudioSourceManager::kHalfMusicVolume + 0.03f);
    EXPECT_LT(audio->MusicVolume(), AudioSourceManager::kBaseMusicVolume - 0.03f);
    Run(0.55);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), AudioSourceManager::kHalfMusicVolume);

    States()->SetGameState(GameState::MainMenu);
    Run(1.05);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), AudioSourceManager::kBaseMusicVolume);
}

TEST_F(GameStateMusicTest, SwitchingTheSoundBackOnResumesAtTheVolumeOfTheState) {
    const std::pair<GameState, float> cases[] = {
        {GameState::MainMenu, AudioSourceManager::kBaseMusicVolume},
        {GameState::Shop, AudioSourceManager::kHalfMusicVolume},
        {GameState::Gameplay, AudioSourceManager::kHalfMusicVolume},
    };
    engine::Preferences& prefs = game.Session().Systems().Prefs();
    for (const auto& [state, volume] : cases) {
        // The state is set before the sound goes off and is not touched again, so the volume after
        // enabling has to come from reading the current state.
        States()->SetGameState(state);
        prefs.SetInt(AudioSourceManager::kSoundEnabledKey, 0);
        audio->MainMusicDisable();
        // Long enough for the fade started by the state change to show itself if disabling had not
        // stopped it.
        Run(1.05);
        ASSERT_FLOAT_EQ(audio->MusicVolume(), 0.0f);
        prefs.SetInt(AudioSourceManager::kSoundEnabledKey, 1);
        audio->MainMusicEnable();
        Run(1.05);
        EXPECT_FLOAT_EQ(audio->MusicVolume(), volume) << ToString(state);
        EXPECT_FALSE(audio->IsMusicPaused()) << ToString(state);
    }
}

}  // namespace
}  // namespace game
