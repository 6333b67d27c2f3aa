/*
 * Gives callers the world's shared ObjectPool, making it on first need, and adds a named pool to
 * it once.
 */
#include "game/gameplay/enemy/GamePools.h"

#include "engine/core/World.h"

#include <string>

namespace game {

engine::ObjectPool& GamePools::Of(engine::Scene& scene) {
    if (engine::ObjectPool* pool = scene.GetWorld().FindFirstOfType<engine::ObjectPool>(true)) return *pool;
    return scene.CreateEntity(kEntityName).AddComponent<engine::ObjectPool>();
}

engine::ObjectPool& GamePools::WithPool(engine::Scene& scene, std::string_view name,
                                        const engine::ObjectPool::Factory& factory) {
    engine::ObjectPool& pool = Of(scene);
    // The factory counts only while the name is new; a later call with another factory keeps the
    // first.
    if (!pool.HasPool(name)) pool.AddPool(std::string(name), factory);
    return pool;
}

}  // namespace game
