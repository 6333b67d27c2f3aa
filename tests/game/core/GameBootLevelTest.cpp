/*
 * Boots the game on the shipped content, follows it to the main menu and then through one level
 * change. Level names, child count and ground size are pinned to that content, so editing it can
 * mean editing this test. The second half builds on the first: event counts and the environment
 * pointer carry over.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/core/level/EnviromentFacade.h"
#include "tests/game/core/LevelTestWorld.h"

#include <gtest/gtest.h>

namespace game::testing_levels {
namespace {

// The whole start-up on the shipped content: start scene, game scene, first level and its
// environment, main menu.
TEST(GameBootLevelTest, StartsIntoTheMainMenuWithTheFirstLevelAndItsEnvironment) {
    // UseTestContent is not called here, which leaves the world on the shipped content.
    LevelTestWorld game;
    // Created before Boot, since the three log lines checked below are written during start-up.
    LogRecorder log;
    game.Boot();
    ASSERT_TRUE(game.RunUntilLoads(1));
    ASSERT_NE(game.StateManager(), nullptr);
    EXPECT_EQ(game.StateManager()->CurrentGameState(), GameState::MainMenu);
    EXPECT_EQ(game.recorder->Count(EventName::Reset), 0);

    engine::Entity* level = game.Loader().LoadedLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Tutorial_01");
    EXPECT_EQ(level->GetTransform().Parent(), game.Loader().ContentParent());
    // The hero, the training dummy, its post and two coins, made from their templates.
    EXPECT_EQ(level->GetTransform().ChildCount(), 5u);
    engine::Entity* environment = game.Loader().LoadedEnvironment();
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(environment->Name(), "Meadow");
    engine::Transform* ground = environment->GetTransform().Find("Ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->GetEntity().GetComponent<engine::BoxCollider>(), nullptr);
    // The collider and the mesh must have the same size, or characters would stand on something
    // other than the ground that is drawn.
    EXPECT_EQ(ground->GetEntity().GetComponent<engine::BoxCollider>()->Size(), glm::vec3(16, 1, 44));
    ASSERT_NE(ground->GetEntity().GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(ground->GetEntity().GetComponent<engine::MeshRenderer>()->Shape().Size, glm::vec3(16, 1, 44));

    for (const char* line : {"Game scene loaded in ", "Level [Tutorial_01] loaded in ", "Environment [Meadow] loaded in "}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << line;
    }
    // A world may have no render system, and then these checks are skipped. Where there is one,
    // its settings must hold the environment's colours, which shows that the environment was
    // applied and not just built.
    if (auto* renderer = game.World().FindSystem<engine::RenderSystem>()) {
        const auto* facade = environment->GetComponent<EnviromentFacade>();
        ASSERT_TRUE(facade && facade->Sky());
        EXPECT_EQ(renderer->Settings().SkyColour, facade->Sky()->Colour);
        EXPECT_EQ(renderer->Settings().AmbientColour, facade->Ambient());
    }

    // Completing it brings the second tutorial behind the curtains, with Reset.
    game.Save().IncreaseLevel();
    game.Loader().LoadNextLevel();
    ASSERT_TRUE(game.RunUntilLoads(2));
    EXPECT_EQ(game.Loader().LoadedLevel()->Name(), "Tutorial_02");
    // Both tutorials use the same environment, so its instance must survive the change of level.
    // The earlier pointer is compared here and not read.
    EXPECT_EQ(game.Loader().LoadedEnvironment(), environment);
    EXPECT_EQ(game.recorder->Count(EventName::Reset), 1);
    EXPECT_EQ(game.StateManager()->CurrentGameState(), GameState::MainMenu);
}

}  // namespace
}  // namespace game::testing_levels
