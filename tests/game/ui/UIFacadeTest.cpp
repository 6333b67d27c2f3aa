/*
 * Plays the whole game headless and checks how its screens, game state, cameras, lights and
 * joystick change together. The fixture waits for the first level load and lets the main menu
 * settle; each test then presses named buttons or taps the play area and runs time forward. Many
 * checks come in pairs, one right after the press for what must change at once and one after a Run
 * for what waits on an animation or a delay. The run times therefore encode the expected delays
 * and must follow them when they change.
 */
#include "engine/input/FloatingJoystick.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/core/level/EnviromentFacade.h"
#include "game/core/level/ProgressController.h"
#include "game/progression/completion/SkinProgression.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/screens/ConstantScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "tests/game/ui/GameUiRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace game::testing_ui {
namespace {

constexpr double kFrame = GameUiRun::kFrame;

// The game after its first load, waiting in the main menu with every widget settled.
class UIFacadeTest : public ::testing::Test {
protected:
    // gtest builds a fresh fixture, and so a fresh game, for every test. A fatal failure here
    // skips the test body, so the tests can rely on the first load having finished.
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilLoads(1));
        game.Run(1.0);
    }

    std::vector<std::string> Open() { return ScreenQuery::OpenScreenNames(game.World()); }
    // A failed ASSERT leaves only this helper, not the calling test. The state is checked before
    // any time runs, as the tap itself must start the level; the half second after it lets the
    // screens change over.
    void StartLevel() {
        ASSERT_TRUE(ScreenQuery::TapPlayArea(game.Ui()));
        ASSERT_EQ(game.State().CurrentGameState(), GameState::Gameplay);
        game.Run(0.5);
    }
    // A missing light counts as off. Tests that expect a light to be off therefore also check at
    // some point that the same light is on.
    bool LightOn(engine::Light* light) { return light && light->Enabled(); }

    GameUiRun game;
};

TEST_F(UIFacadeTest, EveryLoadEndsInTheMainMenuUnderTheCurrencyBar) {
    EXPECT_EQ(game.State().CurrentGameState(), GameState::MainMenu);
    EXPECT_EQ(game.Cameras().ActiveCamera(), CameraType::MainMenu);
    EXPECT_TRUE(game.IsOpen("ConstantScreen"));
    EXPECT_TRUE(game.IsOpen("MainMenuScreen"));
    EXPECT_FALSE(game.IsOpen("GameplayScreen"));
    EXPECT_TRUE(game.Facade().IsJoystickOn());

    auto* header = engine::UiQuery::FindText(game.World(), "LevelHeader");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Value, "Level 1");
    auto& progress = game.InScene<ProgressController>();
    ASSERT_EQ(progress.ProgressIndicators().size(), 5u);
    EXPECT_TRUE(progress.ProgressIndicators()[0]->IsAnimationPlaying()) << "level 1 is the block's first";

    std::vector<std::string> pressable;
    for (const auto& button : ScreenQuery::PressableButtons(game.Ui())) pressable.push_back(button.Name);
    // Compares the order as well as the names, so a new, missing or moved pressable button in the
    // menu fails here.
    EXPECT_EQ(pressable, (std::vector<std::string>{"ShopButton", "MetaButton", "StoreButton", "QuestsButton", "CrossPromoCardButton",
                                                   "SettingsButton"}));
}

