/*
 * Checks humanoid ragdolls in a running physics scene: which limbs collide, how solver settings
 * reach a body, and what a limb passes on when it is struck or burned. BuildEnemy makes a body
 * whose limbs all report to one RecordingPart on the root entity. The tests then either step the
 * world or call a limb's contact handlers by hand, and read what the part recorded. Limb
 * components and the controller are added between BeginBatch and EndBatch, so a body is complete
 * when its batch closes.
 */
#include "engine/physics/Contact.h"
#include "game/gameplay/ragdoll/DamageSources.h"
#include "game/gameplay/ragdoll/EnemyRagdollCollider.h"
#include "game/gameplay/ragdoll/EnemyRagdollController.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "tests/game/gameplay/ragdoll/PhysicsSceneFixture.h"

#include <set>

namespace game {
namespace {

// Records which entities the limbs of a body touched.
class TouchLog : public engine::Component {
public:
    // Not owned. It must be set before the first physics step, because OnContactBegin uses it
    // without a check, and the set must outlive the stepping.
    std::set<const engine::Entity*>* touched = nullptr;
    void OnContactBegin(const engine::Contact& contact) override { touched->insert(contact.OtherEntity.Get()); }
};

// Records what an enemy's limb hands its body part.
class RecordingPart : public RagdollBodyPart {
public:
    std::vector<float> damage;
    std::vector<float> strikes;
    std::vector<float> strikeImpulses;

    void ApplyDamage(float value) override { damage.push_back(value); }
    void ApplyDamageFromPlayer(const engine::Contact& collision, float value) override {
        // The value and the impulse are pushed together, so the same index in both lists belongs
        // to the same strike.
        strikes.push_back(value);
        strikeImpulses.push_back(collision.ImpulseMagnitude());
    }
};

class TestLava : public engine::Component, public ILava {
public:
    float DamagePerSec() const override { return 30.0f; }
};

class RagdollBodyTest : public PhysicsSceneFixture {
protected:
    struct Enemy {
        Humanoid body;
        // Points at the component on the root entity. The scene owns it, so it is usable only
        // while that entity exists.
        RecordingPart* part = nullptr;
    };

