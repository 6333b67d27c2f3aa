/*
 * Hits enemies in a bare arena and checks when damage counts, when body parts break off and what a
 * kill sets off. A test places or builds its enemies, sets up the arena and then starts the level,
 * in that order, since damage is ignored until the level has started. Damage arrives in two ways:
 * Strike acts as the player and costs twice its impulse in health, while ApplyDamage takes its
 * amount as given and stands for lava or explosions. Health lost is measured against a boundary
 * that decides when the part being hit breaks, and breaking a head kills outright.
 */
#include "game/gameplay/enemy/EnemyStats.h"
#include "game/gameplay/enemy/PointsLabel.h"
#include "game/gameplay/enemy/SeparatedPart.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/gameplay/level/ParticleSystems.h"
#include "tests/game/gameplay/enemy/EnemyArena.h"

namespace game::testing_enemy {
namespace {

class DismembermentTest : public EnemyArena {
protected:
    // Counts the bursts active at this moment, not all those ever started, so tests compare it
    // without letting much time pass. It gives 0 when no pool is found.
    size_t BloodBursts() {
        engine::ObjectPool* pool = ParticleSystems::FindPool(World(), ParticleSystems::kBloodExplosionPool);
        return pool ? pool->ActiveCount(ParticleSystems::kBloodExplosionPool) : 0;
    }
    // A dummy of the given health whose parts are the torso and the four limbs.
    static EnemySettings FiveParts(float health) {
        // Five parts make the numbers round: with 100 health the first break boundary is 100 / 5 =
        // 20. The erase relies on the head being the first entry of a list that is not empty; if
        // the order changed, another part would go missing. Leaving out the head also keeps a
        // break from killing the enemy at once.
        EnemySettings settings = EnemySettings::Named("Dummy");
        settings.Health = health;
        settings.Parts.erase(settings.Parts.begin());  // no head
        return settings;
    }
};

TEST_F(DismembermentTest, StrikesCountFromTheImpulseLimitOnAndEachOpensACoolDown) {
    EventLog events({EventName::HitsCount});
    EnemySettings settings = EnemySettings::Named("Dummy");
    settings.Health = 100.0f;
    // The limit and the delay are set here so that the figures below do not hang on the template's
    // own values.
    settings.DamageLimit = EnemyBodyPartController::kDefaultDamageLimit;
    settings.DamageApplyDelay = EnemyBodyPartController::kDefaultDamageApplyDelay;
    EnemyFacade& weak = Build(settings, {-2, 0, 6});
    EnemyFacade& hard = Build(settings, {2, 0, 6});
    SetUpArena();
    StartLevel();

    // Just below the limit of 5: no health lost, no hit event, no blood.
    Strike(Part(weak, "Torso"), 4.99f);
    EXPECT_FLOAT_EQ(Health(weak), 100.0f);
    EXPECT_EQ(events.Count(EventName::HitsCount), 0);
    EXPECT_EQ(BloodBursts(), 0u);
    // An ignored strike opens no cool-down: the next one counts at once.
    Strike(Part(weak, "Torso"), 5.0f);
    EXPECT_FLOAT_EQ(Health(weak), 90.0f);  // impulse * 2
    EXPECT_EQ(events.Count(EventName::HitsCount), 1);

    // This strike counts although the other enemy was hit a moment ago with no time in between, so
    // each enemy has a cool-down of its own. Damage is 6 * 2 = 12.
    Strike(Part(hard, "Torso"), 6.0f);
    EXPECT_FLOAT_EQ(Health(hard), 88.0f);
    EXPECT_EQ(events.Count(EventName::HitsCount), 2);
    const size_t bursts = BloodBursts();
    EXPECT_EQ(bursts, 2u);

    Run(0.2);
    // Only 0.2 s into the cool-down, neither a much harder strike nor plain damage gets through.
    // The second lands on a different part, which shows that the cool-down covers the whole enemy.
    Strike(Part(hard, "Torso"), 30.0f);
    Part(hard, "LegLeft").Colliders().front()->ApplyDamage(10.0f);  // lava during the cool-down
    EXPECT_FLOAT_EQ(Health(hard), 88.0f);
    EXPECT_EQ(events.Count(EventName::HitsCount), 2);
    EXPECT_EQ(BloodBursts(), bursts);

    // Now 0.3 s after the counted hit, the enemy can be hurt again: 88 - 12 = 76. The ignored
    // blows did not prolong the wait.
    Run(0.1);
    Strike(Part(hard, "Torso"), 6.0f);
    EXPECT_FLOAT_EQ(Health(hard), 76.0f);
    EXPECT_EQ(events.Count(EventName::HitsCount), 3);
}

TEST_F(DismembermentTest, NothingCountsBeforeTheLevelStarts) {
    EventLog events({EventName::HitsCount});
    EnemyFacade& enemy = Place("Enemies/Dummy", {0, 0, 6}, R"({"health": 100})");
    SetUpArena();
    // Both ways of doing damage are tried, as each must be held back until the level starts.
    Strike(Part(enemy, "Torso"), 20.0f);
    Part(enemy, "Torso").ApplyDamage(50.0f);
    EXPECT_FLOAT_EQ(Health(enemy), 100.0f);
    EXPECT_EQ(events.Count(EventName::HitsCount), 0);
}

TEST_F(DismembermentTest, TheBreakBoundaryDoublesWithEachBreak) {
    EnemyFacade& enemy = Build(FiveParts(100.0f), {0, 0, 6});
    SetUpArena();
    StartLevel();
    Step();
    EXPECT_FLOAT_EQ(enemy.BodyPartController()->DestructionBoundary(), 20.0f);

    std::vector<float> healthAtBreaks;
    const std::vector<std::string> limbs = {"ArmLeft", "ArmRight", "LegLeft", "LegRight"};
    size_t next = 0;
    // One point at a time shows the exact health at which each part breaks. The loop stops at 1,
    // so the enemy survives. Whole numbers this small subtract exactly in floats, which is why the
    // list can be compared for equality.
    while (Health(enemy) > 1.0f) {
        EnemyBodyPart& part = Part(enemy, limbs[next % limbs.size()]);
        const bool wasBroken = part.IsDestroyed();
        part.ApplyDamage(1.0f);
        if (!wasBroken && part.IsDestroyed()) healthAtBreaks.push_back(Health(enemy));
        // Moves on once a limb is gone, so that each break is that of a fresh part; wasBroken
        // keeps one break from being recorded twice.
        if (part.IsDestroyed()) ++next;
    }
    // A part breaks once the damage passes the boundary, not when it reaches it: 21 is past 20, 41
    // past 40 and 81 past 80. The next boundary, 160, is more than the enemy's whole health, so
    // the fourth limb stays on.
    EXPECT_EQ(healthAtBreaks, (std::vector<float>{79.0f, 59.0f, 19.0f}));
    EXPECT_FALSE(enemy.IsDead());
}

TEST_F(DismembermentTest, AKillingPartThatBreaksKillsWithHealthLeft) {
    EventLog events({EventName::EnemyDeath, EventName::DeathEnemy});
    EnemyFacade& enemy = Place("Enemies/Dummy", {0, 0, 6}, R"({"health": 100})");
    SetUpArena();
    StartLevel();
    Step();
    // Six parts: the first break comes past 100 / 6 of damage; 18 leaves 82 of health.
    Strike(Part(enemy, "Head"), 9.0f);
    EXPECT_TRUE(Part(enemy, "Head").IsDestroyed());
    EXPECT_TRUE(enemy.IsDead());
    // The strike alone would leave 82, so it is the loss of the head that takes the rest of the
    // health.
    EXPECT_LE(Health(enemy), 0.0f);
    // Comparing the whole list checks the order as well, and that each event is raised just once.
    EXPECT_EQ(events.raised, (std::vector<EventName>{EventName::EnemyDeath, EventName::DeathEnemy}));
}

TEST_F(DismembermentTest, AFatalBlowOnTheTorsoBreaksTheHeadAsAPlainKill) {
    EventLog events({EventName::Headshots});
    EnemyFacade& enemy = Place("Enemies/Dummy", {0, 0, 6}, R"({"health": 100})");
    SetUpArena();
    StartLevel();
    Step();
    Hush();
    // An impulse of 50 does 100 damage, the enemy's entire health. The head breaks as part of the
    // death although the blow landed elsewhere, so it earns neither the head-shot event nor its
    // sound and leaves the zoom free.
    Strike(Part(enemy, "Torso"), 50.0f);
    EXPECT_TRUE(Part(enemy, "Head").IsDestroyed());
    EXPECT_FALSE(Part(enemy, "Torso").IsDestroyed());
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_TRUE(Playing(GameSound::PlayerKillEnemy));
    EXPECT_FALSE(Playing(GameSound::PlayerKillEnemyWithSlowMo));
    EXPECT_EQ(events.Count(EventName::Headshots), 0);
    EXPECT_TRUE(Cameras().IsZoomEnable());
}

TEST_F(DismembermentTest, AHeadCutOffByThePlayerIsAHeadShotOnlyWhileTheZoomIsFree) {
    struct Case {
        const char* what;
        bool byPlayer;
        bool headshot;
    };
    // In this order: the zoom is free for the first two, cooling down for the third.
    const Case cases[] = {{"an explosion takes the head", false, false},
                          {"the player takes the head", true, true},
                          {"the player takes a head while the zoom cools down", true, false}};
    EventLog events({EventName::Headshots});
    std::vector<EnemyFacade*> enemies;
    // One enemy for each row of the table, 3 units apart at x = -3, 0 and 3. A new row needs an
    // enemy of its own, since the loop below uses the same index for both.
    for (int i = 0; i < 3; ++i) enemies.push_back(&Place("Enemies/Dummy", {-3.0f + 3.0f * i, 0, 6}, R"({"health": 100})"));
    SetUpArena();
    StartLevel();
    Step();
    int headshots = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Stops the sound of the previous kill; otherwise it could still be playing and be taken
        // for this one's.
        Hush();
        EnemyBodyPart& head = Part(*enemies[i], "Head");
        if (c.byPlayer) {
            // Either blow is far more than the 100 health, so the rows differ only in who struck
            // and in whether the zoom is free. No time passes between rows, which keeps the zoom
            // of the second kill busy for the third.
            Strike(head, 60.0f);
        } else {
            head.ApplyDamage(200.0f);
        }
        headshots += c.headshot ? 1 : 0;
        EXPECT_TRUE(head.IsDestroyed()) << c.what;
        EXPECT_EQ(events.Count(EventName::Headshots), headshots) << c.what;
        EXPECT_EQ(Playing(GameSound::PlayerKillEnemyWithSlowMo), c.headshot) << c.what;
        // Exactly one of the two kill sounds plays for each kill.
        EXPECT_EQ(Playing(GameSound::PlayerKillEnemy), !c.headshot) << c.what;
        if (c.headshot) {
            EXPECT_TRUE(Cameras().IsZoomed()) << c.what;
            EXPECT_FALSE(Cameras().IsZoomEnable()) << c.what;
        }
    }
}

TEST_F(DismembermentTest, ABrokenPartLeavesItsSkinAndFliesOffAsALooseCopy) {
    EnemyFacade& enemy = Place("Enemies/Dummy", {0, 0, 6}, R"({"health": 100, "bounty": 999})");
    SetUpArena();
    StartLevel();
    Step();
    EnemyBodyPart& arm = Part(enemy, "ArmLeft");
    const glm::vec3 before = arm.WorldPosition();
    // Does 20 damage, past the first boundary of 100 / 6 (about 16.7), so the arm breaks while the
    // enemy lives on.
    Strike(arm, 10.0f);
    ASSERT_TRUE(arm.IsDestroyed());
    for (EnemyRagdollCollider* limb : arm.Colliders()) {
        // The original limbs are switched off rather than removed: they stay in the part's list
        // but no longer act, collide or show.
        EXPECT_FALSE(limb->Enabled());
        EXPECT_FALSE(limb->Collider()->Enabled());
        EXPECT_FALSE(limb->GetComponent<engine::MeshRenderer>()->Visible());
    }
    PointsLabel* label = enemy.CoinsText();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->GetEntity().ActiveSelf());
    // The label reads 100 even though the tuning above gives a bounty of 999.
    EXPECT_EQ(label->GetText()->Value, "100");