TEST_F(UIFacadeTest, ThePlayAreaStartsTheLevelOnlyFromTheMainMenu) {
    // Taken as a baseline so that only starts caused by this test are counted.
    const int starts = game.events->Count(EventName::LevelStart);
    auto* joystick = dynamic_cast<engine::FloatingJoystick*>(game.Facade().Joystick.Get());
    ASSERT_NE(joystick, nullptr);
    const std::optional<glm::vec2> point = ScreenQuery::FindPlayAreaPoint(game.Ui());
    ASSERT_TRUE(point);
    // Down, Move and Up share pointer id 0 and form one gesture. No frame runs between them, so
    // the press has to change the state and reach the joystick within the same call.
    game.Ui().HandlePointer({engine::UiPointerEvent::Phase::Down, 0, *point});
    EXPECT_EQ(game.State().CurrentGameState(), GameState::Gameplay) << "the first press starts the level";
    EXPECT_TRUE(joystick->IsPressed()) << "and is the joystick's from then on";
    game.Ui().HandlePointer({engine::UiPointerEvent::Phase::Move, 0, *point + glm::vec2(200.0f, 0.0f)});
    // A drag of 200 to the right is enough to bring the stick to its full deflection of 1.
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 1.0f);
    game.Ui().HandlePointer({engine::UiPointerEvent::Phase::Up, 0, *point + glm::vec2(200.0f, 0.0f)});
    EXPECT_FALSE(joystick->IsPressed());
    game.Run(0.5);
    EXPECT_EQ(game.events->Count(EventName::LevelStart), starts + 1);
    EXPECT_TRUE(game.Facade().IsJoystickShown());
    EXPECT_EQ(game.Cameras().ActiveCamera(), CameraType::Gameplay);
    EXPECT_TRUE(game.IsOpen("GameplayScreen"));
    EXPECT_FALSE(game.IsOpen("MainMenuScreen"));
    EXPECT_TRUE(game.IsOpen("ConstantScreen"));

    // The tap still finds a free point in play, so the unchanged count below shows that the game
    // state, not a covered play area, prevents a second start.
    ASSERT_TRUE(ScreenQuery::TapPlayArea(game.Ui()));
    EXPECT_EQ(game.events->Count(EventName::LevelStart), starts + 1) << "a press in play starts nothing";
}

TEST_F(UIFacadeTest, TheShopSwitchesStateCameraAndBarAndItsCloseReturnsToTheMenu) {
    ASSERT_TRUE(game.Press("ShopButton"));
    EXPECT_FALSE(game.Facade().IsJoystickShown());
    EXPECT_EQ(game.State().CurrentGameState(), GameState::Shop);
    EXPECT_EQ(game.Cameras().ActiveCamera(), CameraType::Shop);
    // The same bar is used before and after the shop. Its two parts report inactive as soon as
    // they are told to hide, so no time has to pass before the checks.
    ConstantScreen& bar = *game.Facade().GetConstantScreen();
    EXPECT_FALSE(bar.BlocksCounterUIScale()->IsActive());
    EXPECT_FALSE(bar.SettingsListUIScale()->IsActive());
    game.Run(0.5);
    EXPECT_TRUE(game.IsOpen("ShopSkinScreen"));
    EXPECT_FALSE(game.IsOpen("MainMenuScreen"));
    EXPECT_FALSE(ScreenQuery::TapPlayArea(game.Ui())) << "the shop covers the play area";
    EXPECT_EQ(game.State().CurrentGameState(), GameState::Shop);

    // Closing happens in stages: the camera returns at once, the state stays Shop for 0.3 s, and
    // the shop screen is given a further half second to disappear.
    ASSERT_TRUE(game.Press("ShopCloseButton"));
    EXPECT_EQ(game.Cameras().ActiveCamera(), CameraType::MainMenu);
    EXPECT_EQ(game.State().CurrentGameState(), GameState::Shop);
    // Two frames beyond the 0.3 s delay, so rounding to whole frames cannot make the check come
    // too early.
    game.Run(0.3 + 2 * kFrame);
    EXPECT_EQ(game.State().CurrentGameState(), GameState::MainMenu);
    EXPECT_TRUE(game.Facade().IsJoystickOn());
    EXPECT_TRUE(game.IsOpen("MainMenuScreen"));
    EXPECT_TRUE(bar.BlocksCounterUIScale()->IsActive());
    EXPECT_TRUE(bar.SettingsListUIScale()->IsActive());
    game.Run(0.5);
    EXPECT_FALSE(game.IsOpen("ShopSkinScreen"));
}

