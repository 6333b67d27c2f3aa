/*
 * Follows a med kit from hidden to shown to used, and checks its idle spin. The kit reacts to the
 * player's health, so the fixture builds a bare player out of a health controller and a pick-up
 * trigger instead of the full character. A test damages that health to make the kit appear, then
 * moves the trigger onto the kit to have it taken. Steps are run between the changes and the
 * checks on the kit.
 */
#include "engine/physics/Collider.h"
#include "game/gameplay/level/MedKit.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerTrigger.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"
#include "tests/game/gameplay/level/LevelObjectsWorld.h"

#include <gtest/gtest.h>

namespace game::testing_level_objects {
namespace {

class MedKitTest : public LevelObjectsWorld {
protected:
    // The character's health and its pick-up trigger, on one body that code moves.
    struct Player {
        PlayerHealthController* health;
        engine::Entity* trigger;
    };
    // The health sits on the root and the trigger on a child with its own body, so the trigger is
    // told explicitly which health to heal. The scene owns both; the returned pointers only refer
    // to them.
    Player MakePlayer() {
        engine::Scene& scene = GameScene();
        scene.BeginBatch();
        engine::Entity& root = scene.CreateEntity("Player", &Level().GetTransform());
        PlayerHealthController& health = root.AddComponent<PlayerHealthController>();
        engine::Entity& trigger = scene.CreateEntity("PickupTrigger", &root.GetTransform());
        trigger.SetLayer(PhysicsLayers::PlayerTrigger);
        // Parked high up and away from where the tests place their kits, so nothing is taken until
        // a test moves the trigger.
        trigger.GetTransform().SetPosition({0.0f, 5.0f, -8.0f});
        trigger.AddComponent<engine::RigidBody>().SetKinematic(true);
        trigger.AddComponent<engine::SphereCollider>(0.5f).SetTrigger(true);
        trigger.AddComponent<PlayerTrigger>().SetPlayerHealthController(health);
        scene.EndBatch();
        return {&health, &trigger};
    }
};

TEST_F(MedKitTest, AppearsOnTheFirstHitThatLeavesThePlayerBelowHalfAndStaysAfterHealing) {
    const Player player = MakePlayer();
    engine::Entity& kitEntity = Place("Pickups/MedKit", {2.0f, 0.6f, 3.0f}, R"({"heal": 50})");
    MedKit& kit = *kitEntity.GetComponent<MedKit>();
    Step();
    StartLevel();
    // The amounts below are worked out from a full health of 100, so the test stops here if that
    // is not so.
    ASSERT_EQ(player.health->CurrentHealth(), 100.0f);
    EXPECT_FALSE(kit.IsEnable());
    EXPECT_FALSE(kitEntity.GetComponent<engine::Collider>()->Enabled());

    player.health->ApplyDamage(40.0f);  // 60 left
    Step();
    EXPECT_FALSE(kit.IsEnable());
    player.health->ApplyDamage(20.0f);  // 40 left
    Step();
    EXPECT_TRUE(kit.IsEnable());
    EXPECT_TRUE(kitEntity.GetComponent<engine::Collider>()->Enabled());

    player.health->ApplyHealth(50.0f);  // 90
    // This hit leaves 85, above half. A kit that checked the current health again on every hit
    // would hide itself now.
    player.health->ApplyDamage(5.0f);
    Step();
    EXPECT_TRUE(kit.IsEnable()) << "once shown, the kit stays";

    // Taken: it heals by its count, flies up and shrinks, and cannot be taken again.
    player.trigger->GetTransform().SetPosition(kitEntity.GetTransform().Position());
    Run(0.1);
    // 85 plus the kit's 50 would be 135, so the healing has to stop at the maximum of 100.
    EXPECT_EQ(player.health->CurrentHealth(), 100.0f);
    EXPECT_TRUE(kit.IsUsed());
    EXPECT_FALSE(kitEntity.GetComponent<engine::Collider>()->Enabled());
    Run(MedKit::kApplySeconds);
    EXPECT_EQ(kitEntity.GetTransform().LocalScale(), glm::vec3(0.0f));
    // The end point is measured from the player's trigger, not from the place where the kit lay.
    const glm::vec3 lifted = player.trigger->GetTransform().Position() + glm::vec3(0.0f, PlayerTrigger::kMedKitLift, 0.0f);
    EXPECT_LT(glm::distance(kitEntity.GetTransform().Position(), lifted), 1e-3f);

    // This leaves 20, below half again, which is the condition that first showed the kit. A used
    // kit must not answer it by switching its collider back on.
    player.health->ApplyDamage(80.0f);
    Step();
    EXPECT_FALSE(kitEntity.GetComponent<engine::Collider>()->Enabled());
}

TEST_F(MedKitTest, SpinsAboutTheUpAxisWhileItWaits) {
    engine::Entity& kit = Place("Pickups/MedKit", {0.0f, 0.6f, 3.0f});
    Step();
    const glm::vec3 before = kit.GetTransform().Forward();
    Run(0.5);
    const glm::vec3 after = kit.GetTransform().Forward();
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
    // hence the clamp. The angle has no sign, so either direction of spin passes.
    const float degrees = glm::degrees(std::acos(glm::clamp(glm::dot(before, after), -1.0f, 1.0f)));
    // 45 degrees in half a second is a quarter turn a second, and the tolerance allows for whole
    // frames.
    EXPECT_NEAR(degrees, 45.0f, 2.0f);
    EXPECT_NEAR(after.y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game::testing_level_objects
