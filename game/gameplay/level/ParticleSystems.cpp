/*
 * Plays a burst and hands it back without help from the caller. PlayBloodExplosion takes an entity
 * from the pool, sets its scale and colour and calls Play, which starts the collected systems and
 * then the timed ReturnToMasterPool sequence. OnCreated has to fill the list first, since Play and
 * SetParticleColor work from that list alone.
 */
#include "game/gameplay/level/ParticleSystems.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void ParticleSystems::OnCreated() {
    // Cleared first, so a repeated call does not list a system twice.
    _particleSystems.clear();
    for (engine::ParticleSystem* system : GetEntity().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        _particleSystems.emplace_back(system);
    }
}

void ParticleSystems::Play() {
    for (const auto& system : _particleSystems) {
        if (system) system->Play();
    }
    StartSequence(ReturnToMasterPool());
}

void ParticleSystems::SetParticleColor(const glm::vec4& color) {
    for (const auto& system : _particleSystems) {
        if (system) system->Settings.StartColour = color;
    }
}

engine::Sequence ParticleSystems::ReturnToMasterPool() {
    co_await engine::Wait(_delayBeforeReturningToThePool);
    // The pool is looked up after the wait rather than remembered from before it, so if none is
    // found by then the release is simply skipped.
    if (engine::ObjectPool* pool = FindPool(GetWorld(), kBloodExplosionPool)) pool->Release(GetEntity());
}

engine::ObjectPool* ParticleSystems::FindPool(engine::World& world, const char* poolName) {
    for (engine::ObjectPool* pool : world.FindAllOfType<engine::ObjectPool>(true)) {
        if (pool->HasPool(poolName)) return pool;
    }
    return nullptr;
}

ParticleSystems* ParticleSystems::PlayBloodExplosion(engine::World& world, const glm::vec3& position,
                                                     const glm::vec3& scale, const glm::vec4& color) {
    engine::ObjectPool* pool = FindPool(world, kBloodExplosionPool);
    if (!pool) {
        engine::Log::Error("No object pool holds \"{}\"; the blood burst is not shown", kBloodExplosionPool);
        return nullptr;
    }
    engine::Entity* entity = pool->Get(kBloodExplosionPool, position);
    ParticleSystems* burst = entity ? entity->GetComponent<ParticleSystems>() : nullptr;
    if (!burst) return nullptr;
    entity->GetTransform().SetLocalScale(scale);
    // The colour is set before Play, so the first particles of the burst can already carry it.
    burst->SetParticleColor(color);
    burst->Play();
    return burst;
}

}  // namespace game