    // The copy is found among the enemy's children, so it stays in the enemy's hierarchy while it
    // flies.
    SeparatedPart* copy = enemy.GetEntity().GetComponentInChildren<SeparatedPart>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Colliders().size(), 2u);  // the upper arm and the forearm
    Run(0.3);
    EXPECT_GT(glm::length(copy->GetTransform().Position() - before), 0.5f);
    // A broken part is never broken twice.
    arm.Destroy();
    EXPECT_EQ(enemy.GetEntity().GetComponentsInChildren<SeparatedPart>().size(), 1u);
}

TEST_F(DismembermentTest, DifficultySettingsStoreTheirFactorsAndOthersLeaveThem) {
    struct Case {
        int setting;
        float healthBoost;
        float damageBoost;
    };
    const engine::World& world = World();
    EXPECT_FLOAT_EQ(EnemyStats::EnemyHealthBoost(world), 0.0f);
    EXPECT_FLOAT_EQ(EnemyStats::EnemyDamageBoost(world), 0.0f);
    // The rows build on each other, because a setting without factors keeps what the row before it
    // stored: 5 keeps the values of 2, and -1 those of 3.
    const Case cases[] = {{2, 0.2f, 0.1f}, {5, 0.2f, 0.1f}, {3, 0.4f, 0.2f}, {-1, 0.4f, 0.2f}, {1, 0.0f, 0.0f}, {0, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        EnemyStats::ApplyDifficulty(world, c.setting);
        EXPECT_FLOAT_EQ(EnemyStats::EnemyHealthBoost(world), c.healthBoost) << c.setting;
        EXPECT_FLOAT_EQ(EnemyStats::EnemyDamageBoost(world), c.damageBoost) << c.setting;
    }
}

TEST_F(DismembermentTest, HealthGrowsWithTheLevelPlayedByTheDifficultyFactor) {
    // The difficulty and the level must be in place before the enemy is, since its health is
    // already scaled when Place returns, with no arena set-up. Setting 3 gives a factor of 0.4,
    // and ten levels make 100 * (1 + 0.4 * 10) = 500.
    EnemyStats::ApplyDifficulty(World(), 3);
    for (int i = 0; i < 10; ++i) Save().IncreaseLevel();
    EnemyFacade& enemy = Place("Enemies/Swordsman", {0, 0, 6}, R"({"health": 100})");
    EXPECT_FLOAT_EQ(enemy.HealthController()->MaxHealth(), 500.0f);
    EXPECT_FLOAT_EQ(Health(enemy), 500.0f);
    // The bar's range has to grow with the health, or a full enemy would lie beyond its end.
    EXPECT_FLOAT_EQ(enemy.HealthController()->HealthBar()->Slider.MaxValue, 500.0f);
}

}  // namespace
}  // namespace game::testing_enemy
