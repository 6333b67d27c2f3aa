/*
 * Connects the level object builders to the two ways objects get made: templates, which a level
 * places with its own tuning, and pools, which hand out objects during play. Register and Pickup
 * are adapters that wrap one builder signature for each of these. Both pass the default
 * PropsSettings, so a pooled coin and a placed one differ just in parent and tuning. The pools are
 * set up later than the templates, since they need a scene.
 */
#include "game/gameplay/level/LevelObjectsContent.h"

#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/core/ContentLoader.h"
#include "game/gameplay/level/Coin.h"
#include "game/gameplay/level/Gem.h"
#include "game/gameplay/level/HazardBuilder.h"
#include "game/gameplay/level/Key.h"
#include "game/gameplay/level/MarkerBuilder.h"
#include "game/gameplay/level/ParticleSystems.h"
#include "game/gameplay/level/PickupBuilder.h"
#include "game/gameplay/level/PropBuilder.h"
#include "game/gameplay/level/SkinForTestBuilder.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"

namespace game {

namespace {

using Builder = engine::Entity& (*)(engine::Scene&, engine::Transform*, const PropsSettings&, const engine::ContentNode&);

void Register(engine::Templates& templates, const char* key, Builder builder) {
    // The builder is a plain function pointer captured by value, so the stored lambda does not
    // depend on this call. The settings are fetched at each build, not at registration.
    templates.RegisterTunedTemplate(key, [builder](engine::Scene& scene, engine::Transform* parent,
                                                   const engine::ContentNode& tuning) -> engine::Entity& {
        return builder(scene, parent, PropsSettings::Default(), tuning);
    });
}

// Two particle systems sit under one root, so a burst is taken and returned as a whole; the
// ParticleSystems component on the root holds the delay before its return.
engine::Entity& BuildBloodExplosion(engine::Scene& scene) {
    const BloodSettings& settings = PropsSettings::Default().Blood;
    engine::Entity& root = scene.CreateEntity(ParticleSystems::kBloodExplosionPool);
    scene.CreateEntity("Drops", &root.GetTransform()).AddComponent<engine::ParticleSystem>(settings.Drops);
    scene.CreateEntity("Mist", &root.GetTransform()).AddComponent<engine::ParticleSystem>(settings.Mist);
    root.AddComponent<ParticleSystems>().SetDelayBeforeReturningToThePool(settings.DelayBeforeReturningToThePool);
    return root;
}

engine::ObjectPool::Factory Pickup(Builder builder) {
    return [builder](engine::Scene& scene) -> engine::Entity& {
        // Made on first use and shared by the pickup pools. It lives on between calls, so a node
        // built over it is not left without its data. Being empty, it makes the builders use their
        // own fallbacks.
        static const engine::ContentNode::Json noTuning = engine::ContentNode::Json::object();
        return builder(scene, nullptr, PropsSettings::Default(), engine::ContentNode(noTuning, "pool"));
    };
}

}  // namespace

void AddLevelObjectPools(engine::Scene& scene) {
    // An ObjectPool already in the scene is reused, so these pools join the ones it holds.
    engine::ObjectPool* pools = scene.FindFirstOfType<engine::ObjectPool>(true);
    if (!pools) pools = &scene.CreateEntity("ObjectPools").AddComponent<engine::ObjectPool>();
    // Blood alone passes a prewarm count; the pickup pools leave that argument to AddPool's
    // default.
    pools->AddPool(ParticleSystems::kBloodExplosionPool, BuildBloodExplosion, PropsSettings::Default().Blood.Prewarm);
    pools->AddPool(Coin::kPoolName, Pickup(PickupBuilder::BuildCoin));
    // Gem and Key store the same constant as their poolName, so the name a pickup carries and the
    // name of its pool cannot drift apart.
    pools->AddPool(Gem::kPoolName, Pickup(PickupBuilder::BuildGem));
    pools->AddPool(Key::kPoolName, Pickup(PickupBuilder::BuildKey));
}

void RegisterLevelObjectsContent(engine::Templates& templates) {
    Register(templates, "Pickups/Coin", PickupBuilder::BuildCoin);
    Register(templates, "Pickups/Gem", PickupBuilder::BuildGem);
    // Blocks and med kits get a template but no pool here.
    Register(templates, "Pickups/Block", PickupBuilder::BuildBlock);
    Register(templates, "Pickups/Key", PickupBuilder::BuildKey);
    Register(templates, "Pickups/MedKit", PickupBuilder::BuildMedKit);
    Register(templates, SkinForTestBuilder::kTemplateKey, SkinForTestBuilder::Build);
    Register(templates, "Props/Box", PropBuilder::BuildBox);
    Register(templates, "Props/Chest", PropBuilder::BuildChest);
    Register(templates, "Props/Crate", PropBuilder::BuildCrate);
    Register(templates, "Props/Barrel", PropBuilder::BuildBarrel);
    Register(templates, "Hazards/Lava", HazardBuilder::BuildLava);
    Register(templates, "Hazards/Saw", HazardBuilder::BuildSaw);
    Register(templates, "Props/Fight_1x1", MarkerBuilder::BuildFight1x1);
    Register(templates, "Markers/DeathTrigger", MarkerBuilder::BuildDeathTrigger);
    Register(templates, "Markers/Boost", MarkerBuilder::BuildBoost);
    // Handed over as a function, because there is no scene at this point to add pools to.
    templates.ExtendScene(ContentLoader::kGameSceneKey, AddLevelObjectPools);
}

}  // namespace game
