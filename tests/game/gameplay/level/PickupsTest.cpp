/*
 * Touches pickups with probe bodies on various layers and checks what reaches the saved balances.
 * Place puts down the pickup, Touch moves a probe onto it and lets physics report the contact, and
 * Now is read before and after to get the gain. A touch pays only once the level has started, only
 * on a collecting layer and only once for each pickup.
 */
#include "engine/physics/Collider.h"
#include "game/gameplay/level/CollectedObject.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "tests/game/gameplay/level/LevelObjectsWorld.h"

#include <gtest/gtest.h>

namespace game::testing_level_objects {
namespace {

class PickupsTest : public LevelObjectsWorld {
protected:
    struct Balances {
        double soft;
        double hard;
        int keys;
    };
    // Tests compare two of these readings, so they need not know what the save holds at the start.
    Balances Now() { return {Save().GetCurrency(CurrencyType::Soft), Save().GetCurrency(CurrencyType::Hard), Save().GetKeysCount()}; }

    // Moves a probe onto the pickup and lets physics report it.
    void Touch(engine::Entity& probe, const engine::Entity& pickup) {
        probe.GetTransform().SetPosition(pickup.GetTransform().Position());
        // Moving the probe reports nothing by itself: the contact is found while the simulation
        // runs.
        Run(0.1);
    }
    void Leave(engine::Entity& probe) {
        // Far from the pickups, so the old contact ends and a later Touch counts as a new one.
        probe.GetTransform().SetPosition({0.0f, 5.0f, -8.0f});
        Run(0.1);
    }
};

TEST_F(PickupsTest, ACoinTouchedBeforeTheLevelStartsStaysCollectableAndPaysOnce) {
    engine::Entity& coin = Place("Pickups/Coin", {0.0f, 0.5f, 3.0f}, R"({"amount": 10})");
    engine::Entity& hand = Probe(PhysicsLayers::Player, {0.0f, 5.0f, -8.0f});
    Step();
    CollectedObject& pickup = *coin.GetComponent<CollectedObject>();
    const Balances before = Now();

    Touch(hand, coin);
    // The early touch must not use up the coin, or the player would lose it when the level starts.
    EXPECT_FALSE(pickup.IsActive());
    EXPECT_EQ(Now().soft, before.soft);
    // Without leaving first, the probe would still rest on the coin at the start and the next
    // Touch would not be a fresh contact.
    Leave(hand);

    StartLevel();
    Touch(hand, coin);
    EXPECT_TRUE(pickup.IsActive());
    EXPECT_EQ(Now().soft, before.soft + 10);
    EXPECT_FALSE(coin.GetComponent<engine::Collider>()->Enabled());
    Run(CollectedObject::kShrinkSeconds + 0.05);
    EXPECT_EQ(coin.GetTransform().LocalScale(), glm::vec3(0.0f));
    // The coin is only shrunk to nothing, so the references to it remain usable in the lines
    // below.
    EXPECT_FALSE(coin.IsDestroyRequested()) << "a collected pickup stays in the level";

    Leave(hand);
    Touch(hand, coin);
    EXPECT_EQ(Now().soft, before.soft + 10);
}

TEST_F(PickupsTest, EachKindPaysItsOwnCurrencyToTheLayersThatCollectIt) {
    struct Case {
        const char* key;
        const char* tuning;
        int layer;
        Balances gain;
    };
    // Rows without tuning use the template's own amount, which is 20 gems for a block and one key
    // for a key. The last two rows touch from layers that collect nothing, so their balances must
    // not move.
    const Case cases[] = {
        {"Pickups/Coin", R"({"amount": 3})", PhysicsLayers::PlayerTrigger, {3, 0, 0}},
        {"Pickups/Gem", R"({"amount": 7})", PhysicsLayers::Player, {0, 7, 0}},
        {"Pickups/Block", "{}", PhysicsLayers::PlayerWeapon, {0, 20, 0}},
        {"Pickups/Key", "{}", PhysicsLayers::Player, {0, 0, 1}},
        {"Pickups/Coin", "{}", PhysicsLayers::Enemy, {0, 0, 0}},
        {"Pickups/Key", "{}", PhysicsLayers::Default, {0, 0, 0}},
    };
    std::vector<engine::Entity*> pickups;
    std::vector<engine::Entity*> probes;
    float x = -6.0f;
    for (const Case& c : cases) {
        pickups.push_back(&Place(c.key, {x, 0.5f, 0.0f}, c.tuning));
        // Each probe waits in line with its own pickup. The pickups are 2 units apart and a probe
        // has a radius of 0.2, so a touch does not reach the neighbour.
        probes.push_back(&Probe(c.layer, {x, 5.0f, -8.0f}));
        x += 2.0f;
    }
    Step();
    StartLevel();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.key) + " touched on layer " + std::to_string(c.layer));
        // Read anew for each case, because the gains of the earlier cases stay in the save.
        const Balances before = Now();
        Touch(*probes[i], *pickups[i]);
        const Balances after = Now();
        EXPECT_EQ(after.soft - before.soft, c.gain.soft);
        EXPECT_EQ(after.hard - before.hard, c.gain.hard);
        EXPECT_EQ(after.keys - before.keys, c.gain.keys);
        // The probe's work is done, so it is removed rather than left lying on its pickup during
        // the cases that follow.
        probes[i]->Destroy();
    }
}

}  // namespace
}  // namespace game::testing_level_objects
