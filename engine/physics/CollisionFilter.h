#pragma once

#include "engine/physics/CollisionObjectInfo.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>
#include <cstdint>

namespace engine {

// Decides which pairs of collision objects Bullet looks at: the layer matrix, ignored collider
// pairs, and what needs a body (static against static never collides; a trigger reports only
// when a body is on one side of it; nothing collides with its own body).
class CollisionFilter : public btOverlapFilterCallback {
public:
    explicit CollisionFilter(const std::array<uint32_t, 32>& layerMasks) : _layerMasks(layerMasks) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    bool ShouldCollide(const CollisionObjectInfo& a, const CollisionObjectInfo& b) const;

private:
    static bool AllPairsIgnored(const CollisionObjectInfo& a, const CollisionObjectInfo& b);

    const std::array<uint32_t, 32>& _layerMasks;
};

}  // namespace engine
