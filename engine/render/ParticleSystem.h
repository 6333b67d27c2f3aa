#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSettings.h"

#include <vector>

namespace engine {

class RenderSystem;

// CPU particles in world space (blood, bursts, explosions, fire, confetti). Play starts an emission
// cycle with its burst; looping systems start a new cycle at the end of each. Particles move on
// scaled time, so slow motion slows them. Draws come from a Random of its own, seeded from the
// object's identity unless set, so effects never shift the game's own random draws.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : Settings(std::move(settings)) {}
    ~ParticleSystem() override;

    ParticleSettings Settings;

    void Play();
    // Ends emission; particles in flight live out their lifetimes unless cleared.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Spawns particles now, playing or not.
    void Emit(int count);
    void SetSeed(uint64_t seed);

    // From Play until stopped, or until a non-looping cycle has ended and its particles are gone.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    size_t ParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Advances the particles by the given scaled seconds (OnFrame does this each frame).
    void Simulate(float seconds);

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    friend class RenderSystem;

    void SeedFromIdentity();
    void SpawnOne();
    glm::vec3 RandomUnitVector();
    glm::vec3 RandomDirection(const glm::vec3& axis);
    void Emission(float seconds);

    Random _random;
    bool _seeded = false;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _cycleTime = 0.0f;
    float _rateCarry = 0.0f;
    RenderSystem* _renderSystem = nullptr;
};

}  // namespace engine
