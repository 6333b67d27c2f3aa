/*
 * Gathers the colliders below its entity when created and, on start, asks the physics world to
 * ignore contacts between every two of them. Colliders added after the list was taken are left out
 * unless Init runs again before the start.
 */
#include "game/gameplay/ragdoll/IgnoreCollisionInChild.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void IgnoreCollisionInChild::Init() {
    const std::vector<engine::Collider*> found = GetEntity().GetComponentsInChildren<engine::Collider>(true);
    if (found.size() != _colliders.size()) {
        _colliders.assign(found.begin(), found.end());
        return;
    }
    for (size_t i = 0; i < found.size(); ++i) {
        if (_colliders[i] != found[i]) _colliders[i] = found[i];
    }
}

void IgnoreCollisionInChild::OnCreated() { Init(); }

void IgnoreCollisionInChild::OnStart() {
    auto* physics = GetWorld().FindSystem<engine::PhysicsWorld>();
    if (!physics) {
        engine::Log::Warning("IgnoreCollisionInChild on {}: the world has no physics", GetEntity().Name());
        return;
    }
    for (size_t i = 0; i < _colliders.size(); ++i) {
        // Starting past i visits each pair once and never pairs a collider with itself: 4
        // colliders give 6 calls.
        for (size_t j = i + 1; j < _colliders.size(); ++j) {
            if (_colliders[i] && _colliders[j]) physics->IgnoreCollision(*_colliders[i], *_colliders[j]);
        }
    }
}

}  // namespace game
