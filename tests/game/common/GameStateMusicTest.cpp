#include "game/common/audio/AudioSourceManager.h"
#include "game/core/GameStateManager.h"
#include "game/session/GameSession.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The whole game, headless, waiting in the main menu of its first level.
class GameStateMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        SessionOptions options;
        options.dataDir = folder.Path();
        session = std::make_unique<GameSession>(options);
        session->Boot();
        for (int frame = 0; frame < 600 && !InMainMenu(); ++frame) session->Step();
        ASSERT_TRUE(InMainMenu()) << "the first level never reached the main menu";
        audio = session->GetWorld().FindFirstOfType<AudioSourceManager>(true);
        ASSERT_NE(audio, nullptr);
        Run(1.1);
    }
    void TearDown() override { session.reset(); }

    GameStateManager* States() const { return session->GetWorld().FindFirstOfType<GameStateManager>(true); }
    bool InMainMenu() const { return States() && States()->CurrentGameState() == GameState::MainMenu; }
    void Run(double seconds) { session->GetWorld().Advance(seconds); }

    testing_support::TemporaryFolder folder;
    std::unique_ptr<GameSession> session;
    AudioSourceManager* audio = nullptr;
};

TEST_F(GameStateMusicTest, GameplayHalvesTheMusicOverASecondAndTheMainMenuRestoresIt) {
    EXPECT_FLOAT_EQ(audio->MusicVolume(), AudioSourceManager::kBaseMusicVolume);
    States()->SetGameState(GameState::Gameplay);
    Run(0.5);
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
    engine::Preferences& prefs = session->Systems().Prefs();
    for (const auto& [state, volume] : cases) {
        States()->SetGameState(state);
        prefs.SetInt(AudioSourceManager::kSoundEnabledKey, 0);
        audio->MainMusicDisable();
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
