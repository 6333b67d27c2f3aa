/*
 * Checks that ObjectPool hands out entities from named pools, reuses released ones and makes new
 * ones through a factory when none is idle. Probe records whether and where an entity woke, and
 * the fixture's made counter tells reuse from creation. Further tests cover refused calls,
 * releases timed in game time, and entities or pools destroyed while still in use.
 */
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

// Counts its hooks and notes where it stood when it woke.
class Probe : public Component {
public:
    void OnCreated() override { ++created; }
    void OnEnabled() override {
        ++enabled;
        enabledAt = GetTransform().Position();
    }
    int created = 0;
    int enabled = 0;
    glm::vec3 enabledAt{0.0f};
};

// An effect that returns itself to its pool a while after it wakes, as particle bursts do.
class SelfReleasing : public Component {
public:
    explicit SelfReleasing(ObjectPool& pool) : _pool(pool) {}
    // Runs while Get is waking the entity, so the pool must already accept a release for it at
    // that moment. Each reuse wakes it again and starts a new timer.
    void OnEnabled() override { _pool.ReleaseAfter(GetEntity(), 0.5); }

private:
    ObjectPool& _pool;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    // Relies on the declaration order of the members: world makes the scene, and the scene makes
    // the entity that carries the pool.
    ObjectPoolTest() : scene(world.CreateScene("Game")), pool(scene.CreateEntity("Pools").AddComponent<ObjectPool>()) {}

    ObjectPool::Factory ProbeFactory(std::string name) {
        // Copies the name because the pool calls the factory long after this function has
        // returned; made lives in the fixture and counts every call.
        return [this, name](Scene& target) -> Entity& {
            ++made;
            Entity& entity = target.CreateEntity(name);
            entity.AddComponent<Probe>();
            return entity;
        };
    }

    World world;
    Scene& scene;
    ObjectPool& pool;
    int made = 0;
};

TEST_F(ObjectPoolTest, PrewarmedEntitiesWaitIdleAndAreReused) {
    ASSERT_TRUE(pool.AddPool("HitSparks", ProbeFactory("Sparks"), 2));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.IdleCount("HitSparks"), 2u);
    for (Probe* probe : scene.FindAllOfType<Probe>(true)) {
        // Prewarming creates the components but holds back OnEnabled until Get hands the entity
        // out.
        EXPECT_EQ(probe->created, 1);
        EXPECT_EQ(probe->enabled, 0) << "idle entities never wake";
    }

    Entity* first = pool.Get("HitSparks", {1, 2, 3});
    Entity* second = pool.Get("HitSparks", {4, 5, 6});
    Entity* third = pool.Get("HitSparks", {7, 8, 9});
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(made, 3) << "the third Get finds the pool empty and makes one";
    // A set keeps one copy of each pointer, so a size of 3 means that no entity was handed out
    // twice.
    EXPECT_EQ((std::set<Entity*>{first, second, third}).size(), 3u);
    for (Entity* entity : {first, second, third}) EXPECT_TRUE(entity->IsActiveInHierarchy());
    EXPECT_EQ(third->GetComponent<Probe>()->enabledAt, glm::vec3(7, 8, 9)) << "a new entity wakes where it was asked for";
    EXPECT_EQ(pool.ActiveCount("HitSparks"), 3u);

    EXPECT_TRUE(pool.Release(*second));
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_FALSE(pool.Release(*second)) << "an idle entity is not released twice";
    EXPECT_EQ(pool.IdleCount("HitSparks"), 1u);

    Entity* again = pool.Get("HitSparks", {0, 1, 0}, glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    // The second entity is the one idle entity at this point, so Get must return it instead of
    // calling the factory.
    EXPECT_EQ(again, second);
    EXPECT_EQ(again->GetComponent<Probe>()->enabledAt, glm::vec3(0, 1, 0)) << "placed before it wakes";
    EXPECT_NEAR(glm::angle(again->GetTransform().Rotation()), 1.0f, 1e-5);
    EXPECT_EQ(made, 3);

    pool.ReleaseAll();
    EXPECT_EQ(pool.ActiveCount("HitSparks"), 0u);
    // Three were made in all: first, third and the reused second, which is now counted as again.
    EXPECT_EQ(pool.IdleCount("HitSparks"), 3u);
}

TEST_F(ObjectPoolTest, MisuseIsRefusedWithoutHarm) {
    ASSERT_TRUE(pool.AddPool("Coin", ProbeFactory("Coin")));
    EXPECT_FALSE(pool.AddPool("Coin", ProbeFactory("Other"))) << "the first pool of a name stays";
    EXPECT_FALSE(pool.AddPool("Empty", nullptr));
    EXPECT_FALSE(pool.HasPool("Empty"));
    EXPECT_EQ(pool.Get("Nothing", {0, 0, 0}), nullptr);

    Entity& stranger = scene.CreateEntity("Stranger");
    EXPECT_FALSE(pool.Release(stranger));
    // Returns nothing to check, so the test waits past the delay and sees that an entity from
    // outside the pool stays active.
    pool.ReleaseAfter(stranger, 1.0);
    world.Advance(1.5);
    EXPECT_TRUE(stranger.ActiveSelf());

    // A factory that hands back an entity the pool already has would let two users share it.
    Entity* coin = pool.Get("Coin", {0, 0, 0});
    ASSERT_TRUE(pool.AddPool("Broken", [coin](Scene&) -> Entity& { return *coin; }));
    EXPECT_EQ(pool.Get("Broken", {0, 0, 0}), nullptr);
    // The refused entity must stay in use in its own pool, neither moved to the other nor counted
    // twice.
    EXPECT_EQ(pool.ActiveCount("Coin"), 1u);
}

