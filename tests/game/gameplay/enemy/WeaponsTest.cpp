/*
 * Covers what weapons and shots do at the end of their use: sticking to a wall, exploding, going
 * back to a pool, and falling with a severed arm. Shots are either fired by the fixture, which
 * takes them from the same named pools and settings as the game, or awaited from a live shooter.
 * The enemy tests break parts with Strike and then ask the enemy's type object which weapons still
 * work. Several tests go on running after the first result, to show that a second contact, a
 * restart or a second cause of explosion changes nothing.
 */
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/EnemyMelee.h"
#include "game/gameplay/enemy/EnemyShooter.h"
#include "game/gameplay/enemy/GamePools.h"
#include "game/gameplay/enemy/Projectile.h"
#include "game/gameplay/enemy/ProjectileBuilder.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "tests/game/gameplay/enemy/EnemyArena.h"

namespace game::testing_enemy {
namespace {

class WeaponsTest : public EnemyArena {
protected:
    // A static wall across the arena, its face towards the hero at z = zFace.
    engine::Entity& Wall(float zFace) {
        GameScene().BeginBatch();
        engine::Entity& wall = GameScene().CreateEntity("Wall", &Arena().GetTransform());
        // The box is 1 deep and placed by its centre, so the centre lies half a unit behind the
        // face: a face at 5 puts it at 5.5.
        wall.GetTransform().SetPosition({0.0f, 1.5f, zFace + 0.5f});
        wall.AddComponent<engine::BoxCollider>(glm::vec3(6.0f, 3.0f, 1.0f));
        GameScene().EndBatch();
        return wall;
    }
    // A projectile of a kind taken from its pool and sent off.
    Projectile& Fire(const ProjectileSettings& settings, const glm::vec3& from, const glm::vec3& velocity) {
        // The settings are captured by value, because the pool may call the builder after the
        // caller's object is gone.
        engine::ObjectPool& pool = GamePools::WithPool(GameScene(), settings.Name, [settings](engine::Scene& scene) -> engine::Entity& {
            return ProjectileBuilder::Build(scene, settings);
        });
        engine::Entity* shot = pool.Get(settings.Name, from);
        shot->GetComponent<engine::RigidBody>()->SetVelocity(velocity);
        return *shot->GetComponent<Projectile>();
    }
    // Returns a copy of the position at the time of the call; a moving hero has to be asked again.
    static glm::vec3 HipOf(engine::Entity& hero) {
        return hero.GetComponentInChildren<PlayerMovementController>()->RootBone()->Position();
    }
    std::vector<Projectile*> Flying(const std::string& name) {
        std::vector<Projectile*> found;
        for (Projectile* shot : World().FindAllOfType<Projectile>()) {
            // Shots that have hit something are left out, even while they are still active and
            // waiting to go back.
            if (shot->GetEntity().Name() == name && !shot->IsCollided()) found.push_back(shot);
        }
        return found;
    }
};

TEST_F(WeaponsTest, AShotThatHitsAWallSticksThereUntilItGoesBackToItsPool) {
    engine::Entity& wall = Wall(5.0f);
    StartLevel();
    ProjectileSettings bullet = EnemySettings::Named("Shooter").Ranged->Projectile;
    Projectile& shot = Fire(bullet, {0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 10.0f});
    // A negative time stands for "not yet" and also ends the loop once it is replaced. The wall is
    // 4 units away at speed 10, so the hit is due after about 0.4 seconds.
    double hitAt = -1.0;
    for (int frame = 0; frame < 120 && hitAt < 0.0; ++frame) {
        Step();
        if (shot.IsCollided()) hitAt = World().GetTime().GameTime();
    }
    ASSERT_GE(hitAt, 0.0) << "the shot never reached the wall";
    // The shot becomes a child of what it hit, kinematic and without a collider, so it would move
    // along with the wall and neither fall nor strike again.
    EXPECT_EQ(shot.GetTransform().Parent(), &wall.GetTransform());
    EXPECT_TRUE(shot.Rigidbody()->IsKinematic());
    EXPECT_FALSE(shot.GetCollider()->Enabled());
    const glm::vec3 stuckAt = shot.GetTransform().Position();
    EXPECT_NEAR(stuckAt.z, 5.0f, 0.3f);

    // A second contact changes nothing, not even when it goes back.
    engine::Contact again;
    again.OtherEntity = wall;
    // Calls the handler by hand, since a disabled collider would not bring a second contact by
    // itself.
    shot.OnContactBegin(again);
    engine::ObjectPool& pool = GamePools::Of(GameScene());
    double releasedAt = -1.0;
    for (int frame = 0; frame < 300 && releasedAt < 0.0; ++frame) {
        Step();
        if (!shot.GetEntity().ActiveSelf()) releasedAt = World().GetTime().GameTime();
        // The position is compared only while the shot is still out; once it is back in the pool
        // its place no longer matters.
        if (releasedAt < 0.0) {
            EXPECT_NEAR(glm::length(shot.GetTransform().Position() - stuckAt), 0.0f, 1e-3f);
        }
    }
    ASSERT_GE(releasedAt, 0.0) << "the shot never went back to its pool";
    // The stay has to last between 1 and 3 seconds. The lower limit forgives rounding, the upper
    // one two frames, as the times are sampled after whole steps.
    EXPECT_GE(releasedAt - hitAt, 1.0 - 1e-6);
    EXPECT_LE(releasedAt - hitAt, 3.0 + 2.0 * kFrame);
    // Exactly one idle shot: the repeated contact must not have handed it back twice.
    EXPECT_EQ(pool.IdleCount(bullet.Name), 1u);
    // It has left the wall as well; a pooled shot still attached to it would share the wall's
    // fate.
    EXPECT_EQ(shot.GetTransform().Parent(), nullptr);
}

TEST_F(WeaponsTest, AnExplosiveShotHurtsOneBodyOfThePlayerAtMost) {
    EventLog events({EventName::PlayerApplyDamage});
    engine::Entity& hero = PlaceHero({0.0f, 0.0f, 0.0f});
    StartLevel();
    Run(0.5);
    ProjectileSettings grenade = EnemySettings::Named("Thrower").Ranged->Projectile;
    PlayerHealthController& health = *hero.GetComponent<PlayerHealthController>();
    const float before = health.CurrentHealth();
    // Dropped right beside the hip: every limb of the body is within the blast's reach.
    Projectile& shot = Fire(grenade, HipOf(hero) + glm::vec3(0.3f, 0.0f, 0.0f), {0.0f, -6.0f, 0.0f});
    for (int frame = 0; frame < 120 && !shot.IsCollided(); ++frame) Step();
    ASSERT_TRUE(shot.IsCollided());
    // Counts the hits, not the health lost: with many limbs in reach, one event for each limb
    // would multiply the damage.
    EXPECT_EQ(events.Count(EventName::PlayerApplyDamage), 1);
    EXPECT_LT(health.CurrentHealth(), before);
    // The most a single hit may cost is the damage divided by the smallest distance that counts,
    // so a second hit cannot hide in a large loss.
    EXPECT_GE(health.CurrentHealth(), before - grenade.Damage / Projectile::kMinDamageDistance);
    // The shot vanishes at the blast but stays active for a while; it is back in the pool after
    // the wait below.
    EXPECT_FALSE(shot.GetComponent<engine::MeshRenderer>()->Visible());
    Run(2.1);
    EXPECT_FALSE(shot.GetEntity().ActiveSelf());
}

TEST_F(WeaponsTest, AShooterWhoseArmIsCutOffDropsTheGunAndGoesOnFiringFromIt) {
    engine::Entity& hero = PlaceHero({0.0f, 0.0f, 0.0f});
    EnemyFacade& enemy = Place("Enemies/Shooter", {0.0f, 0.0f, 9.0f});
    SetUpArena();
    StartLevel();
    Run(0.5);
    auto& shooter = dynamic_cast<EnemyShooter&>(*enemy.Type());
    EnemyRangeWeapon& gun = *shooter.Weapon();
    ASSERT_TRUE(gun.IsHeld());
    // Enough to break the arm without killing, which the check on attacking below relies on.
    Strike(Part(enemy, "ArmRight"), 20.0f);
    ASSERT_TRUE(Part(enemy, "ArmRight").IsDestroyed());
    EXPECT_FALSE(gun.IsHeld());
    EXPECT_TRUE(shooter.IsAttacking());
    Run(1.0);
    // Fallen to the ground.
    EXPECT_LT(gun.GetTransform().Position().y, 0.4f);

    int shots = 0;
    for (int frame = 0; frame < 600 && shots < 2; ++frame) {
        const size_t flyingBefore = Flying("Bullet").size();
        // Both the count and the muzzle are read before the step, because the shot leaves during
        // it and the loose gun may move.
        const glm::vec3 muzzle = gun.SpawnPoint()->Position();
        Step();
        std::vector<Projectile*> flying = Flying("Bullet");
        if (flying.size() > flyingBefore) {
            ++shots;
            const glm::vec3 shotAt = flying.back()->GetTransform().Position();
            // The margin covers the way the bullet has already flown within that step.
            EXPECT_LT(glm::length(shotAt - muzzle), 0.6f) << "the shot left from the fallen gun";
            const glm::vec3 heading = glm::normalize(flying.back()->Rigidbody()->Velocity());
            // 0.98 allows about 11 degrees between the flight and the line to the hip.
            EXPECT_GT(glm::dot(heading, glm::normalize(HipOf(hero) - shotAt)), 0.98f) << "straight at the hip";
        }
    }
    EXPECT_EQ(shots, 2);
}

TEST_F(WeaponsTest, AFighterLosesTheWeaponAndFistOfTheArmItLoses) {
    EnemyFacade& enemy = Place("Enemies/Swordsman", {0.0f, 0.0f, 9.0f});
    SetUpArena();
    StartLevel();
    Run(0.2);
    auto& melee = dynamic_cast<EnemyMelee&>(*enemy.Type());
    // The swordsman holds his sword in the right hand and fights with the left fist, so either arm
    // can be taken without touching the other's weapon.
    EnemyMeleeWeapon& sword = *melee.WeaponRight();
    EnemyDamagingCollider& fist = *melee.DamagingColliderLeft();
    EXPECT_TRUE(sword.IsActive());
    EXPECT_TRUE(fist.IsActive());

    Strike(Part(enemy, "ArmLeft"), 20.0f);
    ASSERT_TRUE(Part(enemy, "ArmLeft").IsDestroyed());
    EXPECT_FALSE(fist.IsActive());
    EXPECT_TRUE(sword.IsActive());
    EXPECT_TRUE(sword.IsHeld());
    // A level started again (a revive) gives the lost hand nothing back.
    State().SetGameState(GameState::LevelFailed);
    StartLevel();
    EXPECT_FALSE(fist.IsActive());
    EXPECT_TRUE(sword.IsActive());

    Run(0.3);
    // Now the armed side: the sword must stop hurting and also leave the hand.
    Strike(Part(enemy, "ArmRight"), 30.0f);
    ASSERT_TRUE(Part(enemy, "ArmRight").IsDestroyed());
    EXPECT_FALSE(sword.IsActive());
    EXPECT_FALSE(sword.IsHeld());
}

TEST_F(WeaponsTest, ABomberExplodesOnceWhateverSetItOff) {
    struct Case {
        const char* what;
        bool fuseLitFirst;
    };
    for (const Case c : {Case{"killed with its fuse unlit", false}, Case{"killed after its own fuse went off", true}}) {
        SCOPED_TRACE(c.what);
        // The two rounds use opposite ends of the arena, 18 units apart, so the remains of the
        // first bomber are clear of the second.
        EnemyFacade& enemy = Place("Enemies/Bomber", {0.0f, 0.0f, c.fuseLitFirst ? 9.0f : -9.0f});
        SetUpArena();
        StartLevel();
        Run(0.2);
        // The clips pile up over the test; without this the second round would also count the
        // first one's explosion.
        Systems().Audio().ClearPlayedClips();
        auto& bomber = dynamic_cast<EnemyBomber&>(*enemy.Type());
        if (c.fuseLitFirst) {
            bomber.LightFuse();
            // Long enough for the fuse to burn down, so the death below comes after the blast and
            // must not cause another.
            Run(3.2);
            EXPECT_TRUE(bomber.IsExploded());
        }
        enemy.OnDeath();
        Run(c.fuseLitFirst ? 1.0 : 3.5);
        EXPECT_TRUE(bomber.IsExploded());
        // One more second gives a wrongly repeated explosion time to be heard before the clips are
        // counted.
        Run(1.0);
        const auto& played = Systems().Audio().PlayedClips();
        EXPECT_EQ(std::count(played.begin(), played.end(), "Explosion"), 1);
        int broken = 0;
        int destructible = 0;
        for (const auto& part : enemy.BodyPartController()->BodyParts()) {
            // Parts that cannot break would spoil the comparison of broken with breakable ones.
            if (part->GetDestructionType() == DestructionType::Indestructible) continue;
            ++destructible;
            broken += part->IsDestroyed() ? 1 : 0;
        }
        // Bursting apart belongs to a death that sets the blast off; an earlier blast leaves it out.
        if (c.fuseLitFirst) {
            EXPECT_LT(broken, destructible);
        } else {
            EXPECT_EQ(broken, destructible);
        }
        State().SetGameState(GameState::LevelFailed);
        Run(3.0);
    }
}

}  // namespace
}  // namespace game::testing_enemy
