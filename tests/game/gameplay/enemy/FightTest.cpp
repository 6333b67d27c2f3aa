/*
 * Plays whole fights through the physics step and judges them by their outcome: a blade thrown at
 * a dummy, a swordsman closing in, a bomber's fuse and a thrower's bomb. Enemies act on their own
 * once SetUpArena and StartLevel have run, so the tests step frames and watch instead of calling
 * the attacks. Limits such as reach and fuse time come from the enemies' settings, so they follow
 * a change of content.
 */
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/FightPose.h"
#include "game/gameplay/enemy/Projectile.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "tests/game/gameplay/enemy/EnemyArena.h"

namespace game::testing_enemy {
namespace {

// The fight as physics plays it: real bodies, real contacts, the enemies' own behaviour.
class FightTest : public EnemyArena {
protected:
    static engine::Transform& HipOf(engine::Entity& hero) {
        return *hero.GetComponentInChildren<PlayerMovementController>()->RootBone();
    }
    // Height is left out, so a hip that bobs or a bomb on the ground does not add to the distance.
    static float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

    // A bar on the player's weapon layer, sent along +Z at a speed.
    engine::RigidBody& Blade(const glm::vec3& from, float speed) {
        GameScene().BeginBatch();
        engine::Entity& blade = GameScene().CreateEntity("Blade", &Arena().GetTransform());
        blade.SetLayer(PhysicsLayers::PlayerWeapon);
        blade.GetTransform().SetPosition(from);
        auto& body = blade.AddComponent<engine::RigidBody>();
        body.SetMass(1.0f);
        // Without gravity the bar keeps its height and flies level at the part it was aimed at.
        body.SetUseGravity(false);
        blade.AddComponent<engine::BoxCollider>(glm::vec3(0.1f, 0.1f, 0.8f));
        GameScene().EndBatch();
        // The speed is given after the batch has ended, when the body and its collider are both in
        // place.
        body.SetVelocity({0.0f, 0.0f, speed});
        return body;
    }
};

TEST_F(FightTest, AHardBlowOfTheWeaponBreaksAPartAndATouchDoesNothing) {
    struct Case {
        const char* what;
        float speed;
        bool breaks;
    };
    const Case cases[] = {{"a touch", 1.5f, false}, {"a hard blow", 14.0f, true}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The first dummy stays in the arena, so the second stands 3 units to the side, out of the
        // way of its blade.
        EnemyFacade& enemy = Place("Enemies/Dummy", {3.0f * static_cast<float>(i), 0, 6}, R"({"health": 100})");
        SetUpArena();
        StartLevel();
        Run(1.0);
        EnemyBodyPart& head = Part(enemy, "Head");
        // The bar is 0.8 long and starts 1 unit before the head's centre, so its tip has 0.6 to
        // go. Even the slow one covers 1.5 * 0.6 = 0.9 in the run below, so it does touch the
        // head, and the result depends on the force of the blow and not on a miss.
        Blade(head.WorldPosition() - glm::vec3(0.0f, 0.0f, 1.0f), c.speed);
        Run(0.6);
        EXPECT_EQ(head.IsDestroyed(), c.breaks) << c.what;
        EXPECT_EQ(enemy.IsDead(), c.breaks) << c.what;
        EXPECT_EQ(Health(enemy) < 100.0f, c.breaks) << c.what;
    }
}

TEST_F(FightTest, ASwordFighterTurnsToThePlayerClosesInAndSwings) {
    engine::Entity& hero = PlaceHero({0, 0, 0});
    // Placed facing away.
    EnemyFacade& enemy = Place("Enemies/Swordsman", {0, 0, 8}, "{}", 0.0f);
    SetUpArena();
    StartLevel();
    FightPose* pose = enemy.GetEntity().GetComponentInChildren<FightPose>();
    ASSERT_NE(pose, nullptr);
    const float reach = EnemySettings::Named("Swordsman").Fight->Reach;
    bool swung = false;
    float closest = 100.0f;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        // A swing may start and end between two looks, so it is remembered once seen; the smallest
        // distance is kept for the same reason.
        swung = swung || pose->IsSwinging();
        closest = std::min(closest, FlatDistance(enemy.RootBone()->Position(), HipOf(hero).Position()));
    }
    EXPECT_LE(closest, reach);
    EXPECT_TRUE(swung);
    glm::vec3 towards = HipOf(hero).Position() - enemy.RootBone()->Position();
    // Both directions are flattened, so only the turn about the vertical counts. A dot product
    // above 0.8 allows about 37 degrees off.
    towards.y = 0.0f;
    glm::vec3 facing = enemy.RootBone()->Forward();
    facing.y = 0.0f;
    EXPECT_GT(glm::dot(glm::normalize(facing), glm::normalize(towards)), 0.8f);
}

TEST_F(FightTest, ABomberNextToThePlayerLightsItsFuseAndTheBlastHurts) {
    engine::Entity& hero = PlaceHero({0, 0, 0});
    EnemyFacade& enemy = Place("Enemies/Bomber", {0, 0, 1.3f});
    // A second enemy far off: the bomber's own death must not end the level before its blast
    // reaches the hero (the blast meets the bodies in no fixed order).
    Place("Enemies/Swordsman", {8.0f, 0, 8.0f});
    SetUpArena();
    StartLevel();
    auto& bomber = dynamic_cast<EnemyBomber&>(*enemy.Type());
    Run(0.5);
    // The flag is already set while the fuse burns: the hero is still at full health two lines
    // below.
    EXPECT_TRUE(bomber.IsExploded()) << "the fuse is lit";
    PlayerHealthController& health = *hero.GetComponent<PlayerHealthController>();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), health.MaxHealth());
    // The fuse was lit at some point in the 0.5 seconds before, so waiting its full length from
    // here is bound to go past its end.
    Run(bomber.GetTuning().FuseSeconds);
    EXPECT_LT(health.CurrentHealth(), health.MaxHealth());
    EXPECT_TRUE(enemy.IsDead()) << "its own blast kills it";
}

TEST_F(FightTest, AThrowersBombLandsByThePlayer) {
    engine::Entity& hero = PlaceHero({0, 0, 0});
    Place("Enemies/Thrower", {0, 0, 8});
    SetUpArena();
    StartLevel();
    Projectile* bomb = nullptr;
    glm::vec3 aimedAt{0.0f};
    for (int frame = 0; frame < 600 && !(bomb && bomb->IsCollided()); ++frame) {
        // Taken before the step and refreshed until a bomb is found, so it ends up as the hip's
        // position just before the throw. Reading it at the landing would measure against a hero
        // who may have moved since.
        if (!bomb) aimedAt = HipOf(hero).Position();
        Step();
        if (!bomb) {
            for (Projectile* shot : World().FindAllOfType<Projectile>()) bomb = shot;
        }
    }
    // Tells a thrower that never threw from a bomb that never landed, which the next check covers.
    ASSERT_NE(bomb, nullptr) << "nothing was thrown";
    ASSERT_TRUE(bomb->IsCollided());
    EXPECT_TRUE(bomb->IsExplosive());
    EXPECT_LT(FlatDistance(bomb->GetTransform().Position(), aimedAt), 1.2f);
}

}  // namespace
}  // namespace game::testing_enemy
