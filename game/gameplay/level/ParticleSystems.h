#pragma once

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class ObjectPool;
class ParticleSystem;
class World;
}  // namespace engine

namespace game {

// A pooled burst of several particle systems: the blood of a body-part hit. Played, it goes back
// to the object pool "BloodExplosion" after its delay.
//
// Body parts take one with PlayBloodExplosion(world, contact point, enemy scale, enemy colour).
class ParticleSystems : public engine::Component {
public:
    static constexpr const char* kBloodExplosionPool = "BloodExplosion";

    float DelayBeforeReturningToThePool() const { return _delayBeforeReturningToThePool; }
    void SetDelayBeforeReturningToThePool(float seconds) { _delayBeforeReturningToThePool = seconds; }
    const std::vector<engine::Ref<engine::ParticleSystem>>& Systems() const { return _particleSystems; }

    void Play();
    void SetParticleColor(const glm::vec4& color);
    engine::Sequence ReturnToMasterPool();

    // Takes a burst from the pool "BloodExplosion" of the world's object pools, places it, gives it
    // the scale and the start colour, and plays it. Null (logged) when there is no such pool.
    static ParticleSystems* PlayBloodExplosion(engine::World& world, const glm::vec3& position, const glm::vec3& scale,
                                               const glm::vec4& color);
    // The object pool of the world that holds a pool of that name, if any.
    static engine::ObjectPool* FindPool(engine::World& world, const char* poolName);

    // Collects every particle system below its object.
    void OnCreated() override;

private:
    float _delayBeforeReturningToThePool = 3.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
};

}  // namespace game
