/*
 * Checks the blocks that dying enemies drop: how many there are, what they pay and where they
 * arrive. The rounding rule is tested alone as a static function, then the random total is drawn
 * under many seeds, and last the blocks are flown to a moving target. The controller needs Init
 * with an enemy count and a target before it can send out blocks. ArrivalWatch listens to the
 * currency event to catch a block at the very moment it pays.
 */
#include "game/gameplay/level/CollectedBlock.h"
#include "game/gameplay/level/CollectedBlocksController.h"
#include "tests/game/gameplay/level/LevelObjectsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing_level_objects {
namespace {

TEST(BlocksPerEnemyTest, RoundsTheShareOfEachEnemyToWholeBlocksWithHalvesToEven) {
    struct Case {
        double total;
        int enemies;
        int blocks;
    };
    // The share is total / enemies / 20. Halves go to the even neighbour, so 4.5 becomes 4 while
    // 5.5 becomes 6 and 7.5 becomes 8; rounding halves up would give 5 in the first row. No
    // enemies gives 0 instead of a division by zero.
    const Case cases[] = {
        {270, 3, 4},  // 4.5
        {330, 3, 6},  // 5.5
        {300, 3, 5},
        {447, 3, 7},  // 7.45
        {450, 3, 8},  // 7.5
        {100, 1, 5},
        {500, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollectedBlocksController::BlocksPerEnemy(c.total, c.enemies), c.blocks) << c.total << " / " << c.enemies;
    }
}

class BlocksTest : public LevelObjectsWorld {
protected:
    CollectedBlocksController& Controller() { return CollectedBlocksController::ForLevel(Level()); }
    engine::Entity& Target(const glm::vec3& position) {
        engine::Entity& target = GameScene().CreateEntity("Hip", &Level().GetTransform());
        target.GetTransform().SetPosition(position);
        return target;
    }
};

TEST_F(BlocksTest, ThreeEnemiesShareBetween270And447BlocksAs4To7Each) {
    CollectedBlocksController& blocks = Controller();
    EXPECT_EQ(&CollectedBlocksController::ForLevel(Level()), &blocks) << "one dropper per level";
    engine::Entity& hip = Target({0.0f, 1.0f, 0.0f});
    double lowest = 1e9;
    double highest = 0.0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // Fixed seeds make the 300 draws the same on each run, and Init draws a new total each
        // time it is called.
        World().GetRandom().Seed(seed);
        blocks.Init(3, hip.GetTransform());
        const double total = blocks.CurrentLevelBlocksCount();
        // The limits match 300 plus three draws: 300 - 3 * 10 = 270 and 300 + 3 * 49 = 447.
        ASSERT_GE(total, 270.0);
        ASSERT_LE(total, 447.0);
        ASSERT_GE(blocks.BlocksCountForEnemy(), 4);
        ASSERT_LE(blocks.BlocksCountForEnemy(), 7);
        EXPECT_EQ(blocks.BlocksCountForEnemy(), CollectedBlocksController::BlocksPerEnemy(total, 3));
        lowest = std::min(lowest, total);
        highest = std::max(highest, total);
    }
    // Each enemy adds -10 to 49: the draws reach both ends of the range.
    EXPECT_LT(lowest, 300.0);
    EXPECT_GT(highest, 420.0);
}

// Pays on each arrival, and notes where the paying block was against where the target was then.
class ArrivalWatch {
public:
    ArrivalWatch(engine::Scene& scene, engine::Entity& target) : _scene(scene), _target(target) {
        EventManager::Subscribe(EventName::UpdateCurrency, this, &ArrivalWatch::OnUpdateCurrency);
    }
    // The subscription holds a bare pointer to this object, so it has to end here, or the next
    // payment would call into a dead watch.
    ~ArrivalWatch() { EventManager::Unsubscribe(EventName::UpdateCurrency, this, &ArrivalWatch::OnUpdateCurrency); }

    int arrivals = 0;
    float farthest = 0.0f;

private:
    void OnUpdateCurrency() {
        for (CollectedBlock* block : _scene.FindAllOfType<CollectedBlock>(true)) {
            // The event comes after a block has paid and before it asks to be destroyed. That gap
            // picks out the block paying now; those still flying or already finished are skipped,
            // so an arrival is counted once.
            if (!block->HasPaid() || block->IsDestroyRequested()) continue;
            ++arrivals;
            farthest = std::max(farthest, glm::distance(block->GetTransform().Position(), _target.GetTransform().Position()));
        }
    }
    // Neither the scene nor the target is owned; both must outlive the watch.
    engine::Scene& _scene;
    engine::Entity& _target;
};

TEST_F(BlocksTest, EveryBlockPaysExactly20WhereThePlayerIsWhenItArrives) {
    CollectedBlocksController& blocks = Controller();
    engine::Entity& hip = Target({0.0f, 1.0f, 0.0f});
    engine::Entity& enemyHip = Target({3.0f, 1.0f, 6.0f});
    blocks.Init(3, hip.GetTransform());
    const int count = blocks.BlocksCountForEnemy();
    const double before = Save().GetCurrency(CurrencyType::Hard);
    ArrivalWatch watch(GameScene(), hip);

    blocks.DropDownBlocks(enemyHip.GetTransform());
    ASSERT_EQ(static_cast<int>(GameScene().FindAllOfType<CollectedBlock>(true).size()), count);
    for (CollectedBlock* block : GameScene().FindAllOfType<CollectedBlock>(true)) {
        EXPECT_EQ(block->GetTransform().Parent(), &blocks.GetTransform());
    }
    // The player runs off while the blocks are in the air.
    for (int frame = 0; frame < 150; ++frame) {
        // The target moves before the step and ends near (-5.96, 1, 7.45). A block that flew to
        // the place noted at its launch would arrive far off and fail the check on the farthest
        // distance.
        hip.GetTransform().SetPosition({-0.04f * frame, 1.0f, 0.05f * frame});
        Step();
    }
    EXPECT_EQ(Save().GetCurrency(CurrencyType::Hard), before + CollectedBlock::kBlockValue * count);
    // Together with the exact sum this shows separate payments of 20, not one payment for the lot.
    EXPECT_EQ(watch.arrivals, count);
    EXPECT_LT(watch.farthest, 1e-4f);
    EXPECT_TRUE(GameScene().FindAllOfType<CollectedBlock>(true).empty());
}

TEST_F(BlocksTest, BlocksNeedAPlayerToFlyTo) {
    CollectedBlocksController& blocks = Controller();
    // Before Init there is no target, so the request yields an empty list and no error.
    EXPECT_TRUE(blocks.SpawnBlocks({0.0f, 1.0f, 0.0f}, 5).empty());
    engine::Entity& hip = Target({0.0f, 1.0f, 0.0f});
    blocks.Init(0, hip.GetTransform());
    EXPECT_EQ(blocks.BlocksCountForEnemy(), 0);
    // The number asked for is independent of the share: Init with no enemies gives a share of 0,
    // yet two blocks come out.
    EXPECT_EQ(blocks.SpawnBlocks({0.0f, 1.0f, 0.0f}, 2).size(), 2u);
}

}  // namespace
}  // namespace game::testing_level_objects
