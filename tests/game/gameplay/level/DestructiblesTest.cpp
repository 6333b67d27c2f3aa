/*
 * Breaks boxes, crates and barrels in a real physics level and checks what is left of them. Each
 * test places its objects from templates in a freshly emptied level, then hurts them either by
 * calling the damage method directly or by dropping a heavy probe ball on them. Direct blows are
 * mostly checked at once, while fuses, debris and pushes need simulated time, so the waits are
 * chosen to end just before and just after the expected moment. A barrel that blows up is
 * destroyed, so its fate is read through a Ref rather than a plain reference.
 */
#include "engine/content/ContentError.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/level/Box.h"
#include "game/gameplay/level/DestBox.h"
#include "game/gameplay/level/ExplosiveBarrel.h"
#include "game/gameplay/level/Key.h"
#include "game/gameplay/ragdoll/EnemyRagdollCollider.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "game/gameplay/ragdoll/RagdollBodyPart.h"
#include "tests/game/gameplay/level/LevelObjectsWorld.h"

#include <gtest/gtest.h>

namespace game::testing_level_objects {
namespace {

using DestructiblesTest = LevelObjectsWorld;

TEST_F(DestructiblesTest, ABoxLosesOnlyBlowsAboveItsThresholdAndBreaksOnceAtNoStrengthLeft) {
    struct Case {
        std::vector<float> blows;
        float strengthLeft;
        bool broken;
    };
    // An untuned box starts at 50 and ignores blows of 10 or less. A blow of 10.5 takes off its
    // whole 10.5, not the 0.5 above the threshold. Six blows of 9 would make 54 together, yet they
    // do not add up. 30 and then 25 leave -5, so the strength is not clamped at zero, and exactly
    // 0 already counts as broken.
    const Case cases[] = {
        {{10.0f}, 50.0f, false},
        {{10.5f}, 39.5f, false},
        {{9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f}, 50.0f, false},
        {{30.0f, 25.0f}, -5.0f, true},
        {{50.0f}, 0.0f, true},
    };
    // One counter spans all the cases, so a box that raised the event twice would push the count
    // past the number of broken boxes.
    EventCounter destroyed(EventName::BoxesDestroyed);
    int breaks = 0;
    float x = -6.0f;
    for (const Case& c : cases) {
        engine::Entity& entity = Place("Props/Box", {x, 0.0f, 4.0f});
        x += 2.0f;
        Box& box = *entity.GetComponent<Box>();
        for (float blow : c.blows) box.TakeHit(blow);
        // The bool turns into 1 or 0: a broken box gets a blow of 100, while a whole one gets a
        // blow of 0, which is below the threshold and changes nothing.
        box.TakeHit(100.0f * box.IsDestroy());  // a broken box takes nothing more
        EXPECT_FLOAT_EQ(box.Strength(), c.strengthLeft);
        EXPECT_EQ(box.IsDestroy(), c.broken);
        breaks += c.broken;
        // No step runs between the blows and these checks, so the box has to switch off its
        // collider and its solid model within TakeHit itself.
        EXPECT_EQ(entity.GetComponent<engine::Collider>()->Enabled(), !c.broken);
        EXPECT_EQ(entity.GetTransform().Find("Solid")->GetEntity().ActiveSelf(), !c.broken);
    }
    EXPECT_EQ(destroyed.count, breaks);
}

TEST_F(DestructiblesTest, ABoxBreaksUnderAHeavyBlowFromABreakingLayerOnly) {
    // A heavy ball falls on each box: the one on the player's weapon layer breaks it.
    Box& struck = *Place("Props/Box", {-2.0f, 0.0f, 4.0f}).GetComponent<Box>();
    Box& spared = *Place("Props/Box", {2.0f, 0.0f, 4.0f}).GetComponent<Box>();
    // Both balls have the same size, mass and height of fall, so the layer is the only thing that
    // can make the results differ.
    for (auto [x, layer] : {std::pair{-2.0f, PhysicsLayers::PlayerWeapon}, std::pair{2.0f, PhysicsLayers::Default}}) {
        engine::Entity& ball = Probe(layer, {x, 4.0f, 4.0f}, 0.3f);
        // Probe makes kinematic bodies, which gravity does not move. Without this the ball would
        // hang in the air and neither box would be hit.
        ball.GetComponent<engine::RigidBody>()->SetKinematic(false);
        ball.GetComponent<engine::RigidBody>()->SetMass(30.0f);
    }
    Run(1.5);
    EXPECT_TRUE(struck.IsDestroy());
    EXPECT_FALSE(spared.IsDestroy());
    // Full strength shows that the ball on the other layer did no damage at all, not merely too
    // little to break the box.
    EXPECT_EQ(spared.Strength(), Box::kDefaultStrength);
}

TEST_F(DestructiblesTest, ABoxHoldingAKeyLetsItOutWhereItStoodWhenItBreaks) {
    engine::Entity& entity = Place("Props/Box", {1.5f, 0.0f, 4.0f}, R"({"contains": "Pickups/Key"})");
    Box& box = *entity.GetComponent<Box>();
    Key* key = nullptr;
    // The search has to include inactive objects, since the key inside the box is told apart by
    // being inactive.
    for (Key* candidate : entity.GetWorld().FindAllOfType<Key>(true)) {
        if (!candidate->GetEntity().ActiveSelf()) key = candidate;
    }
    ASSERT_NE(key, nullptr) << "the key waits hidden";
    // The level starts while the key is still inactive. The last check on the key depends on this
    // order: a key that missed the start would come out of the box but could not be collected.
    StartLevel();
    Run(0.5);
    EXPECT_FALSE(key->GetEntity().ActiveSelf());
    // One blow of 100 exceeds the default strength of 50. The key must be out when the call
    // returns, as no step follows before the checks.
    box.TakeHit(100.0f);
    EXPECT_TRUE(key->GetEntity().ActiveSelf());
    EXPECT_NEAR(key->GetTransform().Position().x, entity.GetTransform().Position().x, 1e-4f);
    EXPECT_GT(key->GetTransform().Position().y, entity.GetTransform().Position().y);
    EXPECT_TRUE(key->IsAvailableToCollect()) << "it heard the level start while hidden";

    // A box does not accept just any template as its content: a coin is refused while the box is
    // being built, not when it breaks.
    EXPECT_THROW(Place("Props/Box", {3.0f, 0.0f, 4.0f}, R"({"contains": "Pickups/Coin"})"), engine::ContentError);
}

TEST_F(DestructiblesTest, ACrateFallsToPiecesAndClearsItsDebrisTwoSecondsLater) {
    engine::Entity& entity = Place("Props/Crate", {0.0f, 0.0f, 4.0f}, R"({"health": 30})");
    DestBox& crate = *entity.GetComponent<DestBox>();
    Step();
    engine::Entity& pieces = entity.GetTransform().Find("Pieces")->GetEntity();
    const size_t pieceCount = pieces.GetTransform().ChildCount();
    ASSERT_GT(pieceCount, 1u);
    EXPECT_FALSE(pieces.ActiveSelf());

    // Of 30 health, 20 leaves 10 and the crate holds. The next 10 brings it to exactly 0, which is
    // enough to break it.
    crate.TakeHit(20.0f);
    EXPECT_FALSE(crate.IsBroken());
    crate.TakeHit(10.0f);
    EXPECT_TRUE(crate.IsBroken());
    Step();
    EXPECT_EQ(entity.GetComponent<engine::RigidBody>(), nullptr);
    EXPECT_EQ(entity.GetComponent<engine::Collider>(), nullptr);
    EXPECT_FALSE(entity.GetTransform().Find("Base")->GetEntity().ActiveSelf());
    EXPECT_TRUE(pieces.ActiveSelf());

    // Together with the step above this ends shortly before two seconds, so no piece may be gone
    // yet. The next 0.2 seconds cross that mark, and only some of the pieces may have gone by
    // then.
    Run(1.9);
    EXPECT_EQ(pieces.GetTransform().ChildCount(), pieceCount);
    Run(0.2);
    EXPECT_LT(pieces.GetTransform().ChildCount(), pieceCount) << "removed one after another";
    EXPECT_GT(pieces.GetTransform().ChildCount(), 0u);
    // The wait grows with the number of pieces, 0.1 seconds for each, so the check still holds if
    // the model is cut into more of them. Ten pieces would get one more second.
    Run(0.1 * static_cast<double>(pieceCount));
    EXPECT_EQ(pieces.GetTransform().ChildCount(), 0u);
}

// Where an enemy limb's damage goes: noted.
class RecordingBodyPart : public RagdollBodyPart {
public:
    // Hits are kept one by one rather than summed, so a limb damaged twice by one blast shows up
    // as two entries.
    void ApplyDamage(float value) override { damage.push_back(value); }
    void ApplyDamageFromPlayer(const engine::Contact&, float) override {}
    std::vector<float> damage;
};

class BarrelTest : public LevelObjectsWorld {
protected:
    // The reference is good only until the barrel blows up, because the barrel is destroyed then.
    // Take a Ref first if the test runs past that moment.
    ExplosiveBarrel& Barrel(const glm::vec3& position) {
        return *Place("Props/Barrel", position).GetComponent<ExplosiveBarrel>();
    }
    // One limb of an enemy, held in place.
    RecordingBodyPart& EnemyLimb(const glm::vec3& position) {
        engine::Entity& limb = Probe(PhysicsLayers::Enemy, position, 0.1f);
        RecordingBodyPart& part = limb.AddComponent<RecordingBodyPart>();
        // The collider component holds a plain pointer to the part. Both sit on the same entity,
        // so they live equally long.
        limb.AddComponent<EnemyRagdollCollider>().SetEnemyBodyPart(&part);
        return part;
    }
};

TEST_F(BarrelTest, ABarrelCloserThanTheActivationRadiusChainsAndOneFartherIsOnlyPushed) {
    ExplosiveBarrel& first = Barrel({0.0f, 0.0f, 4.0f});
    ExplosiveBarrel& near = Barrel({0.8f, 0.0f, 4.0f});
    ExplosiveBarrel& far = Barrel({-3.0f, 0.0f, 4.0f});
    engine::Ref<ExplosiveBarrel> firstHandle(first);
    Run(0.5);  // settled on the ground
    const glm::vec3 farStart = far.GetTransform().Position();

    first.Explode();
    EXPECT_TRUE(first.IsExploded());
    // The fuse burns for about three seconds: at 2.9 nothing has happened, and at 3.1 the first
    // barrel is gone and its neighbour 0.8 units away has been lit.
    Run(2.9);
    EXPECT_FALSE(first.HasBlownUp());
    EXPECT_FALSE(near.IsExploded());
    Run(0.2);
    EXPECT_FALSE(firstHandle.IsAlive()) << "an exploded barrel is gone";
    EXPECT_TRUE(near.IsExploded()) << "its fuse is lit";
    EXPECT_FALSE(near.HasBlownUp());
    EXPECT_FALSE(far.IsExploded());
    Run(0.5);
    EXPECT_GT(glm::distance(far.GetTransform().Position(), farStart), 0.05f) << "pushed away";

    engine::Ref<ExplosiveBarrel> nearHandle(near);
    // The second fuse was lit at about 3.0 seconds and ends at about 6.0. The runs so far add up
    // to 3.6, so this one reaches 6.2.
    Run(2.6);
    EXPECT_FALSE(nearHandle.IsAlive()) << "the second barrel burns its own fuse, then explodes";
    EXPECT_FALSE(far.IsExploded()) << "3 units away: out of the chain (its push stays below the activation limit)";
}

TEST_F(BarrelTest, EnemyLimbsTakeTheBarrelDamageOverTheirDistance) {
    ExplosiveBarrel& barrel = Barrel({0.0f, 0.0f, 4.0f});
    struct Case {
        float distance;
        std::vector<float> damage;
    };
    // Damage falls with distance so that the two multiply to 20: 0.5 by 40, 2 by 10 and 4 by 5. At
    // 6 units the limb is out of reach and must record no hit, rather than a small one.
    const std::vector<Case> cases{{0.5f, {40.0f}}, {2.0f, {10.0f}}, {4.0f, {5.0f}}, {6.0f, {}}};
    std::vector<RecordingBodyPart*> limbs;
    float angle = 0.0f;
    for (const Case& c : cases) {
        limbs.push_back(&EnemyLimb(glm::vec3(c.distance * std::cos(angle), 0.0f, 4.0f + c.distance * std::sin(angle))));
        // Turning by 1.3 radians a limb spreads them around the barrel, so that none stands behind
        // another as seen from the blast.
        angle += 1.3f;
    }
    Step();
    // This sets off the blast directly, without the fuse. The damage is read straight afterwards,
    // so it has to be dealt within the call.
    barrel.PhysicExplode();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].distance);
        // The sizes must match before the inner loop, which indexes the recorded damage by the
        // expected count.
        ASSERT_EQ(limbs[i]->damage.size(), cases[i].damage.size());
        for (size_t j = 0; j < cases[i].damage.size(); ++j) EXPECT_NEAR(limbs[i]->damage[j], cases[i].damage[j], 1e-3f);
    }
}

TEST_F(BarrelTest, AHardKnockLightsTheFuseAndAGentleOneDoesNot) {
    ExplosiveBarrel& knocked = Barrel({-2.0f, 0.0f, 4.0f});
    ExplosiveBarrel& touched = Barrel({2.0f, 0.0f, 4.0f});
    Run(0.3);
    // Both balls fall from the same height and arrive about equally fast, so only the mass, 40
    // against 1, makes one knock hard and the other gentle.
    for (auto [x, mass] : {std::pair{-2.0f, 40.0f}, std::pair{2.0f, 1.0f}}) {
        engine::Entity& ball = Probe(PhysicsLayers::PlayerWeapon, {x, 4.0f, 4.0f}, 0.3f);
        ball.GetComponent<engine::RigidBody>()->SetKinematic(false);
        ball.GetComponent<engine::RigidBody>()->SetMass(mass);
    }
    // Long enough for the balls to land but shorter than the three-second fuse, so the knocked
    // barrel still exists when it is asked.
    Run(1.2);
    EXPECT_TRUE(knocked.IsExploded());
    EXPECT_FALSE(touched.IsExploded());
}

}  // namespace
}  // namespace game::testing_level_objects