TEST_F(UIFacadeTest, TheMetaRoomOpensAndClosesBehindTheCurtainsWithItsOwnLight) {
    engine::Light* levelLight = game.InScene<EnviromentFacade>().BaseDirectionalLight();
    engine::Light* metaLight = game.Facade().DirectionalLightMeta.Get();
    // Establishes the starting point, level light on and room light off. The later checks then
    // prove a swap in both directions.
    ASSERT_TRUE(LightOn(levelLight));
    ASSERT_FALSE(LightOn(metaLight));
    MainMenuScreen& menu = *game.Facade().GetMainMenuScreen();

    ASSERT_TRUE(game.Press("MetaButton"));
    EXPECT_FALSE(menu.ShopButton()->Interactable) << "the menu's buttons stop at once";
    EXPECT_TRUE(game.Project<LoadingCanvas>().IsBlocking());
    // Stops two frames before the 0.5 s the curtains need. The four frames that follow end two
    // frames after it, so the switch is pinned to that window.
    game.Run(0.5 - 2 * kFrame);
    EXPECT_NE(game.Cameras().ActiveCamera(), CameraType::Meta) << "the room waits for the curtains";
    game.Run(4 * kFrame);
    EXPECT_EQ(game.Cameras().ActiveCamera(), CameraType::Meta);
    EXPECT_TRUE(game.IsOpen("MetaScreen"));
    EXPECT_FALSE(game.IsOpen("MainMenuScreen"));
    EXPECT_FALSE(LightOn(levelLight));
    EXPECT_TRUE(LightOn(metaLight));
    // Lets the entry into the room play out before its close button is pressed.
    game.Run(1.5);

    ASSERT_TRUE(game.Press("MetaCloseButton"));
    // The way back waits for the same half second, after which state, camera and both lights have
    // changed together.
    game.Run(0.5 + 2 * kFrame);
    EXPECT_EQ(game.State().CurrentGameState(), GameState::MainMenu);
    EXPECT_EQ(game.Cameras().ActiveCamera(), CameraType::MainMenu);
    EXPECT_TRUE(LightOn(levelLight));
    EXPECT_FALSE(LightOn(metaLight));
    game.Run(1.5);
    EXPECT_TRUE(game.IsOpen("MainMenuScreen"));
    EXPECT_FALSE(game.IsOpen("MetaScreen"));
    // The press on MetaButton had switched the menu's buttons off, so returning must switch them
    // on again or the menu would stay dead.
    EXPECT_TRUE(menu.ShopButton()->Interactable);
}

TEST_F(UIFacadeTest, TheMoreGamesCardStaysOnTheMenuAndGivesWayToTheOtherScreens) {
    EXPECT_TRUE(game.IsOpen("CrossPromoCard"));
    ASSERT_TRUE(game.Press("StoreButton"));
    EXPECT_FALSE(game.IsOpen("CrossPromoCard"));
    game.Run(0.5);
    ASSERT_TRUE(game.Press("InAppCloseButton"));
    game.Run(0.5);
    EXPECT_FALSE(game.IsOpen("CrossPromoCard")) << "it comes back 0.8 s after the store closes";
    // Brings the time since the store closed to 0.9 s, just past the 0.8 s delay, while the check
    // before it stood at 0.5 s.
    game.Run(0.4);
    EXPECT_TRUE(game.IsOpen("CrossPromoCard"));

    ASSERT_TRUE(game.Press("ShopButton"));
    EXPECT_FALSE(game.IsOpen("CrossPromoCard"));
    game.Run(0.5);
    ASSERT_TRUE(game.Press("ShopCloseButton"));
    // After the shop the card is back within half a second, sooner than after the store. The two
    // ways back have separate timings.
    game.Run(0.5);
    EXPECT_TRUE(game.IsOpen("CrossPromoCard"));

    StartLevel();
    EXPECT_FALSE(game.IsOpen("CrossPromoCard"));
}