TEST_F(ObjectPoolTest, ReleaseAfterWaitsGameTime) {
    ASSERT_TRUE(pool.AddPool("Spark", ProbeFactory("Spark")));
    struct Case { float timeScale; double seconds; double stillActiveAt; double idleBy; };
    // At half speed, 1 s of game time takes 2 s of real time, so the entity is still active at 1.9
    // and idle by 2.1. The case with no delay uses -1.0 to skip the check for still being active.
    for (const Case& c : {Case{1.0f, 1.0, 0.9, 1.1}, Case{0.5f, 1.0, 1.9, 2.1}, Case{1.0f, 0.0, -1.0, 0.0}}) {
        world.GetTime().SetTimeScale(c.timeScale);
        Entity* spark = pool.Get("Spark", {0, 0, 0});
        pool.ReleaseAfter(*spark, c.seconds);
        if (c.stillActiveAt >= 0.0) {
            world.Advance(c.stillActiveAt);
            EXPECT_TRUE(spark->ActiveSelf()) << c.timeScale << " " << c.seconds;
        }
        // Advances by the remainder alone: after 0.9 the first case needs 0.2 more to reach 1.1.
        // The maximum keeps the -1.0 marker from adding a second to the last case.
        world.Advance(c.idleBy - std::max(c.stillActiveAt, 0.0));
        EXPECT_FALSE(spark->ActiveSelf()) << c.timeScale << " " << c.seconds;
        // Stays at 1 through all cases because each one reuses the entity that the case before
        // released.
        EXPECT_EQ(pool.IdleCount("Spark"), 1u);
    }
}

TEST_F(ObjectPoolTest, AnOldTimedReleaseLeavesALaterUseAlone) {
    ASSERT_TRUE(pool.AddPool("Spark", ProbeFactory("Spark")));
    Entity* spark = pool.Get("Spark", {0, 0, 0});
    pool.ReleaseAfter(*spark, 1.0);
    world.Advance(0.5);
    pool.Release(*spark);
    ASSERT_EQ(pool.Get("Spark", {0, 0, 0}), spark);
    // 1.2 s have passed since the timer started, beyond its 1.0, but just 0.7 since the second
    // Get.
    world.Advance(0.7);
    EXPECT_TRUE(spark->ActiveSelf()) << "the first timer was meant for the first use";
}

TEST_F(ObjectPoolTest, EntitiesCanScheduleTheirOwnReturnWhenTheyWake) {
    ASSERT_TRUE(pool.AddPool("Burst", [this](Scene& target) -> Entity& {
        Entity& entity = target.CreateEntity("Burst");
        entity.AddComponent<SelfReleasing>(pool);
        return entity;
    }, 1));
    for (int round = 0; round < 3; ++round) {
        Entity* burst = pool.Get("Burst", {0, 0, 0});
        ASSERT_NE(burst, nullptr);
        world.Advance(0.4);
        EXPECT_TRUE(burst->ActiveSelf());
        // Brings the round to 0.6 s, past the delay of 0.5.
        world.Advance(0.2);
        EXPECT_FALSE(burst->ActiveSelf()) << "round " << round;
    }
    EXPECT_EQ(pool.IdleCount("Burst"), 1u);
}

TEST_F(ObjectPoolTest, EntitiesDestroyedByOthersAreSkipped) {
    ASSERT_TRUE(pool.AddPool("Coin", ProbeFactory("Coin"), 3));
    // A Ref turns false once its entity is destroyed, so the test can still ask about coins that
    // are gone.
    std::vector<Ref<Entity>> coins;
    for (int i = 0; i < 3; ++i) coins.emplace_back(pool.Get("Coin", {0, 0, 0}));
    pool.ReleaseAfter(*coins[0], 1.0);
    pool.Release(*coins[2]);
    pool.Release(*coins[1]);  // last in, so the next Get would take it

    coins[0]->Destroy();  // active, with a timed release pending
    coins[1]->Destroy();  // idle, destroyed before the end of the frame: already skipped
    EXPECT_EQ(pool.IdleCount("Coin"), 1u);
    // coins[1] was on top but is destroyed, so Get has to pass over it to the next idle one.
    EXPECT_EQ(pool.Get("Coin", {0, 0, 0}), coins[2].Get());
    pool.Release(*coins[2]);
    // Runs past the release timed for coins[0], which must do nothing now that its entity is gone.
    world.Advance(2.0);
    EXPECT_FALSE(coins[0]);
    EXPECT_FALSE(coins[1]);

    EXPECT_EQ(pool.Get("Coin", {0, 0, 0}), coins[2].Get());
    Entity* fresh = pool.Get("Coin", {0, 0, 0});
    ASSERT_NE(fresh, nullptr);
    // Three prewarmed and one made here, since no idle coin was left. The destroyed coins no
    // longer count as active either, which leaves two below.
    EXPECT_EQ(made, 4);
    EXPECT_EQ(pool.ActiveCount("Coin"), 2u);
}

TEST_F(ObjectPoolTest, TimedReleasesEndWithThePool) {
    ASSERT_TRUE(pool.AddPool("Spark", ProbeFactory("Spark")));
    Ref<Entity> spark = pool.Get("Spark", {0, 0, 0});
    pool.ReleaseAfter(*spark, 1.0);
    pool.GetEntity().Destroy();
    world.Advance(2.0);
    // Entities in use outlive their pool, so the spark still exists, and its pending release never
    // comes.
    ASSERT_TRUE(spark);
    EXPECT_TRUE(spark->ActiveSelf()) << "nothing runs on a destroyed pool";
}

}  // namespace
}  // namespace engine
