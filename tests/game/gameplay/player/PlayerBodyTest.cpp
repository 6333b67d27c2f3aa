/*
 * Checks, in the booted game, what happens when the hero's bodies meet something: a thrown weapon,
 * lava, a medical kit, or a standing dummy that the hero's own weapon strikes. Small components
 * implement the game's interfaces with fixed or recorded values, so the expected damage and
 * healing can be worked out by hand. The contact tests start the level, put an object into the
 * hero's scene, then step frames and read health, the event log or the component's own record. The
 * skin test stays in the main menu and looks at which models are active.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/CameraController.h"
#include "game/core/camera/VirtualCamera.h"
#include "game/gameplay/player/IMedKit.h"
#include "game/gameplay/player/PlayerSkinController.h"
#include "game/gameplay/player/StickMapping.h"
#include "game/gameplay/ragdoll/DamageSources.h"
#include "game/gameplay/ragdoll/EnemyRagdollCollider.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "game/gameplay/ragdoll/PlayerRagdollCollider.h"
#include "tests/game/gameplay/player/HeroRun.h"

namespace game::testing_player {
namespace {

// Setting Min and Max to the same value fixes the damage before level scaling, whatever impulse
// the physics step happens to produce.
struct WeaponLimits {
    bool Active = true;
    float Min = 0.0f;
    float Max = 10.0f;
    float Mult = 1.0f;
};

// An enemy's weapon as the player's bodies see it.
class TestWeapon : public engine::Component, public IContactDamageSource {
public:
    explicit TestWeapon(const WeaponLimits& limits) : _limits(limits) {}

    bool IsActive() const override { return _limits.Active; }
    float MinValue() const override { return _limits.Min; }
    float MaxValue() const override { return _limits.Max; }
    float Multiplier() const override { return _limits.Mult; }

private:
    WeaponLimits _limits;
};

// The part of a dummy's body that records the strikes its limbs pass on.
class StrikeLog : public RagdollBodyPart {
public:
    float Strongest = 0.0f;
    void ApplyDamage(float) override {}
    void ApplyDamageFromPlayer(const engine::Contact& collision, float) override {
        // A swing can touch several limbs over several steps, so the peak impulse is kept; it
        // stays 0 if nothing strikes the dummy.
        Strongest = std::max(Strongest, collision.ImpulseMagnitude());
    }
};

class TestLava : public engine::Component, public ILava {
public:
    float DamagePerSec() const override { return 50.0f; }
};

class TestMedKit : public engine::Component, public IMedKit {
public:
    int Taken = 0;
    glm::vec3 FlewTo{0.0f};

    // Only records the call and leaves the kit where it is, so a kit picked up twice would show as
    // Taken reaching 2.
    void Apply(const glm::vec3& point) override {
        ++Taken;
        FlewTo = point;
    }
    int HealthCount() const override { return 25; }
};

class PlayerBodyTest : public HeroRun {
protected:
    // A box carrying a weapon thrown at the hero's head from in front, close enough to strike at once.
    void ThrowAtHead(const WeaponLimits& limits) {
        engine::Scene& scene = Hero().GetScene();
        const glm::vec3 head = Limb(HumanoidBuilder::kHead).GetTransform().Position();
        scene.BeginBatch();
        engine::Entity& box = scene.CreateEntity("Blade");
        box.SetLayer(PhysicsLayers::EnemyWeapon);
        // The box starts 0.35 in front of the head and flies at it at 8 units a second without
        // gravity. The strike test runs 6 frames, 0.1 s, enough for 0.8 units of flight, so the
        // gap is crossed in time.
        box.GetTransform().SetPosition(head + glm::vec3(0.0f, 0.0f, 0.35f));
        auto& body = box.AddComponent<engine::RigidBody>();
        body.SetUseGravity(false);
        body.SetMass(3.0f);
        body.SetVelocity({0.0f, 0.0f, -8.0f});
        box.AddComponent<engine::BoxCollider>(glm::vec3(0.08f));
        box.AddComponent<TestWeapon>(limits);
        scene.EndBatch();
    }
    engine::Entity& Place(const char* name, const glm::vec3& position, const glm::vec3& size) {
        engine::Entity& entity = Hero().GetScene().CreateEntity(name);
        entity.GetTransform().SetPosition(position);
        entity.AddComponent<engine::BoxCollider>(size);
        return entity;
    }
};

// A strike by an enemy weapon, the level it comes in and the difficulty, and the damage taken.
struct StrikeCase {
    const char* name;
    WeaponLimits weapon;
    int overallLevel;
    float damageBoost;
    // Health lost to the single strike; 0 also means that no damage event may be raised.
    float expected;
};

class StrikeTest : public PlayerBodyTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(StrikeTest, AWeaponHurtsByItsImpulseWithinItsLimitsScaledByLevelAndDifficulty) {
    const StrikeCase& strike = GetParam();
    // The level and the boost are in place before the strike because both go into its damage.
    for (int i = 0; i < strike.overallLevel; ++i) Save().IncreaseLevel();
    GameSystems::Of(World())->Prefs().SetFloat("EnemyDamageBoost", strike.damageBoost);
    StartLevel();
    ThrowAtHead(strike.weapon);
    Frames(6);
    // The hero starts the level with full health, so the distance from the maximum is the damage
    // taken.
    EXPECT_NEAR(Health().MaxHealth() - Health().CurrentHealth(), strike.expected, 1e-3f);
    // A repeated hit by the same box within the 6 frames would raise the count to 2 and fail here,
    // even if the health happened to match.
    EXPECT_EQ(events->Count(EventName::PlayerApplyDamage), strike.expected > 0.0f ? 1 : 0) << "one body struck once";
}

// Equal limits of 7 leave only the scaling visible: 7 * (1 + 5 * 0.2) = 14 at level five, and
// plain 7 when either the level or the boost is 0. The multiplier of 1e-6 pushes the scaled
// impulse under the minimum of 4, and the one of 1000 pushes it over the maximum of 6.
INSTANTIATE_TEST_SUITE_P(
    Strikes, StrikeTest,
    ::testing::Values(StrikeCase{"Inactive", WeaponLimits{false, 7, 7, 1}, 0, 0.0f, 0.0f},
                      StrikeCase{"HeldToItsMinimum", WeaponLimits{true, 4, 100, 1e-6f}, 0, 0.0f, 4.0f},
                      StrikeCase{"HeldToItsMaximum", WeaponLimits{true, 0, 6, 1000}, 0, 0.0f, 6.0f},
                      StrikeCase{"NoBoostAtTheFirstLevel", WeaponLimits{true, 7, 7, 1}, 0, 0.2f, 7.0f},
                      StrikeCase{"LevelFiveHardDifficulty", WeaponLimits{true, 7, 7, 1}, 5, 0.2f, 14.0f},
                      StrikeCase{"LevelTenNoBoost", WeaponLimits{true, 7, 7, 1}, 10, 0.0f, 7.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerBodyTest, AFullSwingStrikesAStandingBodyHardEnoughToHurtIt) {
    // A standing body at the hero's depth, on the screen's right of it as the gameplay camera shows it.
    const VirtualCamera* gameplay = World().FindFirstOfType<CameraController>(true)->GetCameraByType(CameraType::Gameplay);
    // The sign turns "right on the screen" into a direction along world X, so the dummy stands
    // where the drag to the right will swing the weapon, whichever side the camera looks from.
    const float screenRight = StickMapping::ForCamera(gameplay->State().Rotation).HorizontalSign;
    engine::Scene& scene = Hero().GetScene();
    scene.BeginBatch();
    engine::Entity& dummy = Templates().Instantiate("Characters/Humanoid", scene, Hero().GetTransform().Parent());
    dummy.GetTransform().SetPosition(Hero().GetTransform().Position() + glm::vec3(1.8f * screenRight, 0.0f, 0.0f));
    StrikeLog& log = dummy.AddComponent<StrikeLog>();
    // Points the dummy's limbs at the log, so the strikes they pass on are recorded there instead
    // of hurting an enemy.
    for (EnemyRagdollCollider* limb : dummy.GetComponentsInChildren<EnemyRagdollCollider>()) limb->SetEnemyBodyPart(&log);
    scene.EndBatch();
    StartLevel();
    Drag({1.0f, 0.0f});
    Seconds(1.2);
    EXPECT_GE(log.Strongest, 5.0f) << "an enemy ignores strikes below an impulse of 5";
}

TEST_F(PlayerBodyTest, LavaBurnsOnlyTheBodiesThatTakeLavaDamage) {
    StartLevel();
    engine::Entity& lava = Place("Lava", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f, 0.1f, 1.0f));
    lava.AddComponent<TestLava>();
    // Reported contacts, one body with the flag and one without.
    engine::Contact touching;
    touching.OtherEntity = lava;
    touching.Other = lava.GetComponent<engine::Collider>();
    auto& forearm = *Limb(HumanoidBuilder::kForearmLeft).GetComponent<PlayerRagdollCollider>();
    auto& shin = *Limb(HumanoidBuilder::kShinRight).GetComponent<PlayerRagdollCollider>();
    ASSERT_FALSE(forearm.IsApplyDamageFromLava());
    ASSERT_TRUE(shin.IsApplyDamageFromLava());
    // No frame runs between placing the slab and these two direct calls, so physics can't add
    // burning of its own. The forearm must leave health at 100, and the shin must take one step of
    // 0.02 s at 50 a second, which is 1, leaving 99.
    forearm.OnContactStay(touching);
    EXPECT_EQ(Health().CurrentHealth(), 100.0f);
    shin.OnContactStay(touching);
    EXPECT_NEAR(Health().CurrentHealth(), 100.0f - 0.02f * 50.0f, 1e-4f) << "a step's worth of burning";

    // Standing in it, the legs burn step after step.
    const float before = Health().CurrentHealth();
    // The starting value was read after the direct calls, so their burn doesn't count here. One
    // body burning for the whole half second would lose 25, which leaves wide room above the 5
    // demanded.
    Seconds(0.5);
    EXPECT_LT(Health().CurrentHealth(), before - 5.0f);
}

TEST_F(PlayerBodyTest, OnlyTheWeaponAndBodyFormInUseAreShown) {
    auto& skins = *Hero().GetComponent<PlayerSkinController>();
    ASSERT_GE(skins.WeaponDatas().size(), 3u);
    // The models are checked before any frame runs, so the save manager's change has to reach the
    // skin controller at once.
    Save().UseSkin(2, SkinType::Weapon);
    for (const auto& weapon : skins.WeaponDatas()) {
        EXPECT_EQ(weapon.Model.front()->ActiveSelf(), weapon.Id == 2) << "weapon " << weapon.Id;
    }
    Frames(1);
    // A skin changes the look only: the weapon hits with the same solid shape whichever is worn.
    ASSERT_FALSE(Weapon().Colliders().empty());
    // The empty check above matters: without any collider this loop would pass having tested
    // nothing.
    for (engine::Collider* part : Weapon().Colliders()) {
        EXPECT_EQ(part->GetTransform().Parent()->GetEntity().Name(), HeroBuilder::kHitboxName);
    }
    for (const auto& weapon : skins.WeaponDatas()) {
        // A collider on a model would make the weapon's reach depend on the skin worn.
        EXPECT_TRUE(weapon.Model.front()->GetComponentsInChildren<engine::Collider>(true).empty()) << weapon.Id;
    }
    Save().UseSkin(3, SkinType::Skin);
    const HeroSettings& hero = HeroSettings::Default();
    for (const auto& form : skins.SkinDatas()) {
        const auto settings = std::find_if(hero.BodyForms.begin(), hero.BodyForms.end(),
                                           [&](const BodyFormSettings& f) { return f.Id == form.Id; });
        // Eleven is one look for each limb; a form with two extras, for example, must hold 13
        // models.
        ASSERT_EQ(form.Model.size(), 11u + settings->Extras.size()) << "a look on every limb and what it wears";
        for (const auto& part : form.Model) EXPECT_EQ(part->ActiveSelf(), form.Id == 3);
    }
}

TEST_F(PlayerBodyTest, AMedKitInTheTriggerFliesAboveItAndHeals) {
    StartLevel();
    // Health has to be below the maximum first, as healing is capped there and a full hero would
    // show no change.
    Health().ApplyDamage(50.0f);
    engine::Entity& trigger = SetupPhysicalBody::FindInChild(Hero().GetTransform(), HeroBuilder::kPickupTriggerName)->GetEntity();
    engine::Scene& scene = Hero().GetScene();
    scene.BeginBatch();
    engine::Entity& kit = scene.CreateEntity("MedKit");
    kit.SetLayer(PhysicsLayers::Pickup);
    kit.GetTransform().SetPosition(trigger.GetTransform().Position());
    kit.AddComponent<engine::SphereCollider>(0.3f).SetTrigger(true);
    TestMedKit& medKit = kit.AddComponent<TestMedKit>();
    scene.EndBatch();
    // The kit stays inside the trigger for these frames, so the checks also prove that it is
    // applied just once: 50 + 25 = 75, where a second pickup would give 100.
    Frames(3);
    ASSERT_EQ(medKit.Taken, 1);
    EXPECT_EQ(Health().CurrentHealth(), 75.0f);
    EXPECT_NEAR(medKit.FlewTo.y - trigger.GetTransform().Position().y, 2.0f, 0.2f);
}

}  // namespace
}  // namespace game::testing_player
