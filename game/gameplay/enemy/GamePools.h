#pragma once

#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"

#include <string_view>

namespace game {

// The game's named object pools (projectiles, blood bursts): the first ObjectPool in the world,
// else one made on an "ObjectPools" entity at the root of the given scene, so a pool outlives the
// level that first used it.
class GamePools {
public:
    static constexpr const char* kEntityName = "ObjectPools";

    static engine::ObjectPool& Of(engine::Scene& scene);
    // The pool of that name, added with the factory when it is not there yet.
    static engine::ObjectPool& WithPool(engine::Scene& scene, std::string_view name,
                                        const engine::ObjectPool::Factory& factory);
};

}  // namespace game