TEST_F(UIFacadeTest, TheLevelCompleteScreenAfterTheChestClosesTheChestAndGoesOnToTheNextLevel) {
    StartLevel();
    while (game.Save().GetKeysCount() < 3) game.Save().IncreaseKeysCount();
    // Opened directly through the facade once three keys are saved, one for each chest pressed
    // below, so the test does not have to play the level to its end.
    game.Facade().OpenChestMiniGameScreen();
    game.Run(0.5);
    EXPECT_TRUE(game.IsOpen("ChestMiniGameScreen"));
    EXPECT_FALSE(game.IsOpen("GameplayScreen"));
    // The way on comes once the keys are spent.
    for (const char* chest : {"ChestItem1", "ChestItem2", "ChestItem3"}) ASSERT_TRUE(game.Press(chest)) << chest;
    ASSERT_TRUE(game.RunUntil([&] { return ScreenQuery::FindPressableButton(game.Ui(), "ChestRejectButton") != nullptr; }));

    std::vector<std::string> warnings;
    // Gathers warnings only, and is attached just around the press so that the list holds what
    // this press logged. The lambda writes to a local vector, so the sink has to be removed before
    // that vector goes away.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    ASSERT_TRUE(game.Press("ChestRejectButton"));
    engine::Log::RemoveSink(sink);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "UIFacade_OpenLevelCompleteScreen"), warnings.end());
    // The complete screen is open right after the press, while the chest screen may take up to
    // half a second to close. For a moment both can be visible.
    EXPECT_TRUE(game.IsOpen("LevelCompleteScreen"));
    EXPECT_FALSE(game.Facade().IsJoystickShown());
    game.Run(0.5);
    EXPECT_FALSE(game.IsOpen("ChestMiniGameScreen"));

    // The first level goes on through its multiply button, once the payout shows (after the skin
    // progression's bar).
    game.Run(1.0 + SkinProgression::kFillSeconds);
    EXPECT_TRUE(game.IsOpen("CrossPromoCard")) << "the payout shows the more-games card";
    // Read before the press, so that loads + 1 means the load this button causes.
    const int loads = game.events->Count(EventName::LevelLoadingCompleted);
    ASSERT_TRUE(game.Press("MultiplyButton"));
    EXPECT_FALSE(game.IsOpen("CrossPromoCard"));
    ASSERT_TRUE(game.RunUntilLoads(loads + 1));
    // The saved level counts from 0 while the header counts from 1: after the first level the save
    // holds 1 and the menu shows "Level 2".
    EXPECT_EQ(game.Save().OverallLevel(), 1);
    EXPECT_EQ(game.events->Count(EventName::Reset), 1);
    game.Run(1.0);
    EXPECT_FALSE(game.IsOpen("LevelCompleteScreen"));
    EXPECT_TRUE(game.IsOpen("MainMenuScreen"));
    EXPECT_EQ(engine::UiQuery::FindText(game.World(), "LevelHeader")->Value, "Level 2");
    EXPECT_TRUE(game.IsOpen("CrossPromoCard"));
}

TEST_F(UIFacadeTest, TurningTheReviveDownReloadsTheSameLevel) {
    StartLevel();
    // Sets the failed state directly, so no fight has to be lost first; the facade must react to
    // the state change alone.
    game.State().SetGameState(GameState::LevelFailed);
    game.Run(0.5);
    EXPECT_TRUE(game.IsOpen("LevelFailedScreen"));
    EXPECT_FALSE(game.IsOpen("GameplayScreen"));
    EXPECT_FALSE(game.Facade().IsJoystickShown());

    // The reject button comes 3 s after the screen.
    game.Run(2.6);
    ASSERT_TRUE(game.Press("RejectButton"));
    // The fixture waited for load 1, so the reload is load 2. A saved level of still 0 shows that
    // it is the same level again.
    ASSERT_TRUE(game.RunUntilLoads(2));
    EXPECT_EQ(game.Save().OverallLevel(), 0);
    EXPECT_EQ(game.Loader().LoadedLevel()->Name(), "Tutorial_01");
    game.Run(1.0);
    EXPECT_FALSE(game.IsOpen("LevelFailedScreen"));
    EXPECT_TRUE(game.IsOpen("MainMenuScreen"));
    EXPECT_EQ(game.State().CurrentGameState(), GameState::MainMenu);
}

TEST_F(UIFacadeTest, APlainPanelScreenClosesWithItsButton) {
    // The screens share one game and are handled in turn, so each must be fully closed before the
    // next opens. They are opened directly on the screen, and the state must stay MainMenu
    // throughout.
    for (auto [screen, button] : {std::pair{"DailyRewardScreen", "DailyRewardCloseButton"},
                                  std::pair{"InAppScreen", "InAppCloseButton"},
                                  std::pair{"NoADSPopup", "NoAdsCloseButton"},
                                  std::pair{"InfluenceRewardPopup", "InfluenceRewardCloseButton"}}) {
        ScreenQuery::FindScreen(game.World(), screen)->Open();
        game.Run(0.5);
        EXPECT_TRUE(game.IsOpen(screen));
        EXPECT_FALSE(ScreenQuery::TapPlayArea(game.Ui())) << screen << " is modal";
        ASSERT_TRUE(game.Press(button)) << button;
        game.Run(0.5);
        EXPECT_FALSE(game.IsOpen(screen));
        EXPECT_EQ(game.State().CurrentGameState(), GameState::MainMenu) << screen;
    }
}

}  // namespace
}  // namespace game::testing_ui