    Enemy BuildEnemy(const glm::vec3& position, const HumanoidParameters& parameters = HumanoidParameters::Default()) {
        scene->BeginBatch();
        engine::Entity& root = scene->CreateEntity("Enemy");
        root.GetTransform().SetPosition(position);
        Enemy enemy{HumanoidBuilder::Build(*scene, root, parameters, {.Layer = PhysicsLayers::Enemy}), nullptr};
        // One part serves all limbs, so the recorded lists count hits on the whole body, not on a
        // single limb.
        enemy.part = &root.AddComponent<RecordingPart>();
        for (const std::string& name : enemy.body.LimbNames) {
            auto& limb = enemy.body.Limb(name).Entity->AddComponent<EnemyRagdollCollider>();
            limb.SetApplyDamageLayers(PhysicsLayers::PlayerStrikeMask);
            limb.SetEnemyBodyPart(enemy.part);
        }
        // The controller comes after the limbs have their colliders and before the batch closes,
        // so it never starts on a half-built body.
        root.AddComponent<EnemyRagdollController>();
        scene->EndBatch();
        return enemy;
    }
    static EnemyRagdollCollider& LimbOf(const Enemy& enemy, const char* name) {
        return *enemy.body.Limb(name).Entity->GetComponent<EnemyRagdollCollider>();
    }
};

TEST_F(RagdollBodyTest, LimbsOfOneBodyPassThroughEachOtherWhileTwoBodiesCollide) {
    // Without gravity the bodies neither fall nor need a floor, so a change in distance comes from
    // contacts and joints alone.
    Physics().SetGravity({0.0f, 0.0f, 0.0f});
    // The left arm folded into the chest, and a second body standing half inside the first.
    HumanoidParameters folded = HumanoidParameters::Default();
    for (LimbParameters& limb : folded.Limbs) {
        if (limb.Name == HumanoidBuilder::kForearmLeft) limb.Position = {0.1f, 1.25f, 0.0f};
    }
    const Enemy first = BuildEnemy({0.0f, 0.0f, 0.0f}, folded);
    // Only 0.12 along z separates the two roots, so the bodies overlap from the first step.
    const Enemy second = BuildEnemy({0.0f, 0.0f, 0.12f});
    std::set<const engine::Entity*> touched;
    std::set<const engine::Entity*> own;
    for (const std::string& name : first.body.LimbNames) {
        own.insert(first.body.Limb(name).Entity);
        // Only the first body's limbs carry a log, so the set holds what that body touched and can
        // be compared with its own limbs.
        first.body.Limb(name).Entity->AddComponent<TouchLog>().touched = &touched;
    }
    const auto& forearm = first.body.Limb(HumanoidBuilder::kForearmLeft);
    const auto& spine = first.body.Limb(HumanoidBuilder::kSpine);
    // Taken before any step, as the baseline that the pushed-apart distance must exceed by 0.02.
    const float apart = glm::distance(first.body.Hip().Body->Position(), second.body.Hip().Body->Position());
    Steps(10);
    EXPECT_TRUE(Physics().IsCollisionIgnored(*forearm.Collider, *spine.Collider));
    EXPECT_FALSE(Physics().IsCollisionIgnored(*forearm.Collider, *second.body.Limb(HumanoidBuilder::kSpine).Collider));
    for (const engine::Entity* other : touched) EXPECT_FALSE(own.count(other)) << "touched its own " << other->Name();
    EXPECT_FALSE(touched.empty()) << "the other body was felt";
    EXPECT_GT(glm::distance(first.body.Hip().Body->Position(), second.body.Hip().Body->Position()), apart + 0.02f)
        << "the two bodies push each other apart";
    // If the arm and chest collided, the solver would drive the overlapping pair apart. Staying
    // within 0.3 shows that the ignored pair has an effect in the simulation as well as in the
    // flag.
    EXPECT_LT(glm::distance(forearm.Entity->GetTransform().Position(), spine.Entity->GetTransform().Position()), 0.3f)
        << "the folded arm stays inside its own chest";
}

TEST_F(RagdollBodyTest, EveryLimbGetsTheBodysSolverIterationsOnceWhenTheBodyIsMade) {
    scene->BeginBatch();
    engine::Entity& root = scene->CreateEntity("Enemy");
    // Built by hand, not with BuildEnemy, because the iteration counts have to be set on the
    // controller before the batch closes.
    const Humanoid body = HumanoidBuilder::Build(*scene, root, HumanoidParameters::Default(), {.Renderers = false});
    for (const std::string& name : body.LimbNames) body.Limb(name).Entity->AddComponent<EnemyRagdollCollider>();
    auto& controller = root.AddComponent<EnemyRagdollController>();
    controller.SetCustomSolverIterations(14);
    controller.SetCustomSolverVelocityIterations(12);
    scene->EndBatch();
    ASSERT_EQ(controller.RagdollColliders().size(), body.LimbNames.size());
    for (const std::string& name : body.LimbNames) {
        EXPECT_EQ(body.Limb(name).Body->SolverIterations(), 14) << name;
        EXPECT_EQ(body.Limb(name).Body->SolverVelocityIterations(), 12) << name;
    }
    // The physics world's own count is expected to be 14 too, not just the count on each limb's
    // body.
    EXPECT_EQ(Physics().SolverIterations(), 14);
    // A later change must not reach the limbs: after two more steps the hip still has 14, not 3.
    controller.SetCustomSolverIterations(3);
    Steps(2);
    EXPECT_EQ(body.Hip().Body->SolverIterations(), 14) << "set at creation only";
}

// A body thrown at an enemy's chest from a layer, and whether the enemy counts it as a strike.
struct LayerCase {
    const char* name;
    int layer;
    bool strike;
};

class EnemyStrikeTest : public RagdollBodyTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(EnemyStrikeTest, OnlyThePlayersWeaponAndBodyStrike) {
    Physics().SetGravity({0.0f, 0.0f, 0.0f});
    const Enemy enemy = BuildEnemy({0.0f, 0.0f, 0.0f});
    const glm::vec3 chest = enemy.body.Limb(HumanoidBuilder::kSpine).Entity->GetTransform().Position();
    // The box has sides of 0.2, so its front face starts 0.3 from the chest's centre (0.4 less
    // 0.1). At 10 per second it covers that in 0.03 s, well before it could be slowed by anything
    // but the enemy.
    Projectile(chest + glm::vec3(0.0f, 0.0f, -0.4f), {0.0f, 0.0f, 10.0f}, GetParam().layer);
    Steps(8);
    if (!GetParam().strike) {
        EXPECT_TRUE(enemy.part->strikes.empty());
        return;
    }
    // Exactly one strike after eight steps: a touch that lasts, or that reaches several limbs,
    // must not be counted again.
    ASSERT_EQ(enemy.part->strikes.size(), 1u);
    EXPECT_EQ(enemy.part->strikes[0], EnemyRagdollCollider::kStrikeBaseValue);
    EXPECT_GT(enemy.part->strikeImpulses[0], 1.0f) << "the contact's impulse reaches the part";
    // A strike arrives through ApplyDamageFromPlayer alone. If it also came through ApplyDamage,
    // the same hit would count twice.
    EXPECT_TRUE(enemy.part->damage.empty());
}

INSTANTIATE_TEST_SUITE_P(Layers, EnemyStrikeTest,
                         ::testing::Values(LayerCase{"PlayerWeapon", PhysicsLayers::PlayerWeapon, true},
                                           LayerCase{"PlayerBody", PhysicsLayers::Player, true},
                                           LayerCase{"AnotherEnemy", PhysicsLayers::Enemy, false},
                                           LayerCase{"Scenery", PhysicsLayers::Default, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RagdollBodyTest, LavaBurnsAnEnemysLimbOnlyWhenItTakesLavaDamage) {
    const Enemy enemy = BuildEnemy({0.0f, 0.0f, 0.0f});
    engine::Entity& lava = scene->CreateEntity("Lava");
    lava.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    lava.AddComponent<TestLava>();
    // The contact is made by hand with only the other entity filled in, and no physics step runs,
    // so the amounts depend on the handler calls alone.
    engine::Contact touching;
    touching.OtherEntity = lava;
    EnemyRagdollCollider& shin = LimbOf(enemy, HumanoidBuilder::kShinLeft);
    // Burning is off until it is switched on, so the first touch must record nothing.
    shin.OnContactStay(touching);
    EXPECT_TRUE(enemy.part->damage.empty());
    shin.SetApplyDamageFromLava(true);
    shin.OnContactStay(touching);
    // Begin and stay each deal one step's worth of damage, which gives two entries. At a fixed
    // step of 0.02 s, for example, each would be 0.02 * 30 = 0.6.
    shin.OnContactBegin(touching);
    ASSERT_EQ(enemy.part->damage.size(), 2u);
    EXPECT_FLOAT_EQ(enemy.part->damage[0], world->GetTime().FixedDeltaTime() * 30.0f);
    EXPECT_TRUE(enemy.part->strikes.empty()) << "lava is on no striking layer";

    // With the part cleared, ApplyDamage must return quietly, and the earlier two entries stay as
    // they were.
    shin.SetEnemyBodyPart(nullptr);
    shin.ApplyDamage(10.0f);
    EXPECT_EQ(enemy.part->damage.size(), 2u) << "a limb without a part passes nothing on";
}

}  // namespace
}  // namespace game
