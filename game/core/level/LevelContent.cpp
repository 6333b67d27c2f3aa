/*
 * Adds one template to the registry; its factory creates an entity under the given parent and
 * gives the entity's LevelManager the default sequence key before returning it.
 */
#include "game/core/level/LevelContent.h"

#include "game/core/ContentLoader.h"
#include "game/core/LevelManager.h"
#include "game/persistence/GameSaveManager.h"

namespace game {

void RegisterLevelContent(engine::Templates& templates) {
    templates.RegisterTemplate("Services/LevelManager", [](engine::Scene& scene, engine::Transform* parent) -> engine::Entity& {
        engine::Entity& entity = scene.CreateEntity("LevelManager", parent);
        entity.AddComponent<LevelManager>().SetSequenceKey(LevelManager::kDefaultSequenceKey);
        return entity;
    });
}

}  // namespace game
