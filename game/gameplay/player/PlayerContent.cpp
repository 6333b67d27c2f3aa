/*
 * Ties the character builders to their template keys and adds the joystick to the game scene.
 * Registration only stores callbacks; the entities are made when a callback is run with a scene.
 * The hero comes whole from HeroBuilder, while the idle humanoid is put together here from the
 * general ragdoll builder and then given its enemy components.
 */
#include "game/gameplay/player/PlayerContent.h"

#include "game/core/ContentLoader.h"
#include "game/gameplay/player/HeroBuilder.h"
#include "game/gameplay/player/PlayerJoystick.h"
#include "game/gameplay/ragdoll/EnemyRagdollCollider.h"
#include "game/gameplay/ragdoll/EnemyRagdollController.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"

namespace game {

namespace {

engine::Entity& BuildIdleHumanoid(engine::Scene& scene, engine::Transform* parent) {
    scene.BeginBatch();
    engine::Entity& root = scene.CreateEntity("Humanoid", parent);
    const Humanoid humanoid = HumanoidBuilder::Build(scene, root, HumanoidParameters::Default(),
                                                     {.Layer = PhysicsLayers::Enemy, .AnimatedCopy = true});
    // Every limb the builder names gets its own collider component with the same strike mask; the
    // controller goes on the root once all limbs have theirs.
    for (const std::string& name : humanoid.LimbNames) {
        humanoid.Limb(name).Entity->AddComponent<EnemyRagdollCollider>().SetApplyDamageLayers(PhysicsLayers::PlayerStrikeMask);
    }
    root.AddComponent<EnemyRagdollController>();
    // Closes the batch opened at the top, so an early return added in between would have to close
    // it too.
    scene.EndBatch();
    return root;
}

}  // namespace

void RegisterPlayerContent(engine::Templates& templates) {
    templates.RegisterTemplate(HeroBuilder::kTemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::Entity& {
        return HeroBuilder::Build(scene, parent, HeroSettings::Default());
    });
    templates.RegisterTemplate("Characters/Humanoid", BuildIdleHumanoid);
    templates.ExtendScene(ContentLoader::kGameSceneKey, PlayerJoystick::Build);
}

}  // namespace game
