/*
 * Follows an enemy's death through its consequences (events, bounty, dropped blocks, removal of
 * the body, completion of the level) and ties the health bar to the game state. Enemies are placed
 * first, then SetUpArena is called, then StartLevel, and damage goes in through body parts. Step
 * and Run move time on, so a delayed effect can be checked on both sides of its moment.
 */
#include "game/gameplay/level/CollectedBlock.h"
#include "game/gameplay/level/CollectedBlocksController.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "tests/game/gameplay/enemy/EnemyArena.h"

namespace game::testing_enemy {
namespace {

class EnemyLifeTest : public EnemyArena {
protected:
    // A fatal blow on the torso: a plain kill, with no head-shot slowing the game down.
    void Kill(EnemyFacade& enemy) { Strike(Part(enemy, "Torso"), 90.0f); }
};

TEST_F(EnemyLifeTest, ADeathPaysTheBountyCountsAndTheBodyGoesAfterItsDelay) {
    EventLog events({EventName::EnemyDeath, EventName::DeathEnemy});
    // The boost multiplies the bounty: 300 pays 450, and the later 200 pays 300, which makes the
    // running total 750.
    Systems().Prefs().SetFloat("CoinBoost", 1.5f);
    PlaceHero({0, 0, 0});
    EnemyFacade& first = Place("Enemies/Swordsman", {-2, 0, 8}, R"({"bounty": 300})");
    EnemyFacade& second = Place("Enemies/Swordsman", {2, 0, 8}, R"({"bounty": 200})");
    EnemyInitializer& initializer = SetUpArena();
    EXPECT_EQ(initializer.EnemyCount(), 2);
    StartLevel();
    Step();
    const double coins = Save().GetCurrency(CurrencyType::Soft);

    Kill(first);
    EXPECT_TRUE(first.IsDead());
    // The whole list is compared, so a repeated event or a swapped order fails as well as a
    // missing one.
    EXPECT_EQ(events.raised, (std::vector<EventName>{EventName::EnemyDeath, EventName::DeathEnemy}));
    EXPECT_DOUBLE_EQ(Save().GetCurrency(CurrencyType::Soft), coins + 450.0);
    // The second swordsman still lives, so the level goes on; it completes with his death below.
    EXPECT_TRUE(StateIs(GameState::Gameplay));
    // The hip lets go: the body falls, and hits on the hip count no more.
    EXPECT_EQ(first.RootBone()->GetEntity().GetComponent<EnemyRagdollCollider>(), nullptr);
    EXPECT_EQ(first.RootBone()->GetEntity().GetComponent<engine::ConfigurableJoint>(), nullptr);
    // The body is watched through a Ref because the entity is about to be destroyed; the reference
    // "first" must not be used after that.
    engine::Ref<engine::Entity> body = first.GetEntity();
    // Stops 0.1 seconds short of the delay, and the next run ends 0.1 seconds past it.
    Run(first.BodyPartController()->DestroyDelay() - 0.1);
    EXPECT_TRUE(body.IsAlive());
    Run(0.2);
    EXPECT_FALSE(body.IsAlive());

    Kill(second);
    EXPECT_DOUBLE_EQ(Save().GetCurrency(CurrencyType::Soft), coins + 750.0);
    EXPECT_EQ(events.Count(EventName::EnemyDeath), 2);
    EXPECT_TRUE(StateIs(GameState::LevelComplete));
}

TEST_F(EnemyLifeTest, ALevelWithoutEnemiesNeverCompletesThroughThem) {
    PlaceHero({0, 0, 0});
    EnemyInitializer& initializer = SetUpArena();
    StartLevel();
    // With no enemies, "none left alive" holds from the start; the wait shows that an empty arena
    // is not taken for a cleared one.
    Run(2.0);
    EXPECT_EQ(initializer.EnemyCount(), 0);
    EXPECT_TRUE(StateIs(GameState::Gameplay));
}

TEST_F(EnemyLifeTest, EachDeathDropsItsShareOfTheLevelsBlocksAndEachPaysTwenty) {
    PlaceHero({0, 0, 0});
    std::vector<EnemyFacade*> enemies;
    for (int i = 0; i < 3; ++i) enemies.push_back(&Place("Enemies/Dummy", {-3.0f + 3.0f * i, 0, 6}));
    SetUpArena();
    CollectedBlocksController& blocks = CollectedBlocksController::ForLevel(Arena());
    EXPECT_EQ(blocks.EnemyCount(), 3);
    EXPECT_GE(blocks.CurrentLevelBlocksCount(), 270.0);
    EXPECT_LE(blocks.CurrentLevelBlocksCount(), 447.0);
    // The total is split among three enemies and then into blocks of 20: 270 / 3 / 20 is 4.5 and
    // 447 gives 7.45, hence 4 to 7 after rounding.
    const int share = blocks.BlocksCountForEnemy();
    EXPECT_GE(share, 4);
    EXPECT_LE(share, 7);
    StartLevel();
    Step();
    const double before = Save().GetCurrency(CurrencyType::Hard);
    Kill(*enemies[0]);
    // Counted with no step after the blow, so the blocks must appear during the death itself, as
    // children of the controller.
    EXPECT_EQ(static_cast<int>(blocks.GetEntity().GetComponentsInChildren<CollectedBlock>().size()), share);
    Run(3.0);
    EXPECT_TRUE(blocks.GetEntity().GetComponentsInChildren<CollectedBlock>().empty());
    EXPECT_DOUBLE_EQ(Save().GetCurrency(CurrencyType::Hard), before + CollectedBlock::kBlockValue * share);
}

TEST_F(EnemyLifeTest, TheHealthBarShowsOnlyWhileTheLevelIsPlayed) {
    EnemyFacade& enemy = Place("Enemies/Swordsman", {0, 0, 8}, R"({"health": 100})");
    SetUpArena();
    engine::Entity& bar = enemy.HealthController()->HealthBar()->GetEntity();
    EXPECT_FALSE(bar.ActiveSelf());
    StartLevel();
    EXPECT_TRUE(bar.ActiveSelf());
    Strike(Part(enemy, "Torso"), 10.0f);
    // A torso blow of 10 costs 20 health, so 80 of the 100 are left.
    EXPECT_FLOAT_EQ(enemy.HealthController()->HealthBar()->Slider.Value, 80.0f);
    State().SetGameState(GameState::LevelFailed);
    EXPECT_FALSE(bar.ActiveSelf());
    StartLevel();
    EXPECT_TRUE(bar.ActiveSelf());
    State().SetGameState(GameState::LevelComplete);
    EXPECT_FALSE(bar.ActiveSelf());
}

}  // namespace
}  // namespace game::testing_enemy
