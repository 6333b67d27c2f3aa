/*
 * Follows two blood bursts from the pool and back. They are played at different places and sizes,
 * checked for position, scale and tint, and then timed against their own return delay. The pool's
 * active and idle counts show whether both were really taken and given back.
 */
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/level/Coin.h"
#include "game/gameplay/level/ParticleSystems.h"
#include "tests/game/gameplay/level/LevelObjectsWorld.h"

#include <gtest/gtest.h>

namespace game::testing_level_objects {
namespace {

using BloodExplosionTest = LevelObjectsWorld;

TEST_F(BloodExplosionTest, ABurstPlaysTintedWhereItIsAskedAndGoesBackToItsPoolAfterItsDelay) {
    engine::ObjectPool* pool = ParticleSystems::FindPool(World(), ParticleSystems::kBloodExplosionPool);
    ASSERT_NE(pool, nullptr);
    // The same pool object also holds the coins, under a name of their own.
    EXPECT_TRUE(pool->HasPool(Coin::kPoolName));
    // Noted before the first burst, as the yardstick for the last check.
    const size_t idle = pool->IdleCount(ParticleSystems::kBloodExplosionPool);
    ASSERT_GT(idle, 0u);

    const glm::vec4 green{0.2f, 0.9f, 0.2f, 1.0f};
    ParticleSystems* first = ParticleSystems::PlayBloodExplosion(World(), {1.0f, 1.0f, 3.0f}, glm::vec3(1.5f), green);
    ParticleSystems* second = ParticleSystems::PlayBloodExplosion(World(), {-1.0f, 1.0f, 3.0f}, glm::vec3(1.0f), green);
    ASSERT_TRUE(first && second);
    // The first burst is still playing, so the second must get an instance of its own instead of
    // moving it.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(1.0f, 1.0f, 3.0f));
    EXPECT_EQ(first->GetTransform().LocalScale(), glm::vec3(1.5f));
    ASSERT_GE(first->Systems().size(), 2u);
    for (const auto& system : first->Systems()) {
        EXPECT_TRUE(system->IsPlaying());
        // The tint has to reach every system of the burst, not just the first.
        EXPECT_EQ(system->Settings.StartColour, green);
    }
    EXPECT_EQ(pool->ActiveCount(ParticleSystems::kBloodExplosionPool), 2u);

    // Ends 0.1 seconds before the return is due; the next run ends 0.1 seconds after it.
    Run(first->DelayBeforeReturningToThePool() - 0.1);
    EXPECT_EQ(pool->ActiveCount(ParticleSystems::kBloodExplosionPool), 2u);
    Run(0.2);
    EXPECT_EQ(pool->ActiveCount(ParticleSystems::kBloodExplosionPool), 0u);
    // Back at the starting number, so no burst was lost and the pool did not have to grow.
    EXPECT_EQ(pool->IdleCount(ParticleSystems::kBloodExplosionPool), idle);
}

}  // namespace
}  // namespace game::testing_level_objects
